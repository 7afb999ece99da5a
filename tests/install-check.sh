#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs into a scratch prefix (with a space in it), validates the desktop
# entry, the metainfo and the manual page, starts the installed program as
# the entry does, and uninstalls from the install manifest as the README says.
set -eu
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/my prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
manifest="$build_dir/install_manifest.txt"
find "$prefix" -type f | sort >"$scratch/installed"
sort "$manifest" >"$scratch/listed"
cmp -s "$scratch/installed" "$scratch/listed" || {
    echo "installed files and the manifest differ:"; diff "$scratch/installed" "$scratch/listed"; exit 1; }

page="$prefix/share/man/man1/ostrel.1"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "man: $warnings"; exit 1; }
man -l "$page" 2>/dev/null | grep -q "content/Ostrel.qml" || { echo "the manual page does not render"; exit 1; }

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

# The README's uninstall line leaves no file behind.
cd "$scratch"
xargs -d '\n' rm -f -- <"$manifest"
left=$(find "$prefix" -type f)
[ -z "$left" ] || { echo "left after uninstall: $left"; exit 1; }
echo "install check passed"
