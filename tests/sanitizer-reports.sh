#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Fails, printing them, when a program's standard error (the file given)
# holds an AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer or
# ThreadSanitizer report; the same words as sanitizerReports() in
# tests/ostrelprocess.cpp look for.
#   sanitizer-reports.sh STDERR-FILE
set -eu
first=$(grep -n -m 1 -E '^(==[0-9]+==ERROR: (AddressSanitizer|LeakSanitizer)|WARNING: ThreadSanitizer|ThreadSanitizer: |.*: runtime error: )' "$1" | cut -d: -f1) || true
[ -z "$first" ] && exit 0
echo "a sanitizer reports, in the program's standard error:"
tail -n "+$first" "$1"
exit 1
