#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Builds the Debian package as a packager would, has lintian look at it,
# checks what it depends on and holds, unpacks it into a scratch root and
# starts the packaged command as the menu entry does, offscreen.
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

# The source package lies beside the binary one.
dsc=$(echo "$deb" | sed 's/_[^_]*\.deb$/.dsc/')
test -f "$dsc" || { echo "no source package beside the binary one: $dsc"; exit 1; }
rc=0
lintian --fail-on error,warning "$dsc" "$deb" >"$scratch/lintian" 2>&1 || rc=$?
grep -v 'running with root privileges' "$scratch/lintian" || true
[ "$rc" -eq 0 ] || { echo "lintian reports errors or warnings"; exit 1; }
echo "lintian $(dpkg-query -W -f='${Version}' lintian) on the source and binary packages: no error, no warning"

# The build ran the display-free tests (dh_auto_test), and none of them
# went into the package.
log="$(dirname "$deb")/build.log"
grep -q '100% tests passed' "$log" || { echo "the package build ran no tests:"; tail -n 20 "$log"; exit 1; }
sed -n 's/^\(100% tests passed.*\)/package build: \1/p' "$log"
if dpkg-deb -c "$deb" | grep -E 'tst_|leak-probe|fixtures|/tests/'; then
    echo "test files in the package (above)"; exit 1
fi

depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
for want in libqt6quick6 libqt6qml6 libc6 qml6-module-qtquick qt6-qpa-plugins fonts-dejavu-core; do
    echo "$depends" | grep -q "$want" || { echo "Depends lacks $want: $depends"; exit 1; }
done
echo "$recommends" | grep -q qt6-wayland || { echo "Recommends lacks qt6-wayland"; exit 1; }
# Nothing that only tests or benchmarks need.
for test_only in $(grep -v -e '^#' -e '^$' "$root/scripts/packages-test.txt"); do
    printf '%s\n%s\n' "$depends" "$recommends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' \
        | grep -qx "$test_only" && { echo "the package pulls in $test_only"; exit 1; }
done

# A distribution binary needs no run path.
dpkg-deb -x "$deb" "$scratch/root"
if readelf -d "$scratch/root/usr/libexec/ostrel/ostrel" | grep -q -e RUNPATH -e RPATH; then
    echo "the packaged binary carries a run path"; exit 1
fi
for file in usr/bin/ostrel usr/libexec/ostrel/ostrel usr/share/ostrel/content/Ostrel.qml \
            usr/share/ostrel/content/qmldir usr/share/man/man1/ostrel.1.gz \
            usr/share/applications/org.ostrel.Ostrel.desktop usr/share/metainfo/org.ostrel.Ostrel.metainfo.xml \
            usr/share/doc/ostrel/copyright usr/share/doc/ostrel/README.md \
            usr/share/doc/ostrel/examples/minimal/content/Ostrel.qml; do
    test -e "$scratch/root/$file" || { echo "missing from the package: $file"; exit 1; }
done

# The installed documents link only to what the package holds.
doc="$scratch/root/usr/share/doc/ostrel"
broken=""
for md in $(find "$doc" -name '*.md'); do
    for target in $(grep -o '](\([^)]*\))' "$md" | sed 's/^](//; s/)$//; s/#.*//' | grep -v -e '^$' -e '^[a-z]*:'); do
        [ -e "$(dirname "$md")/$target" ] || broken="$broken ${md#"$doc/"}:$target"
    done
done
[ -z "$broken" ] || { echo "links to files the package does not hold:$broken"; exit 1; }
echo "the installed documents' links: $(find "$doc" -name '*.md' | wc -l) documents, none broken"

"$(dirname "$0")/start-from-entry.sh" "$scratch/root/usr/share/applications/org.ostrel.Ostrel.desktop" \
    /usr/bin/ostrel "$scratch/root"
echo "package check passed: $deb"
