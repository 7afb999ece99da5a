#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Starts the program as its desktop entry does: validates the entry, wants
# the Path= and Exec= given, and runs Exec= in Path= offscreen for 3 s. The
# scene must load with no warning and the program must run until stopped.
# ROOT, if given, is where a package was unpacked; the entry's paths are
# taken as inside it.
#   start-from-entry.sh ENTRY PATH EXEC [ROOT]
set -eu
entry=$1
want_dir=$2
want_bin=$3
root=${4:-}
out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out"; exit 1; }
[ -z "$out" ] || { echo "desktop-file-validate: $out"; exit 1; }
dir=$(sed -n 's/^Path=//p' "$entry")
bin=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
[ "$dir" = "$want_dir" ] || { echo "Path= is $dir, not $want_dir"; exit 1; }
[ "$bin" = "$want_bin" ] || { echo "Exec= is $bin, not $want_bin"; exit 1; }
test -f "$root$dir/content/Ostrel.qml"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'Debug: program starting\n\n' >"$scratch/expected"
cd "$root$dir"
rc=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root$bin" 2>"$scratch/stderr" || rc=$?
cmp -s "$scratch/expected" "$scratch/stderr" || { echo "unexpected output:"; cat "$scratch/stderr"; exit 1; }
[ "$rc" -eq 124 ] || { echo "exited early with $rc"; exit 1; }
