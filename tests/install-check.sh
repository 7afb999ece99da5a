#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Installs into a scratch prefix (with a space, $, %, quotes in it, which the
# entry's Exec= escapes), validates the desktop entry, the metainfo and the
# manual page, checks the documents and the examples, starts the installed
# program as the entry does, and uninstalls from the install manifest as the
# README says.
set -eu
build_dir=$1
root=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/my pre\$fix 100% \"q\" 'x'"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
manifest="$build_dir/install_manifest.txt"
find "$prefix" -type f | sort >"$scratch/installed"
sort "$manifest" >"$scratch/listed"
cmp -s "$scratch/installed" "$scratch/listed" || {
    echo "installed files and the manifest differ:"; diff "$scratch/installed" "$scratch/listed"; exit 1; }

page="$prefix/share/man/man1/ostrel.1"
# In a locale that every Debian has: under one that is not made (a LANG of
# another machine) man would warn of that, not of the page.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "man: $warnings"; exit 1; }
# Wide, so that no path of this long prefix is broken across lines.
LC_ALL=C.UTF-8 MANWIDTH=400 man -l "$page" 2>/dev/null >"$scratch/page"
grep -q "content/Ostrel.qml" "$scratch/page" || { echo "the manual page does not render"; exit 1; }
# The page names the paths of this prefix, and each is there; no path of
# another prefix.
for path in bin/ostrel libexec/ostrel/ostrel share/ostrel/content/ share/applications/org.ostrel.Ostrel.desktop \
            share/doc/ostrel/docs/scenes.md share/doc/ostrel/examples/; do
    grep -qF "$prefix/$path" "$scratch/page" || { echo "the manual page does not name $prefix/$path"; exit 1; }
    test -e "$prefix/$path" || { echo "the manual page names $prefix/$path, which the install lacks"; exit 1; }
done
if grep -n '/usr/' "$scratch/page"; then echo "the manual page names paths of another prefix (above)"; exit 1; fi
echo "the manual page names the paths under $prefix"

# The README, the documents and every example, as in the source; the
# documents' links lead to files that the install holds.
doc="$prefix/share/doc/ostrel"
for file in README.md $(cd "$root" && find docs examples -type f \( -name '*.md' -o -name '*.png' -o -name '*.svg' -o -path 'examples/*' \) | sort); do
    case "$file" in README.md) to=$doc/README.md ;; *) to=$doc/$file ;; esac
    cmp -s "$root/$file" "$to" || { echo "not installed as in the source: $file ($to)"; exit 1; }
done
"$(dirname "$0")/doc-links.sh" "$doc" "the install"
echo "the documents and examples: $(find "$doc" -type f | wc -l) files in $doc, as in the source"

entry="$prefix/share/applications/org.ostrel.Ostrel.desktop"
# The project has no homepage, and a placeholder would fail online: the
# metainfo names none, which AppStream 1.0 (Debian 13 on) warns about. That
# warning is the one allowed (0.16 has no --override for it).
rc=0
out=$(appstreamcli validate --no-net "$prefix/share/metainfo/org.ostrel.Ostrel.metainfo.xml" 2>&1) || rc=$?
echo "$out"
others=$(echo "$out" | grep -E '^[EW]:' | grep -v ': url-homepage-missing$' || true)
[ -z "$others" ] && { [ "$rc" -eq 0 ] || [ "$rc" -eq 3 ]; } || { echo "the metainfo does not validate"; exit 1; }
icon=$(sed -n 's/^Icon=//p' "$entry")
test -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg"
"$(dirname "$0")/start-from-entry.sh" "$entry" "$prefix/bin/ostrel"
# start_in FOLDER COMMAND NAME: starts COMMAND in FOLDER (empty: the
# current one, which may have been deleted) with no locale and no display, and waits for the
# start line; leaves its standard error in $scratch/NAME.err and the LANG
# that the program ran with in $lang.
start_in() {
    [ -z "$1" ] || cd "$1"
    env -u LANG -u LC_ALL -u LANGUAGE -u DISPLAY -u WAYLAND_DISPLAY "$2" -platform offscreen 2>"$scratch/$3.err" &
    pid=$!
    cd /
    i=0
    while ! grep -qF "$OSTREL_START_LINE" "$scratch/$3.err" && kill -0 "$pid" 2>/dev/null && [ $i -lt 1200 ]; do
        sleep 0.05
        i=$((i + 1))
    done
    lang=$(tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep '^LANG=' || true)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    grep -qF "$OSTREL_START_LINE" "$scratch/$3.err" || { echo "$3: no start:"; cat "$scratch/$3.err"; exit 1; }
}
# The command typed in a folder since deleted, with no locale set: no
# shell's message about the folder, and the program in C.UTF-8.
mkdir "$scratch/gone"
cd "$scratch/gone"
rmdir "$scratch/gone"
start_in "" "$prefix/bin/ostrel" gone
! grep -q 'getcwd\|cannot access parent' "$scratch/gone.err" || { echo "a message about the folder:"; cat "$scratch/gone.err"; exit 1; }
[ "$lang" = "LANG=C.UTF-8" ] || { echo "with no locale set, the program ran with '$lang'"; exit 1; }
# A copy of the command elsewhere, and a link to it, find the install.
mkdir "$scratch/copy"
cp "$prefix/bin/ostrel" "$scratch/copy/ostrel"
ln -s "$prefix/bin/ostrel" "$scratch/copy/link"
start_in "$scratch" "$scratch/copy/ostrel" copy
start_in "$scratch" "$scratch/copy/link" link
# The program itself, in its own folder under libexec.
test -x "$prefix/libexec/ostrel/ostrel"

# The README's uninstall leaves no file and none of the program's folders.
cmake --build "$build_dir" --target uninstall >/dev/null
left=$(find "$prefix" -type f)
[ -z "$left" ] || { echo "left after uninstall: $left"; exit 1; }
for own in share/ostrel libexec/ostrel share/doc/ostrel; do
    [ ! -e "$prefix/$own" ] || { echo "left after uninstall: $prefix/$own"; exit 1; }
done
[ -d "$prefix/share/applications" ] || { echo "the uninstall removed a shared folder"; exit 1; }
echo "install check passed"
