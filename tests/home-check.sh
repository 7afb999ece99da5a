#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Runs ctest, with the arguments given, with HOME and the user's runtime
# folder at empty folders of its own (and the XDG folders left to follow
# HOME), and fails, listing them, if any file appears there: a test run
# writes nothing outside the build folder and its own scratch folders. Its
# status is ctest's otherwise.
#   home-check.sh CTEST-ARGS...
set -eu
watch=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-home-check.XXXXXX")
mkdir -m 700 "$watch/home" "$watch/run"
rc=0
env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME \
    HOME="$watch/home" XDG_RUNTIME_DIR="$watch/run" ctest "$@" || rc=$?
left=$(find "$watch/home" "$watch/run" -mindepth 1 | sort)
if [ -n "$left" ]; then
    echo "home-check: the tests wrote into the user's home or runtime folder (kept in $watch):"
    echo "$left" | sed "s|^$watch/|    |"
    exit 1
fi
rm -rf "$watch"
echo "home-check: nothing written into the user's home or runtime folder"
exit "$rc"
