#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# The shared part of the commands in scripts/ (common.sh), in scratch
# checkouts: run by a user who is not root, a missing package stops the
# command with the exact line to run; a checkout that user cannot write to
# builds in the user's cache; and root in another user's checkout goes on as
# that user, so that what it makes there is the user's.
set -eu
root=$1
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
co="$scratch/checkout"
mkdir -p "$co/scripts" "$scratch/home"
cp "$root/scripts/common.sh" "$co/scripts/"
printf '# a list\ncoreutils\nostrel-no-such-package\n' >"$co/scripts/list.txt"
printf '#!/bin/sh\n. "$(dirname "$0")/common.sh"\nensure_packages "$root/scripts/list.txt"\necho installed\n' \
    >"$co/scripts/probe"
printf '#!/bin/sh\nset -e\n. "$(dirname "$0")/common.sh"\nbecome_owner "$@"\necho "$(id -u) $build_dir $*"\ntouch "$root/made"\n' \
    >"$co/scripts/owner"
chmod -R a+rX "$scratch"
chmod a+x "$co/scripts/probe" "$co/scripts/owner"
chmod a+w "$scratch/home"

# as_user COMMAND...: as nobody when run as root, else as this user.
as_user() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
    else
        "$@"
    fi
}

rc=0
as_user "$co/scripts/probe" >"$scratch/out" 2>"$scratch/err" || rc=$?
[ "$rc" -eq 1 ] || { echo "exit status $rc"; cat "$scratch/out" "$scratch/err"; exit 1; }
grep -qx '  sudo apt-get update && sudo apt-get install -y --no-install-recommends ostrel-no-such-package' "$scratch/err" \
    || { echo "unexpected advice:"; cat "$scratch/err"; exit 1; }
[ ! -s "$scratch/out" ] || { echo "went on:"; cat "$scratch/out"; exit 1; }

# A checkout the user cannot write to: the build folder is in the cache.
chmod a-w "$co"
out=$(HOME="$scratch/home" XDG_CACHE_HOME="$scratch/home/cache" as_user sh "$co/scripts/owner" 2>&1 || true)
case "$out" in
    *" $scratch/home/cache/ostrel-build/"*) ;;
    *) echo "a read-only checkout builds in: $out"; exit 1 ;;
esac
chmod u+w "$co"

if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$co"
    out=$("$co/scripts/owner" a 'b c')
    [ "$out" = "65534 $co/build a b c" ] || { echo "root in nobody's checkout ran as: $out"; exit 1; }
    [ "$(stat -c %u "$co/made")" = 65534 ] || { echo "root left a file of its own in nobody's checkout"; exit 1; }
    echo "scripts check passed (root in another user's checkout went on as that user)"
else
    echo "scripts check passed (the part of root in another user's checkout needs root)"
fi
