#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Starts the program as its desktop entry does, and as the ostrel command
# typed in a folder without a scene: validates the entry, wants the Exec=
# given (the launcher), and runs it from an empty folder with the platform
# given as an argument and no display, so that the program opens only if the
# launcher passes its arguments on. The scene must load with no warning, the
# start line must come, and the program must run on until stopped.
# The toolkit's own lines (tests/toolkit-lines.txt) are let be.
# ROOT, if given, is where a package was unpacked; the entry's path is
# taken as inside it.
#   OSTREL_START_LINE=... start-from-entry.sh ENTRY EXEC [ROOT]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
entry=$1
want_bin=$2
root=${3:-}
out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out"; exit 1; }
[ -z "$out" ] || { echo "desktop-file-validate: $out"; exit 1; }
# Exec= read as desktop entries are: a string value's escapes first, then one
# argument in double quotes, then %% as a per cent sign.
bin=$(/usr/bin/python3 -c '
import re, sys
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("Exec="):
        value = re.sub(r"\\(.)", lambda m: {"s": " ", "n": "\n", "t": "\t", "r": "\r"}.get(m[1], m[1]),
                       line[5:].rstrip("\n"))
        quoted = re.fullmatch(r"\"((?:[^\"`$\\]|\\[\"`$\\])*)\"", value)
        if not quoted:
            sys.exit("Exec= is not one quoted argument: " + line)
        print(re.sub(r"\\(.)", r"\1", quoted[1]).replace("%%", "%"))
' "$entry")
[ "$bin" = "$want_bin" ] || { echo "Exec= is $bin, not $want_bin"; exit 1; }
! grep -q '^Path=' "$entry" || { echo "the entry sets Path=; the launcher is the one way to the scene's folder"; exit 1; }

start_line=${OSTREL_START_LINE:?the start line, as CTest sets it}
scratch=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
printf '%s\n\n' "$start_line" >"$scratch/expected"
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root$bin" -platform offscreen 2>"$scratch/stderr" &
pid=$!
i=0
while ! grep -qxF "$start_line" "$scratch/stderr" && kill -0 "$pid" 2>/dev/null && [ $i -lt 1200 ]; do
    sleep 0.05
    i=$((i + 1))
done
# Running on has no event to wait for: two seconds more without an exit stand for it.
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    rc=0
    wait "$pid" || rc=$?
    pid=""
    echo "exited early with $rc:"
    cat "$scratch/stderr"
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
"$here/sanitizer-reports.sh" "$scratch/stderr"
"$here/program-lines.sh" "$scratch/stderr" >"$scratch/own"
cmp -s "$scratch/expected" "$scratch/own" || { echo "unexpected output:"; cat "$scratch/stderr"; exit 1; }
