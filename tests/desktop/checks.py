# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""Checks and their results, and waiting for a condition."""
import time


class Checks:
    """The results of one run's checks: each printed as it is made, and
    counted; `failed` tells whether any failed."""

    def __init__(self):
        self.passed = 0
        self.failures = []

    def check(self, ok, what):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if ok:
            self.passed += 1
        else:
            self.failures.append(what)
        return bool(ok)

    def record(self, results):
        """Checks each (ok, what) of a list of results."""
        for ok, what in results:
            self.check(ok, what)

    @property
    def failed(self):
        return bool(self.failures)

    def summary(self):
        """The closing line; the exit status for sys.exit."""
        print(f"{self.passed} passed, {len(self.failures)} failed", flush=True)
        return 1 if self.failures else 0


def wait_for(predicate, timeout=10.0, step=0.1):
    """The predicate's first true value within the timeout, else None. An
    exception counts as not yet: the thing asked about may still be coming."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = predicate()
        except Exception:
            value = None
        if value:
            return value
        if time.monotonic() >= end:
            return None
        time.sleep(step)
