#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the Debian package as a packager would, has lintian look at it,
# checks what it depends on and holds, unpacks it into a scratch root and
# starts the packaged program from its menu entry's folder, offscreen.
set -eu
root=$1
build_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

deb=$(OSTREL_BUILD_DIR="$build_dir" "$root/scripts/package" | tail -n 1)
case "$(basename "$deb")" in
    ostrel_*_"$(dpkg --print-architecture)".deb) ;;
    *) echo "unexpected package name: $deb"; exit 1 ;;
esac

lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || { echo "lintian reports errors"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
for want in libqt6quick6 libqt6qml6 libc6 qml6-module-qtquick qt6-qpa-plugins; do
    echo "$depends" | grep -q "$want" || { echo "Depends lacks $want: $depends"; exit 1; }
done
echo "$recommends" | grep -q qt6-wayland || { echo "Recommends lacks qt6-wayland"; exit 1; }
# Nothing that only tests or benchmarks need.
for test_only in $(grep -v -e '^#' -e '^$' "$root/scripts/packages-test.txt"); do
    printf '%s\n%s\n' "$depends" "$recommends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' \
        | grep -qx "$test_only" && { echo "the package pulls in $test_only"; exit 1; }
done

dpkg-deb -x "$deb" "$scratch/root"
for file in usr/bin/ostrel usr/share/ostrel/content/Ostrel.qml usr/share/ostrel/content/qmldir \
            usr/share/man/man1/ostrel.1.gz usr/share/applications/org.ostrel.Ostrel.desktop \
            usr/share/doc/ostrel/copyright; do
    test -e "$scratch/root/$file" || { echo "missing from the package: $file"; exit 1; }
done
entry="$scratch/root/usr/share/applications/org.ostrel.Ostrel.desktop"
desktop-file-validate "$entry"
dir=$(sed -n 's/^Path=//p' "$entry")
bin=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
[ "$dir" = /usr/share/ostrel ] && [ "$bin" = /usr/bin/ostrel ] || { echo "entry: Path=$dir Exec=$bin"; exit 1; }

cd "$scratch/root$dir"
rc=0
QT_QPA_PLATFORM=offscreen timeout 3 "$scratch/root$bin" 2>"$scratch/stderr" || rc=$?
printf 'Debug: program starting\n\n' >"$scratch/expected"
cmp -s "$scratch/expected" "$scratch/stderr" || { echo "unexpected output:"; cat "$scratch/stderr"; exit 1; }
[ "$rc" -eq 124 ] || { echo "exited early with $rc"; exit 1; }
echo "package check passed: $deb"
