# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""A process's X window and its state, through xdotool and xprop."""
import re
import subprocess
import time

def window_of(pid, timeout=20):
    """The X window that the process shows, once it is mapped."""
    end = time.monotonic() + timeout
    while True:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                             capture_output=True, text=True).stdout.split()
        if out:
            return out[-1]
        if time.monotonic() >= end:
            raise RuntimeError(f"no window for process {pid}")
        time.sleep(0.1)


def activate(xid):
    subprocess.run(["xdotool", "windowactivate", "--sync", xid], capture_output=True)


def window_state(xid):
    """The window's state as its window manager keeps it: "Normal" or
    "Iconic", with " fullscreen" added when it fills the screen."""
    out = subprocess.run(["xprop", "-id", xid, "WM_STATE", "_NET_WM_STATE"],
                         capture_output=True, text=True).stdout
    m = re.search(r"window state: (\w+)", out)
    return (m.group(1) if m else "unknown") + (" fullscreen" if "_NET_WM_STATE_FULLSCREEN" in out else "")


def restore(xid):
    """Maps a minimised window again and gives it the focus, as a task
    switcher does."""
    subprocess.run(["xdotool", "windowmap", "--sync", xid], capture_output=True)
    activate(xid)
