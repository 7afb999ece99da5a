#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""What a blind user hears: Debian's Orca reading the real program in a real
window, with speech through speech-dispatcher and espeak-ng to libao's null
driver, and every utterance taken from Orca's own speech log. Keys go in as a
user types them; each step checks what Orca said after it. Run inside an X
session and a private D-Bus session, where Orca starts its own AT-SPI bus:
    with-x11.sh dbus-run-session -- /usr/bin/python3 orca-check.py OSTREL CONTENT_DIR QT_VERSION

Orca here is the test's own (see desktop.Orca): a user's Orca, or another
run of this test, goes on unharmed beside it.

The steps run in order, each judged on its own: a step first lets Orca
finish what the one before it caused, so that late words count against
the step that caused them, then presses its keys and waits for its words
with deadlines made for a loaded machine. Where no word tells what a key
did (Qt 6.4 announces nothing), the Freeze box's state is read over AT-SPI
and the window's from the window manager. A new step is a function added
to STEPS.

The program's own feed almost never makes an over, so the last steps start
it once more on the shipped scene, unchanged, wrapped by fixtures/over with
a stand-in feed whose O holds the focused meter at full scale: the lamp is
heard dark before, "Over" while it is lit, and dark again after its hold."""
import os
import re
import shutil
import sys
import time
import traceback

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
from desktop import Checks, key, key_held, wait_for  # noqa: E402

checks = Checks()
check = checks.check

# A sanitizer build is several times slower, and on a machine busy with
# other work its window and Orca's answers lag by tens of seconds: the test
# build scales the deadlines for it (OSTREL_DEADLINE_SCALE).
SCALE = float(os.environ.get("OSTREL_DEADLINE_SCALE", "1"))
# How long a step waits for the words it expects; they come at once on an
# idle machine.
WORDS = 30 * SCALE
# The whole run, so that a run whose every step waits its longest still
# reports, and keeps its evidence, before ctest's timeout ends it.
BUDGET = 600 * SCALE
# A statistics row, with figures or with none since the clear.
ROW = (r"^Meter {}: (mean \d+\.\d, minimum \d+, maximum \d+, \d+ at full scale\W+"
       r"fullest \d+ to \d+, \d+ percent\W+emptiest \d+ to \d+, \d+ percent|no sets since the last clear)")
# A meter's description: its lamp, or the highest level since the clear.
# Orca 51 drops the full stop that earlier versions add.
DESCRIPTION = r"^(Over|Highest \d+)\.?$"
# A level said alone, as Orca says a new value.
LEVEL = r"^\d+\.?$"
SUMMARY = "Tab or the digits 0 to 9 read a meter"
# The focused meter's readings, in seconds, as the scene times them.
READING = desktop.seconds("readingMs")
# How long a lamp stays lit after the last set at full scale of an over.
OVER_HOLD = desktop.seconds("overHoldMs")
OVER = r"^Over\.?$"
# The shipped scene on a stand-in feed that makes an over on demand.
OVER_FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures", "over")


def from_first(pattern, said):
    """What was said from the first utterance matching the pattern on: on a
    loaded machine the focused meter's own readings may come before it."""
    for i, s in enumerate(said):
        if re.search(pattern, s):
            return said[i:]
    return []


def matching(pattern, said):
    return [s for s in said if re.search(pattern, s)]


class Run:
    def __init__(self, binary, content, qt_version):
        self.scratch = desktop.Scratch("ostrel-orca-")
        shutil.copytree(content, self.scratch("content"))
        self.env = desktop.private_env(self.scratch.path)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        self.binary = binary
        self.announces = tuple(int(x) for x in qt_version.split(".")[:2]) >= (6, 8)
        self.orca = desktop.Orca(self.scratch.path, self.env)
        self.speech = self.orca.speech
        self.program = None
        # Programs this run started before the one now running.
        self.earlier = []
        self.alone = None

    def quiet(self):
        """Lets Orca finish what came before; the time to count from."""
        self.speech.settle(time.time(), quiet=1.0, timeout=WORDS)
        return time.time()

    def silent_for(self, seconds, since=None):
        """What Orca said over `seconds` from `since` (else from quiet):
        where silence is the result, a span of time is the test."""
        t = self.quiet() if since is None else since
        time.sleep(seconds)
        return self.speech.since(t)

    def press(self, *keys, expect=None, quiet=1.2, **how):
        """Presses the keys once Orca is quiet; what Orca said after them,
        once it said something matching `expect` (if given) and paused."""
        t = self.quiet()
        key(*keys, **how)
        if expect:
            return self.speech.heard(t, expect, timeout=WORDS, quiet=quiet)
        return self.speech.settle(t, quiet=quiet, timeout=WORDS)

    def orca_key(self, *keys, expect=None):
        """An Orca command: the keys with the Orca key (Insert) held, a
        double press 150 ms apart as a user types it."""
        return self.press(*keys, expect=expect, held="Insert", delay=150)

    def frozen(self):
        """Whether the Freeze check box is checked, read over AT-SPI: what
        a key did when no word tells it."""
        import pyatspi
        app = desktop.application("ostrel", WORDS)
        freeze = desktop.find(app, pyatspi.ROLE_CHECK_BOX, "Freeze")
        return pyatspi.STATE_CHECKED in freeze.getState().getStates()

    def window(self):
        return desktop.window_state(self.program.xid)


def alone(run):
    """The program without a screen reader, for its CPU time."""
    run.program = desktop.Program(run.binary, run.scratch.path, run.env)
    if not check(run.program.start(), "the program opens a window"):
        raise SystemExit
    # The feed and the first frames settle; a span for the reading to
    # start from, with no state to wait for.
    time.sleep(2)
    key("3")
    run.alone = desktop.cpu_over([run.program.pid], 10)[0]
    key("q")
    check(run.program.wait(WORDS) == 0, "alone, Q quits with status 0")


def orca_starts(run):
    print(f"   Orca {'.'.join(map(str, run.orca.version))}")
    if not check(run.orca.start(timeout=90), "Orca starts and speaks"):
        raise SystemExit
    run.speech.settle(0)


def start(run):
    t = run.quiet()
    run.program = desktop.Program(run.binary, run.scratch.path, run.env)
    check(run.program.start(), "with Orca, the program opens a window")
    run.speech.wait_for(t, r"^Ostrel", WORDS)
    # The summary may come seconds after the window's name on a loaded machine.
    run.speech.wait_for(t, SUMMARY, WORDS)
    said = run.speech.settle(t, quiet=2.0, timeout=WORDS)
    print("   start:", said)
    check(bool(said) and said[0].startswith("Ostrel"), f"the first words name the program ({said[:1]})")
    summaries = sum(s.count(SUMMARY) for s in said)
    check(summaries == 1 and any("Q quits" in s for s in said),
          f"and the key summary follows, once ({summaries})")


def meter(run):
    said = run.press("3", expect=r"^Meter 3 slider")
    print("   3:", said)
    check(matching(r"^Meter 3 slider \d+", said), "3: Orca reads Meter 3 as a slider with its value")
    check(matching(DESCRIPTION, said), "and its lamp: \"Over\" or the highest since the clear")
    # Orca 48 speaks a value change that came just before the focus once
    # more after it; nothing beyond that.
    focus = from_first(r"^Meter 3 slider", said)
    check(len(focus) <= 3, f"and nothing more ({focus})")


def where_am_i(run):
    said = run.press("KP_Enter", expect=DESCRIPTION)
    print("   where am I:", said)
    reading = next((re.search(r"^Meter 3 slider (\d+) (\d+) percent", s) for s in said
                    if s.startswith("Meter 3 slider")), None)
    # Orca works the percentage out in floating point and truncates it, so
    # that a level of 29, 57 or 58 comes out a percent lower.
    check(reading and int(int(reading.group(1)) / 100 * 100) == int(reading.group(2)),
          f"where am I (KP_Enter): value and percentage give one level ({reading.group(0) if reading else None})")
    after = said[said.index(reading.string) + 1:] if reading else []
    check(after and re.search(DESCRIPTION, after[0]), f"and the description follows ({after[:1]})")


def resting(run):
    t = run.quiet()
    # Resting is a span of time, and what is said within it is the result.
    span = 5 * READING
    both = desktop.cpu_over([run.program.pid, run.orca.pid], span)
    said = run.speech.since(t)
    print(f"   resting {span:.0f} s:", said)
    check(len(said) <= span / READING + 1,
          f"resting {span:.0f} s on a meter, Orca says at most one thing every {READING:.0f} s ({len(said)})")
    check(len(matching(LEVEL, said)) >= 2, f"and still gives the level ({len(matching(LEVEL, said))})")
    ratio = both[0] / run.alone if run.alone else float("nan")
    print(f"   cpu, cores: ostrel alone {run.alone:.3f}; with Orca listening ostrel {both[0]:.3f}, "
          f"orca {both[1]:.3f}; ratio {ratio:.2f}")


def flat_review(run):
    said = run.press("KP_Up", expect=r"slider \d+ percent")
    print("   flat review:", said)
    levels = [int(x) for s in said for x in re.findall(r"slider (\d+) percent", s)]
    # The feed never gives 0: a 0 is a meter read out of date.
    check(len(levels) == 10 and all(levels),
          f"flat review (KP_Up): the meters' line is ten sliders with their levels, none 0 ({levels})")


def review_accessible(run):
    said = run.orca_key("KP_Begin", expect=r"Meter \d")
    print("   review current accessible:", said)
    check(matching(r"^Meter \d slider", said), "Orca+KP_Begin in flat review: the meter under review by name")


def review_click(run):
    """Orca's flat-review click (KP_Divide) on the meter under review: a
    mouse click that clears it, and says so."""
    said = run.press("KP_Divide", expect=r"Meter \d cleared")
    print("   KP_Divide:", said)
    check(matching(r"^(notification )?Meter 3 cleared", said),
          "KP_Divide in flat review clears the meter under review and says so")


def leave_review(run):
    said = run.press("KP_Subtract", expect=r"Leaving flat review")
    print("   KP_Subtract:", said)
    check(matching(r"Leaving flat review", said), "KP_Subtract leaves flat review")


def told(words, said):
    """Whether the words were said: announced alone (Qt 6.8 on), or before
    Qt 6.8 as the focused part's description, with the rest of it."""
    pattern = re.compile(r"(^|[\s.,])" + re.escape(words) + r"([.,]|$)")
    return any(pattern.search(s) for s in said)


def press_told(run, keys, words, where=""):
    """Keys whose step the user is told of, on every Qt: what Orca said."""
    said = run.press(*keys, expect=re.escape(words))
    print(f"   {' '.join(keys)}{where}:", said)
    check(told(words, said), f"{' '.join(keys)}{where}: Orca says \"{words}\"")
    return said


def space_toggles(run, words, where=""):
    """Space with no button focused: the freeze toggles, said in a few
    words and no more."""
    said = press_told(run, ["space"], words, where)
    # The focused meter's own reading may come on either side of them.
    words = [w for w in said if not re.match(LEVEL, w)]
    check(len(words) <= 3, f"Space{where}: no flood ({words})")


def freeze(run):
    space_toggles(run, "Display frozen")


def frozen_meter(run):
    said = run.press("Tab", expect=r"^Meter 4 slider")
    print("   Tab, frozen:", said)
    check(matching(r"^Meter 4 slider", said) and matching(DESCRIPTION, said),
          "Tab while frozen: Meter 4 is read, with its lamp")
    # Longer than a meter's reading.
    later = run.silent_for(1.5 * READING, since=time.time())
    check(not later, f"frozen, the meter says nothing more ({later})")


def statistics(run):
    said = run.press("s", expect=r"^Meter 4: ")
    print("   s:", said)
    check(matching(ROW.format(4), said), "S: the focus is on Meter 4's row, read as one sentence")
    check(not matching(r"mean 0\.0, minimum 0, maximum 0", said),
          "opened while frozen, the figures are the frozen ones, not zeros")
    check(told("Statistics", said), "and Orca says \"Statistics\"")


def row_flat_review(run):
    """Flat review on a row (KP_Up, the current line): the rows' line, with
    the focused row's figures, as for the meters' sliders."""
    said = run.press("KP_Up", expect=r"Meter 4: ")
    print("   flat review on a row:", said)
    check(matching(ROW.format(4)[1:], said), "flat review (KP_Up) on a row: the rows' line, with Meter 4's figures")
    leave_review(run)


def next_row(run):
    said = run.press("Down", expect=r"^Meter 5: ")
    print("   down:", said)
    check(matching(ROW.format(5), said), "Down: Meter 5's row")


def resume_in_statistics(run):
    space_toggles(run, "Display running", " on a row")


def resting_row(run):
    # Three of a meter's readings, many of the statistics' renewals.
    said = run.silent_for(3 * READING)
    check(not said, f"resting {3 * READING:.0f} s on a row while the display runs, Orca says nothing ({said})")


def where_am_i_row(run):
    """Where am I on a row, twice, three readings at rest between. Before Qt
    6.8, where no name change is said, the focused row follows the figures: each reading
    is of its moment. From 6.8 the focused row holds at rest, as Orca says
    every name change there."""
    def reading():
        said = run.press("KP_Enter", expect=r"Meter 5: ")
        return said, next((m.group(0) for s in said for m in [re.search(ROW.format(5)[1:], s)] if m), None)
    said, first = reading()
    print("   where am I on a row:", said)
    check(first is not None, f"where am I on a row: Meter 5's sentence ({said})")
    # At rest, silence is the result; over 600 sets a mean moves.
    rest = run.silent_for(3 * READING, since=time.time())
    check(not rest, f"resting {3 * READING:.0f} s more, Orca says nothing ({rest})")
    said, second = reading()
    print("   where am I again:", said)
    if not run.announces:
        check(first and second and first != second,
              f"and {3 * READING:.0f} s later, the figures of that moment ({first!r} then {second!r})")


def row_current(run):
    """Away and back onto a row whose figures moved meanwhile: the figures
    of that moment, not of the last visit."""
    before = next(iter(matching(ROW.format(5), run.speech.since(0)[::-1])), None)
    said = run.press("shift+Tab", expect=r"^Meter 4: ")
    said = run.press("Tab", expect=r"^Meter 5: ")
    print("   shift+Tab, Tab:", said)
    now = next(iter(matching(ROW.format(5), said)), None)
    check(now and before and now != before,
          f"Tab back onto Meter 5's row after {3 * READING:.0f} s: its figures have moved ({before!r} then {now!r})")


def keys_in_statistics(run):
    """C and F inside the view: said on every Orca."""
    said = press_told(run, ["c"], "Peaks cleared", " in the statistics")
    check(not [s for s in said if re.match(r"^Meter 5: no sets", s)],
          f"and the row is not left saying there are no sets ({said})")
    press_told(run, ["f"], "Display frozen", " in the statistics")
    press_told(run, ["f"], "Display running", " in the statistics")


def last_row(run):
    said = run.press("End", expect=r"^Meter 9: ")
    print("   end:", said)
    check(matching(ROW.format(9), said), "End: the last row, Meter 9's")


def first_row(run):
    said = run.press("Home", expect=r"^Meter 0: ")
    print("   home:", said)
    check(matching(ROW.format(0), said), "Home: the first row, Meter 0's")


def close_statistics(run):
    said = run.press("Escape", expect=r"^Meter 4 slider")
    print("   escape:", said)
    check(run.program.running(), "Escape in the statistics does not quit")
    check(matching(r"^Meter 4 slider", said), "and gives the focus back to Meter 4")


def tab(run):
    said = run.press("Tab", expect=r"^Meter 5 slider")
    print("   tab:", said)
    check(matching(r"^Meter 5 slider", said), "Tab: Meter 5")
    focus = from_first(r"^Meter 5 slider", said)
    check(len(focus) <= 3, f"and nothing more ({focus})")


def readings_key(run):
    """R stops the focused meter's periodic readings, and starts them."""
    press_told(run, ["r"], "Readings off", " on a meter")
    # Longer than two of the meter's readings: silence is the result.
    said = run.silent_for(2.5 * READING, since=time.time())
    check(not said, f"with the readings off, resting {2.5 * READING:.0f} s on a meter, Orca says nothing ({said})")
    press_told(run, ["r"], "Readings on", " on a meter")
    t = time.time()
    said = run.speech.heard(t, LEVEL + "|" + DESCRIPTION, timeout=WORDS)
    check(matching(LEVEL, said) or matching(DESCRIPTION, said),
          f"and back on, the meter says its level again ({said})")


def full_screen(run):
    said = press_told(run, ["F11"], "Full screen")
    check(wait_for(lambda: run.window().endswith("fullscreen"), WORDS), f"F11: full screen ({run.window()})")


def status_bar(run):
    said = run.orca_key("KP_Enter", "KP_Enter", expect=r"Feed rate")
    print("   status bar:", said)
    text = " ".join(said)
    check(re.search(r"Display running, full screen", text) and re.search(r"Frame \d+", text)
          and re.search(r"Feed rate (\d+\.\d sets per second|not measured yet)", text),
          "Orca's status-bar command (Orca+KP_Enter twice): state, frame count and feed rate")


def minimise_and_bring_back(run, keys, where, focus):
    """Minimises with `keys`, which Orca is told of, then has the window
    manager bring the window back; returns when that began and what Orca
    said until the words `focus` came."""
    press_told(run, keys, "Minimised", where)
    check(wait_for(lambda: run.window() == "Iconic", WORDS), f"minimised{where} ({run.window()})")
    t = run.quiet()
    desktop.restore(run.program.xid)
    said = run.speech.heard(t, focus, timeout=WORDS)
    print("   brought back:", said)
    return t, said


def minimise_full_screen(run):
    """M in full screen, then the window manager brings the window back: a
    second activation, with no second key summary, and full screen again."""
    t, said = minimise_and_bring_back(run, ["m"], " in full screen", r"^Meter 5 slider")
    check(wait_for(lambda: run.window() == "Normal fullscreen", WORDS),
          f"brought back, the window is full screen again ({run.window()})")
    said = run.speech.settle(t, quiet=2.0, timeout=WORDS)
    check(matching(r"^Meter 5 slider", said), f"and the focus is on Meter 5 again ({said})")
    check(told("Full screen", said), "and Orca says \"Full screen\"")
    check(not [s for s in said if SUMMARY in s], "and the key summary is not said again")


def escape_full_screen(run):
    press_told(run, ["Escape"], "Window", " after the restore")
    check(wait_for(lambda: run.window() == "Normal", WORDS), f"Escape: a window again ({run.window()})")
    check(run.program.running(), "and the program runs on")


def escape_at_window(run):
    said = run.press("Escape", "4", expect=r"^Meter 4 slider")
    print("   Escape, 4:", said)
    check(run.program.running() and matching(r"^Meter 4 slider", said),
          "Escape at a plain window does nothing: the program runs on, and 4 then reads Meter 4")
    check(run.window() == "Normal", f"and the window stays as it was ({run.window()})")
    run.press("5", expect=r"^Meter 5 slider")


def clear_then_statistics(run):
    said = run.press("c", "s", expect=r"^Meter 5: ")
    print("   c s:", said)
    check(matching(ROW.format(5), said), "C then S at once: Meter 5's row")
    check(not matching(r"mean 0\.0, minimum 0, maximum 0", said),
          "never zeros for figures there are none of")
    said = run.press("Escape", expect=r"^Meter 5 slider")
    check(matching(r"^Meter 5 slider", said), "Escape: back to Meter 5")


def freeze_button(run):
    run.press("9", expect=r"^Meter 9 slider")
    said = run.press("Tab", expect=r"^Freeze")
    print("   tab to freeze:", said)
    check(matching(r"^Freeze", said) and matching("not checked", said),
          "Tab from Meter 9: \"Freeze\", a check box, not checked")


def where_am_i_twice(run, name):
    """KP_Enter twice, Orca's detailed where am I, on the focused button."""
    said = run.press("KP_Enter", "KP_Enter", expect=rf"{name} (check box|push button|button)", delay=150)
    print(f"   KP_Enter twice on {name}:", said)
    return said


def kp_enter_freeze(run):
    said = where_am_i_twice(run, "Freeze")
    # Keys reach the program in order: once Tab has moved the focus, the
    # two before it have been handled.
    said += run.press("Tab", expect=r"^Clear peaks")
    check(matching(r"^Clear peaks", said) and not run.frozen() and "Display frozen" not in said,
          "KP_Enter twice on Freeze: Orca reads it, the display stays running")


def freeze_by_button(run):
    said = run.press("space", expect=r"checked")
    print("   space on freeze:", said)
    check(any(s == "checked" or s.endswith(" checked") for s in said), "Space on it: checked")
    said = run.press("space", expect=r"not checked")
    check(matching("not checked", said) and not run.frozen(), "Space again: not checked, running")


def clear_button(run):
    press_told(run, ["space"], "Peaks cleared", " on Clear peaks")
    check(not run.frozen(), "Space on Clear peaks freezes nothing")


def statistics_button(run):
    run.press("Tab", expect=r"^Statistics")
    said = run.press("space", expect=r"^Meter 0: ")
    print("   space on statistics:", said)
    check(matching(ROW.format(0), said), "Space on Statistics: the statistics open on Meter 0's row")
    # The opening's announcement may come late; the focus's words are the ones.
    said = run.press("Escape", expect=r"Statistics check box")
    print("   escape:", said)
    check(matching(r"Statistics check box", said), "Escape: back to the Statistics button")


def minimise_button(run):
    run.press("Tab", expect=r"^Minimise")
    _, said = minimise_and_bring_back(run, ["space"], " on Minimise", r"^Minimise")
    check(matching(r"^Minimise", said), "brought back, the window has the focus on Minimise again")


def kp_enter_exit(run):
    run.press("Tab", expect=r"^Exit")
    where_am_i_twice(run, "Exit")
    said = run.press("shift+Tab", expect=r"^Minimise")
    check(run.program.running() and matching(r"^Minimise", said),
          "KP_Enter twice on Exit: Orca reads it, the program runs on")
    run.press("Tab", expect=r"^Exit")


def exit_button(run):
    # Held until the program has gone, as a finger still is when the window
    # closes: the toolkit's bridge frees its copy of a key only once the
    # screen reader answers, and a release sent at once is still unanswered
    # at the exit, a leak of the toolkit's that this build would report.
    run.quiet()
    with key_held("space"):
        status = run.program.wait(WORDS)
    check(status == 0, f"Space on Exit quits with status 0 ({status})")


def where_am_i_description(run, name):
    """Where am I on meter `name`: what Orca said, and the description it
    read right after the meter's value."""
    said = run.press("KP_Enter", expect=DESCRIPTION)
    at = next((i for i, s in enumerate(said) if re.match(rf"^Meter {name} slider \d+ \d+ percent", s)), None)
    after = said[at + 1:at + 2] if at is not None else []
    return said, (after[0] if after and re.match(DESCRIPTION, after[0]) else None)


def first_at(run, pattern, t):
    """When Orca first said something matching the pattern after t."""
    return next((at for at, s in run.speech.all() if at >= t and re.search(pattern, s)), None)


def over_scene(run):
    """The shipped scene again, unchanged, on the tests' stand-in feed,
    whose O holds the focused meter at full scale until O again: the
    program's own feed makes an over about once in a million sets a meter,
    so only here is a lit lamp heard."""
    work = run.scratch("over")
    shutil.copytree(OVER_FIXTURE, os.path.join(work, "content"))
    shutil.copytree(run.scratch("content"), os.path.join(work, "content", "shipped"))
    run.earlier.append(run.program)
    t = run.quiet()
    run.program = desktop.Program(run.binary, work, run.env)
    check(run.program.start(), "on the stand-in feed, the program opens a window")
    check(run.speech.wait_for(t, SUMMARY, WORDS), "and Orca reads it")
    run.speech.settle(t, quiet=2.0, timeout=WORDS)


def over_before(run):
    said = run.press("3", expect=r"^Meter 3 slider")
    print("   3, stand-in feed:", said)
    check(matching(r"^Highest \d+\.?$", said) and not matching(OVER, said),
          "before an over, Meter 3 is read with a dark lamp: \"Highest\", not \"Over\"")
    said, description = where_am_i_description(run, 3)
    print("   where am I, dark:", said)
    check(description and description.startswith("Highest") and not matching(OVER, said),
          f"and where am I says \"Highest\", not \"Over\" ({description!r})")


def over_lit(run):
    """O holds meter 3 at full scale, an over that lasts. Orca 43 says
    nothing of a description that changes, so the sign that the program
    took the key is the level 100 said at the next reading, or the lamp's
    own "Over" where Orca says it."""
    t = run.quiet()
    key("o")
    said = run.speech.heard(t, r"^(100|Over)\.?$", timeout=WORDS)
    print("   O, meter 3 held at full scale:", said)
    check(matching(r"^(100|Over)\.?$", said), f"O, an over: Meter 3 reads full scale ({said})")
    said, description = where_am_i_description(run, 3)
    print("   where am I, lit:", said)
    check(description and re.match(OVER, description), f"and where am I, while the lamp is lit, says \"Over\" ({description!r})")


def over_dark(run):
    """O again lets meter 3 go and 4 moves the focus: once Orca names
    Meter 4, the program has taken both keys, so no set at full scale came
    after, and the lamp is dark by its hold later. Then 3 and where am I
    read the lamp."""
    t = run.quiet()
    key("o", "4")
    said = run.speech.heard(t, r"^Meter 4 slider", timeout=WORDS)
    print("   O, 4, meter 3 let go:", said)
    moved = first_at(run, r"^Meter 4 slider", t)
    check(moved is not None and not matching(OVER, said), f"O, 4: Meter 4, with a dark lamp ({said})")
    # The lamp's hold, and a frame or two: here a span of time is the test.
    time.sleep(max(0.0, (moved or t) + OVER_HOLD + 0.5 - time.time()))
    dark = r"^Highest 100\.?$"
    said = run.press("3", expect=r"^Meter 3 slider")
    print(f"   3, {OVER_HOLD:.0f} s on:", said)
    check(matching(dark, said) and not matching(OVER, said),
          f"{OVER_HOLD:.0f} s after the last set at full scale, Meter 3 is read with its lamp dark: "
          f"\"Highest 100\", not \"Over\"")
    said, description = where_am_i_description(run, 3)
    print("   where am I, dark again:", said)
    check(description and re.match(dark, description),
          f"and where am I says \"Highest 100\" ({description!r})")
    # Longer than a reading: what is not said is the result.
    later = run.silent_for(1.5 * READING, since=time.time())
    check(not matching(OVER, later), f"and no \"Over\" comes with the lamp dark ({later})")


def over_quit(run):
    # Held until the program has gone, as on Exit (exit_button says why).
    run.quiet()
    with key_held("q"):
        status = run.program.wait(WORDS)
    check(status == 0, f"on the stand-in feed, Q quits with status 0 ({status})")


STEPS = [alone, orca_starts, start, meter, where_am_i, resting, flat_review, review_accessible, review_click,
         leave_review, freeze, frozen_meter, statistics, row_flat_review, next_row, resume_in_statistics, resting_row,
         where_am_i_row, row_current, keys_in_statistics, last_row, first_row, close_statistics, tab,
         readings_key, full_screen, status_bar, minimise_full_screen, escape_full_screen, escape_at_window,
         clear_then_statistics, freeze_button, freeze_by_button, kp_enter_freeze, clear_button,
         statistics_button, minimise_button, kp_enter_exit, exit_button,
         over_scene, over_before, over_lit, over_dark, over_quit]
# The steps after which the program must still be running.
RUNNING = STEPS[STEPS.index(start):STEPS.index(exit_button)] + STEPS[STEPS.index(over_scene):STEPS.index(over_quit)]


def main():
    run = Run(*sys.argv[1:4])
    end = time.monotonic() + BUDGET
    try:
        for step in STEPS:
            if time.monotonic() > end:
                check(False, f"the steps from {step.__name__} on run within {BUDGET} s")
                break
            try:
                step(run)
            except SystemExit:
                break
            except Exception:
                traceback.print_exc()
                check(False, f"step {step.__name__} ran to its end")
            if step in RUNNING and not run.program.running():
                check(False, f"the program runs on after {step.__name__} ({run.program.proc.returncode})")
                break
    finally:
        for program in run.earlier + [run.program]:
            if program is not None:
                program.stop()
        run.orca.stop()
        ended = desktop.end_leftovers(run.env["HOME"])
        check(not ended, f"nothing of this run outlives Orca ({ended})")
        for program in run.earlier + [run.program]:
            if program is not None:
                checks.record(desktop.check_stderr(program))
        run.scratch.finish(checks.failed)


main()
sys.exit(checks.summary())
