# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""The program's standard error judged: its own warnings, the toolkit's
known lines (tests/toolkit-lines.txt) let be, and sanitizer reports
(tests/sanitizers/reports.txt), as the C++ and shell harnesses judge it."""
import os
import re

_TESTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAM_LINE = ("Debug:", "Info:", "Warning:", "Critical:", "Fatal:")


def patterns_in(path):
    """The expressions of a file in tests/ (one a line, after # comments) as one."""
    with open(path, encoding="utf-8") as f:
        alternatives = [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
    if not alternatives:
        raise RuntimeError(f"no expression in {path}")
    return re.compile("|".join(f"(?:{a})" for a in alternatives))


TOOLKIT_LINES = patterns_in(os.path.join(_TESTS, "toolkit-lines.txt"))
SANITIZER_REPORTS = patterns_in(os.path.join(_TESTS, "sanitizers", "reports.txt"))


def without_toolkit_lines(text):
    """The lines of the text that the toolkit does not add of its own accord."""
    return [line for line in text.splitlines() if not TOOLKIT_LINES.search(line)]


def program_messages(text):
    """The program's own diagnostics with a Warning, Critical or Fatal prefix."""
    return [line for line in without_toolkit_lines(text) if line.startswith(("Warning:", "Critical:", "Fatal:"))]


def sanitizer_reports(text):
    """Each sanitizer or runtime-error report in the text, as its lines
    up to its SUMMARY or the next report (at most 60)."""
    lines = text.splitlines()
    reports = []
    i = 0
    while i < len(lines):
        if SANITIZER_REPORTS.search(lines[i]):
            end = i + 1
            while (end < len(lines) and end - i < 60 and not lines[end - 1].startswith("SUMMARY:")
                   and not SANITIZER_REPORTS.search(lines[end]) and not lines[end].startswith(PROGRAM_LINE)):
                end += 1
            reports.append(lines[i:end])
            i = end
        else:
            i += 1
    return reports


def check_stderr(program):
    """The results, as (ok, what), of the program's stderr: free of
    warnings but the toolkit's known ones, and of sanitizer reports, each
    shown where found."""
    text = program.stderr()
    status = program.proc.returncode if program.proc else None
    if status not in (0, None):
        print("   the program's stderr ends:" + "".join("\n    " + line for line in text.splitlines()[-40:]))
    bad = program_messages(text)
    reports = sanitizer_reports(text)
    return [(not bad, "the program's stderr is free of warnings" + "".join("\n    " + b for b in bad[:10])),
            (not reports, f"and of sanitizer reports ({len(reports)})"
             + "".join("\n    " + line for report in reports[:3] for line in report))]
