#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Runs a command inside a private X session: Xvfb on a free display and the
# openbox window manager, both stopped when the command ends.
set -eu
session=$(mktemp -d)
trap 'rm -rf "$session"' EXIT
Xvfb -displayfd 3 -screen 0 "${OSTREL_X11_SCREEN:-1280x800}x24" -nolisten tcp 3>"$session/display" >/dev/null 2>&1 &
xvfb=$!
i=0
while [ ! -s "$session/display" ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i + 1)); done
DISPLAY=":$(cat "$session/display")"
export DISPLAY
# Openbox claims the screen well before it handles requests, and a window
# mapped in between is never shown. Its start-up command runs only once it
# manages windows, so wait for that.
openbox --startup "touch '$session/ready'" >/dev/null 2>&1 &
wm=$!
i=0
while [ ! -e "$session/ready" ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i + 1)); done
if [ ! -e "$session/ready" ]; then
    echo "with-x11.sh: the window manager did not start" >&2
    kill "$wm" "$xvfb" 2>/dev/null || true
    exit 1
fi
unset QT_QPA_PLATFORM
status=0
"$@" || status=$?
kill "$wm" "$xvfb" 2>/dev/null || true
wait 2>/dev/null || true
exit $status
