#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# The shell checks' reading of standard error: sanitizer-reports.sh fails on
# each report in tests/sanitizers/samples.txt, printing it from its first
# line on, and passes the clean one; program-lines.sh leaves the toolkit's
# lines of the clean one out and keeps the program's.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
awk -v dir="$scratch" '/^## / { name = substr($0, 4); next } name != "" { print > (dir "/" name) }' \
    "$here/sanitizers/samples.txt"
failed=0
for sample in "$scratch"/*; do
    name=$(basename "$sample")
    { echo "Debug: program starting"; echo; cat "$sample"; echo "Debug: after"; } >"$scratch/stderr"
    rc=0
    "$here/sanitizer-reports.sh" "$scratch/stderr" >"$scratch/out" || rc=$?
    if [ "$name" = clean ]; then
        [ "$rc" -eq 0 ] && [ ! -s "$scratch/out" ] && echo "ok   $name passes" && continue
    elif [ "$rc" -eq 1 ] && [ "$(sed -n 2p "$scratch/out")" = "$(head -n 1 "$sample")" ]; then
        echo "ok   $name is found from its first line"
        continue
    fi
    echo "FAIL $name (status $rc):"
    sed 's/^/    /' "$scratch/out"
    failed=$((failed + 1))
done
"$here/program-lines.sh" "$scratch/clean" >"$scratch/own"
grep -v -E -e '^(Warning: Detected locale|Qt depends on|If this causes|for more information)' "$scratch/clean" \
    >"$scratch/want"
if cmp -s "$scratch/want" "$scratch/own"; then
    echo "ok   program-lines.sh keeps the program's lines of the clean sample, and only those"
else
    echo "FAIL program-lines.sh on the clean sample:"
    diff "$scratch/want" "$scratch/own" || true
    failed=$((failed + 1))
fi
[ "$failed" -eq 0 ]
