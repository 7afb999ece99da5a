# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""What the checks take from the scene and the toolkit rather than restate:
the scene's timings, read from content/models/Timing.qml, and the Qt
version, as the toolkit itself gives it."""
import os
import re
import subprocess

TIMING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "models", "Timing.qml")
_PROPERTY = re.compile(r"^\s*readonly property (?:int|real) (\w+):\s*([0-9.]+)\s*$", re.M)


def timing(path=TIMING):
    """Every timing of the scene by name: {"readingMs": 2000, ...}."""
    with open(path, encoding="utf-8") as f:
        found = {name: float(value) for name, value in _PROPERTY.findall(f.read())}
    if not found:
        raise RuntimeError(f"no timings in {path}")
    return found


def seconds(name, path=TIMING):
    """A timing in seconds, by its name in Timing.qml (in ms)."""
    return timing(path)[name] / 1000


def qt_version():
    """The Qt version as (major, minor), from `qtpaths6 --qt-query`."""
    out = subprocess.run(["qtpaths6", "--qt-query", "QT_VERSION"], capture_output=True, text=True,
                         check=True).stdout.strip()
    major, minor = out.split(".")[:2]
    return int(major), int(minor)
