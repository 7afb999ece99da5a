#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# The shared part of the commands in scripts/ (common.sh), in scratch
# checkouts: run by a user who is not root, a missing package stops the
# command with the exact line to run, and a word in a list that is not a
# package name stops it before apt-get sees it; a checkout path that the
# build cannot take is refused; the build lock holds its path; a checkout
# that user cannot write to builds in the user's cache; and root in another
# user's checkout goes on as that user, so that what it makes there is the
# user's (tests/root-check.py tries that in full).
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

# A list word that apt-get would take for an option, a file or a removal
# stops the command before apt-get or dpkg-query sees it.
for word in -oAPT::Get::Assume-Yes=1 ./local.deb coreutils- 'a*'; do
    printf 'coreutils\n%s\n' "$word" >"$co/scripts/list.txt"
    rc=0
    as_user "$co/scripts/probe" >"$scratch/out" 2>"$scratch/err" || rc=$?
    [ "$rc" -eq 1 ] && grep -qF "holds \"$word\", which is not a Debian package name" "$scratch/err" \
        || { echo "the list word $word: status $rc"; cat "$scratch/out" "$scratch/err"; exit 1; }
done

# A checkout path that the build cannot take is refused with one line.
for name in 'a;b' 'a"b' 'a\b' 'a#b' "$(printf 'a\377b')" "$(printf 'a\tb')" "$(printf 'a\nb')"; do
    bad="$scratch/$name"
    cp -r "$co" "$bad"
    rc=0
    as_user "$bad/scripts/owner" >"$scratch/out" 2>"$scratch/err" || rc=$?
    [ "$rc" -eq 2 ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q "which the build cannot take" "$scratch/err" \
        && [ ! -s "$scratch/out" ] || { echo "the checkout path $name: status $rc"; cat "$scratch/out" "$scratch/err"; exit 1; }
    rm -rf "$bad"
done

# The build lock holds the path: with the build folder moved away and made
# anew while one command builds, a second one with the same folder waits.
lock="$scratch/lock"
mkdir -p "$lock/scripts"
cp "$root/scripts/common.sh" "$lock/scripts/"
printf '#!/bin/sh\nset -e\n. "$(dirname "$0")/common.sh"\nbuild "$root/build"\necho built\n' >"$lock/scripts/build"
printf 'cmake_minimum_required(VERSION 3.16)\nproject(probe NONE)\nfile(TOUCH ${CMAKE_SOURCE_DIR}/building)\nexecute_process(COMMAND sh -c "while [ ! -e go ]; do sleep 0.05; done" WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})\n' \
    >"$lock/CMakeLists.txt"
chmod -R a+rwX "$lock"
as_user sh "$lock/scripts/build" >"$scratch/first" 2>&1 &
first=$!
until [ -e "$lock/building" ] || ! kill -0 "$first" 2>/dev/null; do sleep 0.05; done
mv "$lock/build" "$lock/build.gone"
mkdir "$lock/build"
chmod a+rwx "$lock/build"
rm -f "$lock/building"
as_user sh "$lock/scripts/build" >"$scratch/second" 2>&1 &
second=$!
until grep -q '^== waiting' "$scratch/second" || [ -e "$lock/building" ] || ! kill -0 "$second" 2>/dev/null; do sleep 0.05; done
touch "$lock/go"
wait "$first" || { echo "the first build failed:"; cat "$scratch/first"; exit 1; }
wait "$second" || { echo "the second build failed:"; cat "$scratch/second"; exit 1; }
grep -q '^== waiting for another command' "$scratch/second" \
    || { echo "a second build did not wait for the first, whose folder was moved away:"; cat "$scratch/second"; exit 1; }

if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$co"
    out=$("$co/scripts/owner" a 'b c')
    [ "$out" = "65534 $co/build a b c" ] || { echo "root in nobody's checkout ran as: $out"; exit 1; }
    [ "$(stat -c %u "$co/made")" = 65534 ] || { echo "root left a file of its own in nobody's checkout"; exit 1; }
    echo "scripts check passed (root in another user's checkout went on as that user)"
else
    echo "scripts check passed (the part of root in another user's checkout needs root)"
fi
