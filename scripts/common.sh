# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Shared by the commands in scripts/: install what is missing, then build.
root=$(cd "$(dirname "$0")/.." && pwd)
# The build folder: OSTREL_BUILD_DIR, else build/ in the checkout, else (a
# checkout this user cannot write to) one of this checkout's own in the cache.
if [ -n "${OSTREL_BUILD_DIR:-}" ]; then
    build_dir=$OSTREL_BUILD_DIR
elif [ -w "$root" ]; then
    build_dir="$root/build"
else
    build_dir="${XDG_CACHE_HOME:-$HOME/.cache}/ostrel-build/$(printf '%s' "$root" | sha256sum | cut -c 1-12)"
fi
# What running needs, what packaging adds to the Build-Depends, and what
# testing and benchmarks add.
run_packages="$root/scripts/packages-run.txt"
package_packages="$root/scripts/packages-package.txt"
test_packages="$root/scripts/packages-test.txt"
# Qt 6.8's tools and program warn under a locale that is not UTF-8.
if [ -z "${LANG:-}" ] && [ -z "${LC_ALL:-}" ]; then
    export LANG=C.UTF-8
fi

# install_packages install|build-dep WHAT...: as root, installs; else prints
# the line to run and stops.
install_packages() {
    verb=$1
    shift
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get $verb -y --no-install-recommends $*" >&2
        exit 1
    fi
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get "$verb" -y -q --no-install-recommends "$@"
}

# ensure_packages LIST...: the Debian packages named in the lists.
ensure_packages() {
    missing=""
    for pkg in $(cat "$@" | grep -v -e '^#' -e '^$'); do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || missing="$missing $pkg"
    done
    [ -z "$missing" ] && return 0
    [ "$(id -u)" -ne 0 ] || echo "Installing:$missing"
    install_packages install $missing
}

# ensure_build_depends: the Build-Depends of debian/control, as dpkg-dev
# reads them (dpkg-dev is in packages-package.txt).
ensure_build_depends() {
    dpkg-checkbuilddeps "$root/debian/control" 2>/dev/null && return 0
    [ "$(id -u)" -ne 0 ] || echo "Installing the Build-Depends of debian/control"
    install_packages build-dep "$root/"
}

# The checkout's owner. Root running a command in another user's checkout
# installs packages as root, and builds and runs as that user, so that no
# file of root's is left in the checkout.
owner=$(stat -c %u "$root")
if [ "$(id -u)" -eq 0 ] && [ "$owner" -ne 0 ]; then
    drop_root=yes
else
    drop_root=""
fi

# as_owner COMMAND...: runs COMMAND as the checkout's owner when root runs
# this command in another user's checkout, else as it is, with HOME and the
# user's names those of the owner.
as_owner() {
    [ -n "$drop_root" ] || { "$@"; return; }
    entry=$(getent passwd "$owner" || true)
    name=$(echo "$entry" | cut -d: -f1)
    group=$(echo "$entry" | cut -d: -f4)
    home=$(echo "$entry" | cut -d: -f6)
    [ -n "$group" ] || group=$(stat -c %g "$root")
    [ -n "$home" ] || home=/nonexistent
    groups=--clear-groups
    [ -z "$name" ] || groups=--init-groups
    # Root's runtime folder and session bus are not the owner's to use.
    runtime=${XDG_RUNTIME_DIR:-}
    if [ -n "$runtime" ] && [ "$(stat -c %u "$runtime" 2>/dev/null)" != "$owner" ]; then
        unset XDG_RUNTIME_DIR
        case "${DBUS_SESSION_BUS_ADDRESS:-}" in *"$runtime"*) unset DBUS_SESSION_BUS_ADDRESS ;; esac
    fi
    HOME=$home USER=${name:-$owner} LOGNAME=${name:-$owner} \
        setpriv --reuid="$owner" --regid="$group" "$groups" -- "$@"
}

# become_owner ARGS...: when root runs this command in another user's
# checkout, runs the command again as that user, with the same arguments.
become_owner() {
    [ -z "$drop_root" ] || { as_owner "$0" "$@"; exit; }
}

# copy_tree DEST: what the repository holds, as a clone would: no build
# trees, no local leftovers (the files git tracks or would track).
copy_tree() {
    mkdir -p "$1"
    if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$root" ls-files -z --cached --others --exclude-standard | (cd "$root" && xargs -0 cp --parents -t "$1")
    else
        tar -C "$root" --exclude='./build*' --exclude='./.git' -cf - . | tar -C "$1" -xf -
    fi
}

# build DIR [CMAKE_ARGS...]: configures and builds in DIR, which this
# command then holds until it ends (file descriptor 8): a second command
# with the same build folder waits for it.
build() {
    dir=$1
    shift
    mkdir -p "$dir"
    exec 8<"$dir"
    flock -n 8 || { echo "== waiting for another command that uses $dir"; flock 8; }
    cmake -S "$root" -B "$dir" "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}
