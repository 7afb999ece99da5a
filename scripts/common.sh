# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Shared by the commands in scripts/: install what is missing, then build.
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="${OSTREL_BUILD_DIR:-$root/build}"
# What running needs, and what testing, benchmarks and packaging add.
run_packages="$root/scripts/packages-run.txt"
test_packages="$root/scripts/packages-test.txt"

# ensure_packages LIST...: the Debian packages named in the lists.
ensure_packages() {
    missing=""
    for pkg in $(cat "$@" | grep -v -e '^#' -e '^$'); do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || missing="$missing $pkg"
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends$missing" >&2
        exit 1
    fi
    echo "Installing:$missing"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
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

# build DIR [CMAKE_ARGS...]
build() {
    dir=$1
    shift
    cmake -S "$root" -B "$dir" "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}
