#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""The desktop clients' reading of the program's stderr (desktop.stderr):
each report of tests/sanitizers/samples.txt found from its first line on,
the clean one passed, and the toolkit's lines of it let be."""
import os
import sys
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from desktop import stderr  # noqa: E402

START = "Debug: program starting\n\n"


def samples():
    """The sections of samples.txt, as {name: text}."""
    sections, name = {}, None
    with open(os.path.join(HERE, "sanitizers", "samples.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                name = line[3:].strip()
                sections[name] = ""
            elif name:
                sections[name] += line
    return sections


class Stderr(unittest.TestCase):
    def test_each_report_from_its_first_line(self):
        reports = {n: t for n, t in samples().items() if n != "clean"}
        self.assertGreater(len(reports), 10)
        for name, text in reports.items():
            with self.subTest(name):
                found = stderr.sanitizer_reports(START + text + "Debug: after\n")
                self.assertTrue(found, "no report found")
                self.assertEqual(found[0][0], text.splitlines()[0])

    def test_clean_passes(self):
        clean = samples()["clean"]
        self.assertEqual(stderr.sanitizer_reports(clean), [])
        # Of its warnings, all but the toolkit's locale warning remain.
        self.assertEqual(stderr.program_messages(clean),
                         [line for line in clean.splitlines()
                          if line.startswith("Warning:") and "Detected locale" not in line])

    def test_toolkit_lines_whole_only(self):
        for line, own in [('Warning: Detected locale "C" with character encoding "ANSI_X3.4-1968", '
                           'which is not UTF-8.', False),
                          ("for more information.", False),
                          ('Warning: QSpiApplication::keyEventError  "org.freedesktop.DBus.Error.NoReply"', False),
                          ("Debug: for more information.", True),
                          ('Debug: Warning: Subscription string not handled: "Window:Destroy:"', True)]:
            with self.subTest(line):
                self.assertEqual(stderr.without_toolkit_lines(line + "\n"), [line] if own else [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
