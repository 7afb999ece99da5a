# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""The package's commands (see __init__): python3 -B tests/desktop COMMAND ..."""
import os
import sys

sys.dont_write_bytecode = True
# The package, not its folder: Orca's own modules are found by their names.
here = os.path.dirname(os.path.abspath(__file__))
sys.path = [os.path.dirname(here)] + [p for p in sys.path if os.path.abspath(p or ".") != here]
import desktop  # noqa: E402
from desktop import screenreader  # noqa: E402

if len(sys.argv) == 3 and sys.argv[1] == "window":
    print(desktop.window_of(int(sys.argv[2])))
elif len(sys.argv) >= 3 and sys.argv[1] == "key":
    desktop.key(*sys.argv[2:])
elif len(sys.argv) == 3 and sys.argv[1] == "wait-shown":
    sys.exit(0 if desktop.wait_shown(sys.argv[2]) else f"nothing shown is named {sys.argv[2]!r}")
elif len(sys.argv) >= 2 and sys.argv[1] == "orca":
    screenreader.run_orca(sys.argv[2:])
else:
    sys.exit(desktop.__doc__)
