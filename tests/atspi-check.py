#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""The shipped scene through a screen reader's eyes: the real program in a
real window, read and driven over the AT-SPI bus with pyatspi, as Orca does.
Run inside an X session and a D-Bus session:
    with-x11.sh dbus-run-session -- /usr/bin/python3 atspi-check.py OSTREL CONTENT_DIR
"""
import os
import shutil
import sys
import time

import pyatspi
from gi.repository import GLib

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
from desktop import check, find, key, wait_for, walk  # noqa: E402

# How long a change may take to show on the bus; it comes at once on an
# idle machine.
CHANGE = 10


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


def settled_count(app):
    """The exposed frame count if it stays the same over a refresh of it."""
    first = frame_count(app)
    time.sleep(1.1)
    return first if frame_count(app) == first else None


def main():
    binary, content = sys.argv[1], sys.argv[2]
    scratch = desktop.Scratch("ostrel-atspi-")
    shutil.copytree(content, scratch("content"))
    runtime = scratch("run")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_RUNTIME_DIR=runtime)
    env.pop("QT_QPA_PLATFORM", None)
    program = desktop.Program(binary, scratch.path, env)
    try:
        check(program.start(), "the program opens a window")
        app = desktop.application("ostrel", 30)
        if not check(app is not None, "the program is on the bus"):
            return
        window = wait_for(lambda: find(app, pyatspi.ROLE_FRAME) or find(app, pyatspi.ROLE_WINDOW), CHANGE)
        check(window is not None and window.name == "Ostrel",
              f"the window's name is \"Ostrel\" ({window.name if window else None!r})")

        wait_for(lambda: find(app, None, "Meter 9"), CHANGE)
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
        check(wait_for(lambda: pyatspi.STATE_CHECKED in states(freeze), CHANGE) is not None,
              "pressed through its action, Freeze keeps its name and is checked")
        badge = wait_for(lambda: find(app, None, "Display frozen"), CHANGE)
        check(badge is not None and pyatspi.STATE_SHOWING in states(badge), "the frozen badge is exposed")
        # The exposed count follows the display once a second: frozen, it
        # comes to rest within one refresh.
        held = wait_for(lambda: settled_count(app), CHANGE)
        check(held is not None, f"frozen, the exposed frame count comes to rest ({held})")
        # That it holds is seen only over a span: longer than a refresh.
        time.sleep(1.5)
        check(held is not None and frame_count(app) == held, f"frozen, the frame count holds at {held}")
        do_action(freeze, "Press")
        check(wait_for(lambda: frame_count(app) > (held or 0), CHANGE) is not None, "pressed again, the display resumes")
        check(wait_for(lambda: find(app, None, "Display frozen") is None, CHANGE) is not None,
              "and the badge is gone")
        check(pyatspi.STATE_CHECKED not in states(freeze), "and Freeze is unchecked")

        # Keyboard: the window must have the input focus for keys to land.
        desktop.activate(program.xid)
        key("Tab")
        check(wait_for(lambda: pyatspi.STATE_FOCUSED in states(meters[0]), CHANGE) is not None,
              "Tab puts the focus on Meter 0")
        key("Tab")
        check(wait_for(lambda: pyatspi.STATE_FOCUSED in states(meters[1]), CHANGE) is not None,
              "Tab again, on Meter 1")
        key("3")
        check(wait_for(lambda: pyatspi.STATE_FOCUSED in states(meters[3]), CHANGE) is not None,
              "the key 3 puts the focus on Meter 3")
        level = meters[3].queryValue().currentValue
        # The value is refreshed every other 2 s tick; allow for one refresh
        # that happens to draw the same level.
        check(wait_for(lambda: meters[3].queryValue().currentValue != level, 2 * CHANGE) is not None,
              "the focused meter's value follows the level")
        key("space")
        check(wait_for(lambda: meters[3].description.endswith(", frozen"), CHANGE) is not None,
              f"frozen, the focused meter's description says so ({meters[3].description!r})")
        key("space")
        check(wait_for(lambda: not meters[3].description.endswith(", frozen"), CHANGE) is not None,
              "and no longer once resumed")

        # Listen as a screen reader does. With the focus resting on Meter 3,
        # only it may report its level, and no more than every 2 s; the frame
        # count's name changes about once a second. Then, with the statistics
        # shown, the hidden meters stay silent.
        listened = ["object:property-change:accessible-value", "object:value-changed",
                    "object:property-change:accessible-description",
                    "object:property-change:accessible-name", "object:state-changed"]

        def listen(seconds, during=None):
            seen = []

            def on_event(event):
                try:
                    seen.append((event.type, event.source.name))
                except Exception:
                    seen.append((event.type, None))

            pyatspi.Registry.registerEventListener(on_event, *listened)
            if during:
                GLib.timeout_add(500, lambda: (during(), False)[1])
            GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() and False)
            pyatspi.Registry.start()
            pyatspi.Registry.deregisterEventListener(on_event, *listened)
            return seen

        def level_events(seen, name=None):
            return [s for s in seen if ("value" in s[0] or "description" in s[0])
                    and (s[1] or "").startswith("Meter ") and (name is None or s[1] == name)]

        seen = listen(10)
        others = [s for s in level_events(seen) if s[1] != "Meter 3"]
        check(not others, f"over 10 s, unfocused meters send no level events ({len(others)})")
        focused = level_events(seen, "Meter 3")
        check(0 < len(focused) <= 2 * 6, f"the focused meter's level events stay at one pair per 2 s ({len(focused)})")
        frames = [s for s in seen if "name" in s[0] and (s[1] or "").startswith("Frame ")]
        check(len(frames) <= 11, f"the frame count's name changes about once a second ({len(frames)})")

        key("s")
        check(wait_for(lambda: find(app, pyatspi.ROLE_LIST_ITEM), CHANGE) is not None, "S shows focusable statistics rows")
        seen = listen(4)
        check(not level_events(seen), f"with the statistics shown, the meters send no level events ({len(level_events(seen))})")
        key("s")
        check(wait_for(lambda: pyatspi.STATE_FOCUSED in states(meters[3]), CHANGE) is not None,
              "S again gives the focus back to Meter 3")

        seen = listen(4, lambda: do_action(freeze, "Press"))
        check(any("state-changed:checked" in s[0] and s[1] == "Freeze" for s in seen),
              f"a listener hears Freeze become checked ({len(seen)} events)")
        do_action(freeze, "Press")

        key("q")
        status = program.wait(30)
        check(status == 0, f"Q quits with status 0 ({status})")
    finally:
        program.stop()
        desktop.check_stderr(program)
        scratch.finish()


main()
sys.exit(desktop.summary())
