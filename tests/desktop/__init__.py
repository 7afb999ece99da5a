# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""What the desktop clients share, one module per concern: checks and
their results (checks), keys through xdotool (keys), a process's window
(windows) and CPU time (cpu), the processes a run starts, its scratch folder
and the program under test (processes), its stderr judged (stderr), the
AT-SPI tree (atspi), and a screen reader of the test's own (screenreader).

As a command (python3 -B tests/desktop ...; -B, as Python 3.13 would
otherwise write the command's bytecode into the source tree):
    window PID       prints the X window of a process, once shown
    key NAME...      types the keys as the tests do (see keys.key)
    wait-shown RE    waits until the program shows an accessible whose
                     name matches (see atspi.wait_shown)
    orca ARGS...     runs Orca as the tests do (see screenreader.Orca)
"""
from .atspi import application, find, wait_shown, walk  # noqa: F401
from .checks import Checks, wait_for  # noqa: F401
from .cpu import cpu_over, cpu_seconds  # noqa: F401
from .keys import key, key_held  # noqa: F401
from .screenreader import DEBUG_FILE_SPEECH, PYTHON, Orca, SpeechLog, orca_version  # noqa: F401
from .scene import qt_version, seconds, timing  # noqa: F401
from .processes import Program, Scratch, end_leftovers, leftovers, private_env, stop  # noqa: F401
from .stderr import check_stderr, program_messages, sanitizer_reports, without_toolkit_lines  # noqa: F401
from .windows import activate, restore, window_of, window_state  # noqa: F401
