#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Prints a program's standard error (the file given) without the lines that
# the toolkit adds of its own accord (tests/toolkit-lines.txt), so that the
# program's own can be compared exactly.
#   program-lines.sh STDERR-FILE
set -eu
patterns="$(dirname "$0")/toolkit-lines.txt"
[ -s "$patterns" ] || { echo "program-lines.sh: cannot read $patterns" >&2; exit 2; }
grep -v -e '^#' -e '^$' "$patterns" | { grep -v -E -f - "$1" || true; }
