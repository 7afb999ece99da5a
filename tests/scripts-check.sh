#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# The package check of the commands in scripts/: run as a user who is not
# root, a missing package stops the command with the exact line to run.
set -eu
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/scripts"
cp "$root/scripts/common.sh" "$scratch/scripts/"
printf '# a list\ncoreutils\nostrel-no-such-package\n' >"$scratch/scripts/list.txt"
printf '#!/bin/sh\n. "$(dirname "$0")/common.sh"\nensure_packages "$root/scripts/list.txt"\necho installed\n' \
    >"$scratch/scripts/probe"
chmod -R a+rX "$scratch"
chmod a+x "$scratch/scripts/probe"

# As root, the probe runs as nobody; a user who is not root runs it as is.
as_user=""
[ "$(id -u)" -ne 0 ] || as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
rc=0
$as_user "$scratch/scripts/probe" >"$scratch/out" 2>"$scratch/err" || rc=$?
[ "$rc" -eq 1 ] || { echo "exit status $rc"; cat "$scratch/out" "$scratch/err"; exit 1; }
grep -qx '  sudo apt-get update && sudo apt-get install -y --no-install-recommends ostrel-no-such-package' "$scratch/err" \
    || { echo "unexpected advice:"; cat "$scratch/err"; exit 1; }
[ ! -s "$scratch/out" ] || { echo "went on:"; cat "$scratch/out"; exit 1; }
echo "scripts check passed"
