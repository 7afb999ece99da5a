#!/bin/sh
# Runs a command inside a private X session: Xvfb on a free display and the
# openbox window manager, both stopped when the command ends.
set -eu
fd_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${OSTREL_X11_SCREEN:-1280x800}x24" -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
xvfb=$!
i=0
while [ ! -s "$fd_file" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i + 1)); done
DISPLAY=":$(cat "$fd_file")"
export DISPLAY
rm -f "$fd_file"
openbox >/dev/null 2>&1 &
wm=$!
i=0
while ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && [ $i -lt 200 ]; do
    sleep 0.05; i=$((i + 1))
done
unset QT_QPA_PLATFORM
status=0
"$@" || status=$?
kill "$wm" "$xvfb" 2>/dev/null || true
wait 2>/dev/null || true
exit $status
