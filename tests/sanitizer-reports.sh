#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Fails, printing them, when a program's standard error (the file given)
# holds a sanitizer's report: from the first line that an expression of
# tests/sanitizers/reports.txt finds on.
#   sanitizer-reports.sh STDERR-FILE
set -eu
patterns="$(dirname "$0")/sanitizers/reports.txt"
[ -s "$patterns" ] || { echo "sanitizer-reports.sh: cannot read $patterns" >&2; exit 2; }
first=$(grep -v -e '^#' -e '^$' "$patterns" | grep -n -m 1 -E -f - "$1" | cut -d: -f1) || true
[ -z "$first" ] && exit 0
echo "a sanitizer reports, in the program's standard error:"
tail -n "+$first" "$1"
exit 1
