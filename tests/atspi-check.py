#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""The shipped scene through a screen reader's eyes: the real program in a
real window, read and driven over the AT-SPI bus with pyatspi, as Orca does.
Run inside an X session and a D-Bus session:
    with-x11.sh dbus-run-session -- /usr/bin/python3 atspi-check.py OSTREL CONTENT_DIR [QT_VERSION]
(QT_VERSION, the build's; without it, the toolkit's own, from qtpaths6).

The checks come in stages; each reports what it finds, and a stage that
lacks what an earlier one should have found says so and the rest run on.

A key whose effect must be nothing is followed by one whose effect shows:
keys arrive in order, so once the second has acted the first has been
handled, and no wait for nothing is needed.
"""
import os
import re
import shutil
import sys
import time
import traceback
import types

import pyatspi
from gi.repository import GLib

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
from desktop import Checks, find, key, wait_for, walk  # noqa: E402

checks = Checks()
check = checks.check

# How long a change may take to show on the bus; it comes at once on an
# idle machine.
CHANGE = 10
# The scene's own timings, in seconds: the focused meter's readings, the
# spoken frame count's, and the statistics' renewal.
READING = desktop.seconds("readingMs")
SPOKEN_FRAMES = desktop.seconds("spokenFrameCountMs")
STATISTICS = desktop.seconds("statisticsMs")
# What a meter's description may say: its over lamp, or the highest level
# since the last clear.
DESCRIPTION = re.compile(r"^(Over|Highest (\d+))$")

LISTENED = ["object:property-change:accessible-value", "object:value-changed",
            "object:property-change:accessible-description",
            "object:property-change:accessible-name", "object:state-changed"]


def states(node):
    return node.getState().getStates()


def focused(node):
    """Whether the node takes the focus within CHANGE."""
    return wait_for(lambda: pyatspi.STATE_FOCUSED in states(node), CHANGE) is not None


def checked(node):
    return pyatspi.STATE_CHECKED in states(node)


def action_names(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise RuntimeError(f"no action {name} on {node.name}")


def value(node):
    return node.queryValue().currentValue


def text(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def frame_count(app):
    label = next(n for n in walk(app) if n.name.startswith("Frame "))
    return int(label.name.split()[1])


def listen(seconds, every=None, read=None, during=None, until=None):
    """The events heard over `seconds`, as (type, source name); with `read`,
    also what it returned every `every` seconds meanwhile; `during` is called
    once, half a second in; with `until`, it stops as soon as that is true
    of the events heard."""
    seen, reads = [], []
    # Each event asks its source's name of the program; when events come
    # faster than a slow program answers, the timer below would never get
    # its turn, so the events themselves also end the listen on time.
    deadline = time.monotonic() + seconds

    def on_event(event):
        try:
            seen.append((event.type, event.source.name))
        except Exception:
            seen.append((event.type, None))
        if (until and until(seen)) or time.monotonic() >= deadline:
            pyatspi.Registry.stop()

    def sample():
        reads.append(read())
        return True

    pyatspi.Registry.registerEventListener(on_event, *LISTENED)
    if read:
        sample()
        GLib.timeout_add(int(every * 1000), sample)
    if during:
        GLib.timeout_add(500, lambda: (during(), False)[1])
    ended = []

    def end():
        ended.append(True)
        pyatspi.Registry.stop()
        return False
    timer = GLib.timeout_add(int(seconds * 1000), end)
    pyatspi.Registry.start()
    # Stopped early, its end must not stop a later listen.
    if not ended:
        GLib.source_remove(timer)
    pyatspi.Registry.deregisterEventListener(on_event, *LISTENED)
    return seen, reads


def level_events(seen, name=None):
    return [s for s in seen if ("value" in s[0] or "description" in s[0])
            and (s[1] or "").startswith("Meter ") and (name is None or s[1] == name)]


class Missing(Exception):
    """A stage lacks what an earlier one should have found."""


def need(*things):
    """Each thing, named: its value, found by an earlier stage."""
    for name, thing in things:
        if not thing:
            raise Missing(name)


def start(r):
    check(r.program.start(), "the program opens a window")
    r.app = desktop.application("ostrel", 30)
    check(r.app is not None, "the program is on the bus")
    need(("the program on the bus", r.app))
    window = wait_for(lambda: find(r.app, pyatspi.ROLE_FRAME) or find(r.app, pyatspi.ROLE_WINDOW), CHANGE)
    check(window is not None and window.name == "Ostrel",
          f"the window's name is \"Ostrel\" ({window.name if window else None!r})")


def meters(r):
    need(("the program on the bus", r.app))
    wait_for(lambda: find(r.app, None, "Meter 9"), CHANGE)
    found = [find(r.app, None, f"Meter {i}") for i in range(10)]
    if not check(all(found), "ten meters named Meter 0 to Meter 9"):
        return
    r.meters = found
    ranges = [(m.queryValue().minimumValue, m.queryValue().maximumValue) for m in found]
    check(all(x == (0, 100) for x in ranges), f"every meter's range is 0 to 100 ({set(ranges)})")
    check(all(m.getRole() == pyatspi.ROLE_SLIDER and pyatspi.STATE_READ_ONLY in states(m) for m in found),
          "every meter is a read-only slider")


def status_bar(r):
    """What Orca's status-bar command reads, each label's text through the
    text interface, as Orca 48 reads it."""
    need(("the program on the bus", r.app))
    bar = find(r.app, pyatspi.ROLE_STATUS_BAR)
    if not check(bar is not None, "a status bar"):
        return
    labels = [bar.getChildAtIndex(i) for i in range(bar.childCount)]
    expected = [r"Display running", r"Frame \d+", r"Feed rate (\d+\.\d sets per second|not measured yet)"]

    def bar_texts():
        return [text(n) for n in labels]

    # The frame count moves once a second, so text and name are read
    # until one reading finds them alike.
    def alike():
        texts = bar_texts()
        return texts if texts == [n.name for n in labels] else None
    texts = wait_for(alike, CHANGE)
    if check(texts is not None and len(labels) == 3
             and all(n.getRole() == pyatspi.ROLE_LABEL for n in labels)
             and all(re.fullmatch(p, t) for p, t in zip(expected, texts)),
             f"its three labels give state, frame count and feed rate as text and name "
             f"({bar_texts()}, {[n.name for n in labels]})"):
        r.labels = labels


def buttons(r):
    need(("the program on the bus", r.app))
    r.freeze = find(r.app, None, "Freeze")
    r.stats_button = find(r.app, None, "Statistics")
    r.exit_button = find(r.app, None, "Exit")
    check(r.freeze and r.stats_button and r.exit_button, "Freeze, Statistics and Exit buttons")
    need(("the Freeze button", r.freeze))
    names = action_names(r.freeze)
    check(len(names) == len(set(names)), f"each action listed once: {names}")
    check(not checked(r.freeze), "Freeze starts unchecked")


def freeze_by_action(r):
    need(("the Freeze button", r.freeze), ("the status bar's labels", r.labels), ("the meters", r.meters))
    app, freeze, labels, meters = r.app, r.freeze, r.labels, r.meters
    do_action(freeze, "Press")
    check(wait_for(lambda: checked(freeze), CHANGE) is not None,
          "pressed through its action, Freeze keeps its name and is checked")
    check(wait_for(lambda: text(labels[0]) == "Display frozen", CHANGE) is not None,
          f"the status bar says the display is frozen ({text(labels[0])!r})")
    # Frozen, the exposed count and every meter's value hold. Holding is
    # the result, so it is seen over a span, longer than the spoken count's
    # refresh and the focused meter's reading; the count's refresh from
    # before the freeze may still come, once, early in it.
    span = READING + SPOKEN_FRAMES / 2
    levels = [value(m) for m in meters]
    counts = []
    end = time.monotonic() + span
    while time.monotonic() < end:
        counts.append((time.monotonic(), frame_count(app)))
        time.sleep(0.1)
    held = counts[-1][1]
    changes = sum(a[1] != b[1] for a, b in zip(counts, counts[1:]))
    resting = end - next(t for t, c in counts if c == held)
    check(changes <= 1 and resting >= 1.2 * SPOKEN_FRAMES,
          f"frozen, the frame count comes to rest and holds at {held} "
          f"({changes} changes, the last {span - resting:.1f} s in)")
    check([value(m) for m in meters] == levels, f"frozen, every meter's value holds ({levels})")
    do_action(freeze, "Press")
    check(wait_for(lambda: frame_count(app) > held, CHANGE) is not None, "pressed again, the display resumes")
    check(wait_for(lambda: text(labels[0]) == "Display running", CHANGE) is not None and not checked(freeze),
          "and the status bar says so, and Freeze is unchecked")


def keyboard(r):
    need(("the meters", r.meters))
    meters = r.meters
    # The window must have the input focus for keys to land.
    desktop.activate(r.program.xid)
    key("Tab")
    check(focused(meters[0]), "Tab puts the focus on Meter 0")
    key("Tab")
    check(focused(meters[1]), "Tab again, on Meter 1")
    key("3")
    check(focused(meters[3]), "the key 3 puts the focus on Meter 3")

    # The focused meter's reading is renewed at its pace and holds in
    # between, so that a reading of it gives one level.
    level = value(meters[3])
    check(wait_for(lambda: value(meters[3]) != level, 2 * CHANGE) is not None,
          "the focused meter's value follows the level")
    readings = []
    for _ in range(6):
        readings.append(value(meters[3]))
        time.sleep(READING / 10)
    description = meters[3].description
    # Whether the lamp is lit this feed does not show: only the words' form.
    check(sum(a != b for a, b in zip(readings, readings[1:])) <= 1 and DESCRIPTION.match(description),
          f"it holds between refreshes, and its description is \"Over\" or \"Highest\" with a level "
          f"({readings}, {description!r})")


def listening(r):
    """Listen as a screen reader does, reading every meter once a second
    meanwhile: the nine unfocused meters give the level on screen at each
    read and tell no one; the focused one tells at most one thing a reading;
    the frame count's name changes about once a spoken count. Their silence
    and the rates are the result, so a span is the test."""
    need(("the meters", r.meters))
    meters = r.meters
    span = 5 * READING
    seen, reads = listen(span, every=1.0, read=lambda: [value(m) for m in meters])
    unfocused = [[x[i] for x in reads] for i in range(10) if i != 3]
    check(len(reads) >= 0.8 * span and all(1 <= v <= 100 for x in unfocused for v in x),
          f"every unfocused meter reads a level the feed gives, 1 to 100, at each of {len(reads)} reads")
    check(all(len(set(x)) >= 3 for x in unfocused),
          f"and each is read live: its value moves from read to read ({[len(set(x)) for x in unfocused]})")
    stale = [m.description for i, m in enumerate(meters) if i != 3 and m.description]
    check(not stale, f"and has no description that could be out of date ({stale[:3]})")
    others = [x for x in level_events(seen) if x[1] != "Meter 3"]
    check(not others, f"over {span:.0f} s, unfocused meters send no level events ({len(others)})")
    told = level_events(seen, "Meter 3")
    check(0 < len(told) <= span / READING + 1,
          f"the focused meter tells at most one thing a reading, every {READING:.0f} s ({len(told)})")
    frames = [x for x in seen if "name" in x[0] and (x[1] or "").startswith("Frame ")]
    check(len(frames) <= span / SPOKEN_FRAMES + 1,
          f"the frame count's name changes about once every {SPOKEN_FRAMES:.0f} s ({len(frames)})")


def clear(r):
    """A clear: the focused meter's description gives the highest level
    since, which is the level it holds, and a new highest once the display
    runs. Frozen, so that no set moves it before the reading. An over is
    three sets at full scale in a row, which this feed gives about once in a
    million sets a meter: a lit lamp and its "Over" are checked with the tests'
    stand-in feed, by the scene tests and by orca_client, so here only the
    highest counts."""
    need(("the meters", r.meters), ("the Freeze button", r.freeze))
    meters = r.meters
    key("f")
    check(wait_for(lambda: checked(r.freeze), CHANGE) is not None, "F freezes the display")

    def reading():
        level = value(meters[3])
        highest = DESCRIPTION.match(meters[3].description).group(2)
        return (int(highest), level) if highest and value(meters[3]) == level else None
    key("c")
    cleared = wait_for(reading, CHANGE)
    check(cleared is not None and cleared[0] == cleared[1],
          f"C: the focused meter's description is \"Highest\" and its value "
          f"({cleared}, {meters[3].description!r})")
    key("f")

    def higher():
        found = DESCRIPTION.match(meters[3].description)
        # Nothing is higher than full scale.
        return found and found.group(2) is not None and int(found.group(2)) > min(cleared[0], 99)
    check(cleared is not None and wait_for(higher, 3 * CHANGE) is not None,
          f"and a higher one once the display runs ({meters[3].description!r})")


def statistics(r):
    """The statistics, from the focused meter's row."""
    need(("the meters", r.meters))
    app, meters = r.app, r.meters
    key("s")
    rows = wait_for(lambda: [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LIST_ITEM
                             and pyatspi.STATE_SHOWING in states(n)], CHANGE) or []
    if not check(len(rows) == 10 and focused(rows[3]), f"S shows ten rows, Meter 3's focused ({len(rows)})"):
        return
    r.rows = rows
    key("KP_Up", "Down")
    check(focused(rows[4]), "KP_Up in the statistics does nothing, Down then moves on")
    key("End")
    check(focused(rows[9]) and rows[9].name.startswith("Meter 9: "), "End: the last row")
    key("Home")
    check(focused(rows[0]) and rows[0].name.startswith("Meter 0: "), "Home: the first row")
    # Silence is the result: a span of three of a meter's readings.
    span = 3 * READING
    seen, _ = listen(span)
    # The rows follow the figures, so that flat review reads them current.
    # From Qt 6.8, whose name changes a screen reader says, the focused one
    # holds at rest; before, it follows too.
    renamed = [x for x in seen if "name" in x[0] and (x[1] or "").startswith("Meter 0: ")]
    if r.qt >= (6, 8):
        check(not renamed, f"resting on a row {span:.0f} s, the focused row is not renamed ({renamed[:3]})")
    else:
        check(0 < len(renamed) <= span / STATISTICS + 1,
              f"resting on a row {span:.0f} s, the focused row follows the figures, once every "
              f"{STATISTICS} s at most ({len(renamed)})")
    check(re.match(r"^Meter 5: ", rows[5].name),
          f"a row without the focus reads as one sentence ({rows[5].name!r})")
    check(not level_events(seen), f"and the hidden meters send no level events ({len(level_events(seen))})")
    key("s")
    check(focused(meters[3]), "S again gives the focus back to Meter 3")


def footer(r):
    """The footer's buttons: keypad keys press nothing, Space presses, and
    that Space presses nothing more where the focus went."""
    need(("the Freeze button", r.freeze), ("the Statistics button", r.stats_button),
         ("the Exit button", r.exit_button), ("the statistics rows", r.rows))
    app, freeze = r.app, r.freeze
    key("9", "Tab")
    if not check(focused(freeze), "Tab from Meter 9: the Freeze button"):
        return
    key("KP_Enter", "Tab")
    check(focused(find(app, None, "Clear peaks")) and not checked(freeze),
          "KP_Enter on Freeze does nothing (Tab then moves on)")
    key("Tab", "space")
    check(wait_for(lambda: checked(r.stats_button) and pyatspi.STATE_FOCUSED in states(r.rows[0]), CHANGE)
          is not None and not checked(freeze),
          "Space on the Statistics button opens the statistics, and freezes nothing")
    key("s")
    check(focused(r.stats_button), "S closes them, and the focus is back on the button")
    key("Tab", "Tab")
    if check(focused(r.exit_button), "Tab, Tab: the Exit button"):
        key("KP_Enter", "shift+Tab")
        check(focused(find(app, None, "Minimise")) and r.program.running(),
              "KP_Enter on Exit does nothing (Shift+Tab then moves back)")


def checked_heard(r):
    need(("the Freeze button", r.freeze))

    def freeze_checked(seen):
        return any("state-changed:checked" in x[0] and x[1] == "Freeze" for x in seen)
    seen, _ = listen(CHANGE, during=lambda: do_action(r.freeze, "Press"), until=freeze_checked)
    check(freeze_checked(seen), f"a listener hears Freeze become checked ({len(seen)} events)")
    do_action(r.freeze, "Press")


def quits(r):
    need(("the program on the bus", r.app))
    key("q")
    status = r.program.wait(30)
    check(status == 0, f"Q quits with status 0 ({status})")


STAGES = [start, meters, status_bar, buttons, freeze_by_action, keyboard, listening, clear, statistics,
          footer, checked_heard, quits]


def main():
    binary, content = sys.argv[1], sys.argv[2]
    qt = tuple(int(x) for x in sys.argv[3].split(".")[:2]) if len(sys.argv) > 3 else desktop.qt_version()
    scratch = desktop.Scratch("ostrel-atspi-")
    shutil.copytree(content, scratch("content"))
    runtime = scratch("run")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_RUNTIME_DIR=runtime)
    env.pop("QT_QPA_PLATFORM", None)
    program = desktop.Program(binary, scratch.path, env)
    run = types.SimpleNamespace(program=program, qt=qt, app=None, meters=None, labels=None, freeze=None,
                                stats_button=None, exit_button=None, rows=None)
    try:
        for stage in STAGES:
            try:
                stage(run)
            except Missing as missing:
                check(False, f"{stage.__name__}: not run, for want of {missing}")
            except Exception:
                check(False, f"{stage.__name__}: {traceback.format_exc()}")
    finally:
        program.stop()
        checks.record(desktop.check_stderr(program))
        scratch.finish(checks.failed)


main()
sys.exit(checks.summary())
