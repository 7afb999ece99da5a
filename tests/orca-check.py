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
with deadlines made for a loaded machine. A new step is a function added
to STEPS."""
import os
import re
import shutil
import sys
import time
import traceback

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
from desktop import check, key  # noqa: E402

# How long a step waits for the words it expects; they come at once on an
# idle machine.
WORDS = 30
# The whole run, so that a run whose every step waits its longest still
# reports, and keeps its evidence, before ctest's timeout ends it.
BUDGET = 600
ROW = r"Meter {}: mean \d+\.\d, minimum \d+, maximum \d+, \d+ hundreds?"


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
        self.alone = None

    def quiet(self):
        """Lets Orca finish what came before; the time to count from."""
        self.speech.settle(time.time(), quiet=1.0, timeout=WORDS)
        return time.time()

    def press(self, *keys, expect=None, quiet=1.2):
        """Presses the keys once Orca is quiet; what Orca said after them,
        once it said something matching `expect` (if given) and paused."""
        t = self.quiet()
        key(*keys)
        if expect:
            return self.speech.heard(t, expect, timeout=WORDS, quiet=quiet)
        return self.speech.settle(t, quiet=quiet, timeout=WORDS)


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
    said = run.speech.settle(t, quiet=2.0, timeout=WORDS)
    print("   start:", said)
    check(bool(said) and said[0].startswith("Ostrel"), f"the first words name the program ({said[:1]})")
    check(any("Tab or the digits 0 to 9 read a meter" in s and "Q quits" in s for s in said[:3]),
          "and a short key summary follows")


def meter(run):
    said = run.press("3", expect=r"^Meter 3 slider")
    print("   3:", said)
    check(any(s.startswith("Meter 3 slider") for s in said), "3: Orca reads Meter 3 as a slider with its value")
    check(any(re.match(r"Level \d+, peak \d+", s) for s in said), "and its level and peak")
    # Orca 48 speaks a value change that came just before the focus once
    # more after it; nothing beyond that.
    check(len(said) <= 4, f"and nothing more ({len(said)})")


def resting(run):
    t = run.quiet()
    # Resting is a span of time, and what is said within it is the result.
    both = desktop.cpu_over([run.program.pid, run.orca.pid], 10)
    said = run.speech.since(t)
    print("   resting 10 s:", said)
    check(len(said) <= 6, f"resting 10 s on a meter, Orca says at most one thing every 2 s ({len(said)})")
    check(len(said) >= 2, f"and still follows the level ({len(said)})")
    ratio = both[0] / run.alone if run.alone else float("nan")
    print(f"   cpu, cores: ostrel alone {run.alone:.3f}; with Orca listening ostrel {both[0]:.3f}, "
          f"orca {both[1]:.3f}; ratio {ratio:.2f}")


def freeze(run):
    said = run.press("space", expect="Display frozen" if run.announces else None)
    print("   space:", said)
    if run.announces:
        check("Display frozen" in said, "Space: Orca announces \"Display frozen\"")
    check(len(said) <= 3, f"Space: no flood ({len(said)})")


def frozen_meter(run):
    said = run.press("4", expect=r"^Meter 4 slider")
    print("   4, frozen:", said)
    check(any(s.startswith("Meter 4 slider") for s in said), "4 while frozen: Meter 4 is read")
    # Orca 51 drops the full stop that earlier versions add.
    check(any(re.match(r"Level .*, frozen\.?$", s) for s in said), "and its description says frozen")
    t = time.time()
    # Silence is the result: a span longer than a meter's 2 s refresh.
    time.sleep(3)
    later = run.speech.since(t)
    check(not later, f"frozen, the meter says nothing more ({later})")


def statistics(run):
    said = run.press("s", expect=r"^Meter 4: mean")
    print("   s:", said)
    check(any(re.match(ROW.format(4), s) for s in said), "S: the focus is on Meter 4's row, read as one sentence")
    check(not any(re.search(r"mean 0\.0, minimum 0, maximum 0", s) for s in said),
          "opened while frozen, the figures are the frozen ones, not zeros")
    if run.announces:
        check("Statistics" in said, "and Orca announces \"Statistics\"")


def next_row(run):
    said = run.press("Down", expect=r"^Meter 5: mean")
    print("   down:", said)
    check(any(re.match(ROW.format(5), s) for s in said), "Down: Meter 5's row")


def close_statistics(run):
    said = run.press("Escape", expect=r"^Meter 4 slider")
    print("   escape:", said)
    check(run.program.running(), "Escape in the statistics does not quit")
    check(any(s.startswith("Meter 4 slider") for s in said), "and gives the focus back to Meter 4")


def tab(run):
    said = run.press("Tab", expect=r"^Meter 5 slider")
    print("   tab:", said)
    check(any(s.startswith("Meter 5 slider") for s in said), "Tab: Meter 5")
    check(len(said) <= 4, f"and nothing more ({len(said)})")


def resume(run):
    said = run.press("space", expect="Display running" if run.announces else None)
    print("   space, resumed:", said)
    if run.announces:
        check("Display running" in said, "Space again: Orca announces \"Display running\"")


def freeze_button(run):
    # The Freeze button: a toggle whose state Orca speaks.
    run.press("9", expect=r"^Meter 9 slider")
    said = run.press("Tab", expect=r"^Freeze")
    print("   tab to freeze:", said)
    check(any(s.startswith("Freeze") for s in said) and any("not checked" in s for s in said),
          "Tab from Meter 9: \"Freeze\", a check box, not checked")
    said = run.press("space", expect=r"checked")
    print("   space on freeze:", said)
    check(any(s == "checked" or s.endswith(" checked") for s in said), "Space on it: checked")


def quit_key(run):
    run.quiet()
    key("q")
    status = run.program.wait(WORDS)
    check(status == 0, f"Q quits with status 0 ({status})")


STEPS = [alone, orca_starts, start, meter, resting, freeze, frozen_meter, statistics, next_row,
         close_statistics, tab, resume, freeze_button, quit_key]
# The steps after which the program must still be running.
RUNNING = STEPS[STEPS.index(start):STEPS.index(quit_key)]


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
        if run.program is not None:
            run.program.stop()
        run.orca.stop()
        ended = desktop.end_leftovers(run.env["HOME"])
        check(not ended, f"nothing of this run outlives Orca ({ended})")
        if run.program is not None:
            desktop.check_stderr(run.program)
        run.scratch.finish()


main()
sys.exit(desktop.summary())
