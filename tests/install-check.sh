#!/bin/sh
# Installs into a scratch prefix (with a space in it), validates the desktop
# entry and the metainfo, and starts the installed program as the entry does.
set -eu
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/my prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

entry="$prefix/share/applications/org.ostrel.Ostrel.desktop"
out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out"; exit 1; }
[ -z "$out" ] || { echo "desktop-file-validate: $out"; exit 1; }
appstreamcli validate --no-net "$prefix/share/metainfo/org.ostrel.Ostrel.metainfo.xml"

icon=$(sed -n 's/^Icon=//p' "$entry")
test -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg"
dir=$(sed -n 's/^Path=//p' "$entry")
bin=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
[ "$dir" = "$prefix/share/ostrel" ] || { echo "Path= is $dir"; exit 1; }
[ "$bin" = "$prefix/bin/ostrel" ] || { echo "Exec= is $bin"; exit 1; }
test -f "$dir/content/Ostrel.qml"

# From the entry's folder the scene loads with no warning; the program runs
# until stopped.
cd "$dir"
rc=0
QT_QPA_PLATFORM=offscreen timeout 3 "$bin" 2>"$scratch/stderr" || rc=$?
printf 'Debug: program starting\n\n' >"$scratch/expected"
cmp "$scratch/expected" "$scratch/stderr" || { cat "$scratch/stderr"; exit 1; }
[ "$rc" -eq 124 ] || { echo "exited early with $rc"; exit 1; }
echo "install check passed"
