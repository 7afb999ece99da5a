#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# The program as a native Wayland client of a headless weston: a fixture
# scene minimises and quits; the program must exit with 0, no sanitizer may
# report, and of its own lines (those with the four prefixes) there must be
# only the start line. Libraries that write to standard error themselves
# (Mesa's libEGL, MESA-LOADER and ZINK lines) and the toolkit's own lines
# (tests/toolkit-lines.txt) are let be.
#   OSTREL_START_LINE=... wayland-check.sh BINARY FIXTURE
set -eu
binary=$1
fixture=$2
start_line=${OSTREL_START_LINE:?the start line, as CTest sets it}
scratch=$(mktemp -d)
trap 'kill "$weston" 2>/dev/null || true; rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/run"
mkdir "$scratch/content"
cp "$fixture" "$scratch/content/Ostrel.qml"

XDG_RUNTIME_DIR="$scratch/run" weston --backend=headless-backend.so --socket=ostrel-test \
    --idle-time=0 >"$scratch/weston.log" 2>&1 &
weston=$!
i=0
while [ ! -S "$scratch/run/ostrel-test" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i + 1)); done
[ -S "$scratch/run/ostrel-test" ] || { echo "weston did not start"; cat "$scratch/weston.log"; exit 1; }

cd "$scratch"
rc=0
env -u DISPLAY XDG_RUNTIME_DIR="$scratch/run" WAYLAND_DISPLAY=ostrel-test QT_QPA_PLATFORM=wayland \
    timeout 30 "$binary" 2>"$scratch/stderr" || rc=$?
"$(dirname "$0")/sanitizer-reports.sh" "$scratch/stderr"
[ "$rc" -eq 0 ] || { echo "exit status $rc"; cat "$scratch/stderr"; exit 1; }
printf '%s\n' "$start_line" >"$scratch/expected"
"$(dirname "$0")/program-lines.sh" "$scratch/stderr" | grep -E '^(Debug|Warning|Critical|Fatal): ' >"$scratch/own" || true
cmp -s "$scratch/expected" "$scratch/own" || { echo "unexpected output:"; cat "$scratch/stderr"; exit 1; }
echo "wayland check passed"
