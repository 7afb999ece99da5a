#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The shipped scene through a screen reader's eyes: the real program in a
real window, read and driven over the AT-SPI bus with pyatspi, as Orca does.
Run inside an X session and a D-Bus session:
    with-x11.sh dbus-run-session -- /usr/bin/python3 atspi-check.py OSTREL CONTENT_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def wait_for(predicate, timeout=10.0, step=0.1):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            value = predicate()
        except Exception:  # the tree may change under us while it loads
            value = None
        if value:
            return value
        time.sleep(step)
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role=None, name=None):
    for node in walk(root):
        if (role is None or node.getRole() == role) and (name is None or node.name == name):
            return node
    return None


def states(node):
    return node.getState().getStates()


def action_names(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise RuntimeError(f"no action {name} on {node.name}")


def frame_count(app):
    label = next(n for n in walk(app) if n.name.startswith("Frame "))
    return int(label.name.split()[1])


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def main():
    binary, content = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="ostrel-atspi-")
    shutil.copytree(content, os.path.join(work, "content"))
    runtime = os.path.join(work, "run")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_RUNTIME_DIR=runtime)
    env.pop("QT_QPA_PLATFORM", None)
    err_path = os.path.join(work, "stderr")
    err = open(err_path, "wb")
    proc = subprocess.Popen([binary], cwd=work, env=env, stdout=subprocess.DEVNULL, stderr=err)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for(lambda: next((a for a in desktop if a is not None and a.name == "ostrel"), None), 20)
        if not check(app is not None, "the program is on the bus"):
            return
        window = wait_for(lambda: find(app, pyatspi.ROLE_FRAME) or find(app, pyatspi.ROLE_WINDOW))
        check(window is not None and window.name == "Ostrel",
              f"the window's name is \"Ostrel\" ({window.name if window else None!r})")

        wait_for(lambda: find(app, None, "Meter 9"))
        meters = [find(app, None, f"Meter {i}") for i in range(10)]
        if not check(all(meters), "ten meters named Meter 0 to Meter 9"):
            return
        first = []
        for m in meters:
            value = m.queryValue()
            first.append(value.currentValue)
            check(value.minimumValue == 0 and value.maximumValue == 100,
                  f"{m.name}: range 0 to 100 ({value.minimumValue}, {value.maximumValue})")
        check(all(0 <= v <= 100 for v in first), f"values within 0 to 100: {first}")
        second = wait_for(lambda: (lambda v: v if v != first else None)([m.queryValue().currentValue for m in meters]), 3)
        check(second is not None, f"the values change over time ({first} then {second})")
        description = meters[0].description
        check(description.startswith("Level ") and ", peak " in description,
              f"a meter's description gives level and peak ({description!r})")
        check(meters[0].getRole() == pyatspi.ROLE_SLIDER and pyatspi.STATE_READ_ONLY in states(meters[0]),
              "a meter is a read-only slider")

        freeze = find(app, None, "Freeze")
        if not check(freeze is not None, "a Freeze button"):
            return
        names = action_names(freeze)
        check(len(names) == len(set(names)), f"each action listed once: {names}")
        check(pyatspi.STATE_CHECKED not in states(freeze), "Freeze starts unchecked")
        check(find(app, None, "Display frozen") is None, "no frozen badge while running")

        do_action(freeze, "Press")
        resume = wait_for(lambda: find(app, None, "Resume"))
        check(resume is not None, "pressed through its action, Freeze becomes Resume")
        if resume is not None:
            st = states(resume)
            check(pyatspi.STATE_CHECKED in st or pyatspi.STATE_PRESSED in st, "and is checked or pressed")
        time.sleep(0.4)
        held = frame_count(app)
        time.sleep(0.6)
        check(frame_count(app) == held, f"frozen, the frame count holds at {held}")
        badge = find(app, None, "Display frozen")
        check(badge is not None and pyatspi.STATE_SHOWING in states(badge), "the frozen badge is exposed")
        do_action(resume, "Press")
        check(wait_for(lambda: frame_count(app) > held, 3) is not None, "pressed again, the display resumes")
        check(wait_for(lambda: find(app, None, "Display frozen") is None, 3) is not None,
              "and the badge is gone")

        # Keyboard: the window must have the input focus for keys to land.
        xid = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)],
                             capture_output=True, text=True).stdout.split()[-1]
        subprocess.run(["xdotool", "windowactivate", "--sync", xid], check=True)
        key("Tab")
        check(wait_for(lambda: pyatspi.STATE_FOCUSED in states(meters[0]), 3) is not None,
              "Tab puts the focus on Meter 0")
        key("Tab")
        check(wait_for(lambda: pyatspi.STATE_FOCUSED in states(meters[1]), 3) is not None,
              "Tab again, on Meter 1")
        key("3")
        check(wait_for(lambda: pyatspi.STATE_FOCUSED in states(meters[3]), 3) is not None,
              "the key 3 puts the focus on Meter 3")

        # Listen as a screen reader does, for value and state changes.
        seen = {"value": 0, "state": 0}

        def on_event(event):
            seen["value" if "value" in event.type else "state"] += 1

        pyatspi.Registry.registerEventListener(
            on_event, "object:property-change:accessible-value", "object:value-changed", "object:state-changed")
        GLib.timeout_add(1000, lambda: (do_action(find(app, None, "Freeze") or find(app, None, "Resume"), "Press"), True)[1])
        GLib.timeout_add(4000, lambda: pyatspi.Registry.stop() and False)
        pyatspi.Registry.start()
        pyatspi.Registry.deregisterEventListener(
            on_event, "object:property-change:accessible-value", "object:value-changed", "object:state-changed")
        check(seen["value"] > 0 and seen["state"] > 0, f"events reach a listener: {seen}")

        key("q")
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            pass
        check(proc.returncode == 0, f"Q quits with status 0 ({proc.returncode})")
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        err.close()
        text = open(err_path, "rb").read().decode(errors="replace")
        bad = [line for line in text.splitlines() if line.startswith(("Warning:", "Critical:", "Fatal:"))]
        check(not bad, "stderr free of warnings" + ("".join("\n    " + line for line in bad[:10]) if bad else ""))
        shutil.rmtree(work, ignore_errors=True)


main()
print(f"{0 if failures else 1} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
