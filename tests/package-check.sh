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
lintian --fail-on error,warning --display-info "$dsc" "$deb" >"$scratch/lintian" 2>&1 || rc=$?
grep -v 'running with root privileges' "$scratch/lintian" || true
[ "$rc" -eq 0 ] || { echo "lintian reports errors or warnings"; exit 1; }
echo "lintian $(dpkg-query -W -f='${Version}' lintian) on the source and binary packages: no error, no warning" \
    "(info tags, if any, above)"

# A source package made in a checkout that has been built in (the commands'
# build folders, debhelper's) holds what the clean one holds, and nothing of
# those folders.
dpkg-source -x "$dsc" "$scratch/used" >/dev/null 2>&1
for dir in build build-address build-thread obj-x86_64-linux-gnu; do
    mkdir -p "$scratch/used/$dir/sub"
    echo "CMAKE_HOME_DIRECTORY:INTERNAL=$scratch/used" >"$scratch/used/$dir/CMakeCache.txt"
    echo x >"$scratch/used/$dir/sub/file"
done
(cd "$scratch/used" && dpkg-buildpackage -S -us -uc) >"$scratch/used.log" 2>&1 \
    || { cat "$scratch/used.log"; echo "dpkg-buildpackage -S failed in a used checkout"; exit 1; }
tarball() { tar -tf "$1" | sed 's|^[^/]*/||' | sort; }
tarball "$(dirname "$dsc")/$(sed -n 's/^ [0-9a-f]\{32\} [0-9]* //p' "$dsc" | head -n 1)" >"$scratch/clean.list"
tarball "$(ls "$scratch"/ostrel_*.tar.*)" >"$scratch/used.list"
cmp -s "$scratch/clean.list" "$scratch/used.list" || {
    echo "the source package of a used checkout differs from the clean one's (< clean, > used):"
    diff "$scratch/clean.list" "$scratch/used.list" | head -n 20; exit 1; }
echo "dpkg-buildpackage -S in a used checkout: $(grep -c '[^/]$' "$scratch/used.list") files, as in the clean source package"

# The build ran the display-free tests (dh_auto_test), and none of them
# went into the package.
log="$(dirname "$deb")/build.log"
grep -q '100% tests passed' "$log" || { echo "the package build ran no tests:"; tail -n 20 "$log"; exit 1; }
sed -n 's/^\(100% tests passed.*\)/package build: \1/p' "$log"
# A library's complaint in the build's test output is a fault of the tests'
# or the build's, not noise.
if grep -n 'Fontconfig error' "$log"; then echo "the package build's tests print errors (above; $log)"; exit 1; fi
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
"$(dirname "$0")/doc-links.sh" "$doc" "the package"
# The documents and examples are CMake's copies, as in the source; the
# manual page names the packaged paths.
for file in README.md $(cd "$root" && find docs examples -type f \( -name '*.md' -o -name '*.png' -o -name '*.svg' -o -path 'examples/*' \) | sort); do
    cmp -s "$root/$file" "$doc/$file" || { echo "not in the package as in the source: $file"; exit 1; }
done
zcat "$scratch/root/usr/share/man/man1/ostrel.1.gz" | LC_ALL=C.UTF-8 MANWIDTH=400 man -l - 2>/dev/null >"$scratch/page"
for path in /usr/libexec/ostrel/ostrel /usr/share/doc/ostrel/examples/ /usr/share/doc/ostrel/docs/scenes.md; do
    grep -qF "$path" "$scratch/page" || { echo "the packaged manual page does not name $path"; exit 1; }
done

"$(dirname "$0")/start-from-entry.sh" "$scratch/root/usr/share/applications/org.ostrel.Ostrel.desktop" \
    /usr/bin/ostrel "$scratch/root"
echo "package check passed: $deb"
