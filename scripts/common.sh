# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Shared by the commands in scripts/: install what is missing, then build.
root=$(cd "$(dirname "$0")/.." && pwd)
command_name=$(basename "$0")

# say_safe: stdin with every byte that is not printable ASCII shown as '?'.
say_safe() { LC_ALL=C tr -c '[:print:]\n' '?'; }

# check_path WHAT PATH: stops, with one line, at a path that the build cannot
# take: CMake and the toolkit's code generation fail on a control character,
# '"', '#', ';', '\' or bytes that are not UTF-8.
check_path() {
    why=""
    case "$2" in
        *[\"\#\;\\]*) why="holds one of \" # ; \\" ;;
        *) if [ "$(printf '%s' "$2" | LC_ALL=C tr -d -c '\000-\037\177' | wc -c)" -ne 0 ]; then
               why="holds a control character"
           elif ! printf '%s' "$2" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1; then
               why="is not UTF-8"
           fi ;;
    esac
    [ -z "$why" ] && return 0
    printf '%s: %s %s, which the build cannot take; move it or rename it\n' \
        "$command_name" "$1" "$(printf '%s' "$2" | say_safe | tr '\n' '?') $why" >&2
    exit 2
}
check_path "the checkout's path" "$root"

# The build folder: OSTREL_BUILD_DIR, else build/ in the checkout, else (a
# checkout this user cannot write to) one of this checkout's own in the cache.
if [ -n "${OSTREL_BUILD_DIR:-}" ]; then
    build_dir=$OSTREL_BUILD_DIR
elif [ -w "$root" ]; then
    build_dir="$root/build"
else
    build_dir="${XDG_CACHE_HOME:-$HOME/.cache}/ostrel-build/$(printf '%s' "$root" | sha256sum | cut -c 1-12)"
fi
check_path "the build folder" "$build_dir"
# What running needs, what packaging adds to the Build-Depends, and what
# testing and benchmarks add.
run_packages="$root/scripts/packages-run.txt"
package_packages="$root/scripts/packages-package.txt"
test_packages="$root/scripts/packages-test.txt"
# Qt 6.8's tools and program warn under a locale that is not UTF-8.
if [ -z "${LANG:-}" ] && [ -z "${LC_ALL:-}" ]; then
    export LANG=C.UTF-8
fi

# The checkout's owner. Root running a command in another user's checkout
# runs none of that user's code as root, and lends it no terminal: it
# installs packages (only when that user ran sudo), then hands the command
# over to that user (hand_over) and reads nothing of the checkout again.
owner=$(stat -c %u "$root")
if [ "$(id -u)" -eq 0 ] && [ "$owner" -ne 0 ]; then
    drop_root=yes
    owner_group=$(stat -c %g "$root")
else
    drop_root=""
fi

# read_checkout FILE: the file, at most 1 MiB of it. Root reads another
# user's file as that user, so that a link to a file of root's shows nothing.
read_checkout() {
    if [ -n "$drop_root" ]; then
        env -i PATH=/usr/bin:/bin setpriv --reuid="$owner" --regid="$owner_group" --clear-groups -- \
            setsid -w head -c 1048576 -- "$1" </dev/null 2>/dev/null 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-
    else
        head -c 1048576 -- "$1"
    fi
}

# package_words FILE...: the words of package lists, one a line ('#' starts
# a comment); stops at a word that is not a Debian package name, or that
# apt-get would read as something else (a trailing '-' asks it to remove).
package_words() {
    for list; do
        words=$(read_checkout "$list") || { echo "$command_name: cannot read $list" >&2; exit 1; }
        words=$(printf '%s\n' "$words" | sed 's/#.*//' | tr -s ' \t\r' '\n\n\n' | sed '/^$/d')
        check_words "$list" "$words" || exit 1
    done
}

# check_words WHERE WORDS: prints WORDS, or stops at the first bad one.
check_words() {
    bad=$(printf '%s\n' "$2" | LC_ALL=C grep -v -x -E '[a-z0-9][a-z0-9+.-]*[a-z0-9+.]' | sed '/^$/d' | head -n 1)
    if [ -n "$bad" ]; then
        printf '%s: %s holds "%s", which is not a Debian package name; nothing is installed\n' \
            "$command_name" "$1" "$(printf '%s' "$bad" | cut -c 1-80 | say_safe)" >&2
        exit 1
    fi
    printf '%s\n' "$2" | sed '/^$/d'
}

# build_depends: the packages that the Build-Depends of debian/control name
# (the first of each set of alternatives, without versions or profiles).
build_depends() {
    words=$(read_checkout "$root/debian/control") || { echo "$command_name: cannot read debian/control" >&2; exit 1; }
    words=$(printf '%s\n' "$words" | awk '
        /^#/ { next }
        /^$/ { if (seen) exit; next }
        /^[^ \t]/ { seen = 1; field = tolower($0) ~ /^build-depends(-arch)?:/; if (field) { sub(/^[^:]*:/, ""); print } ; next }
        field { print }' | tr '\n' ' ' | tr ',' '\n' | sed -e 's/|.*//' -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' \
        -e 's/<[^>]*>//g' -e 's/:[a-z]*//' -e 's/[[:space:]]//g')
    check_words "the Build-Depends of debian/control" "$words"
}

# ensure_packages [--build-depends] LIST...: the Debian packages that the
# lists name (and the Build-Depends), installed in one round. A user who is
# not root is told the line to run. Root installs them in its own checkout,
# and in another user's only when that user ran sudo (SUDO_UID); else it
# says the line and installs nothing.
ensure_packages() {
    wanted=""
    if [ "${1:-}" = --build-depends ]; then
        shift
        wanted=$(build_depends) || exit 1
    fi
    listed=$(package_words "$@") || exit 1
    wanted=$(printf '%s\n%s\n' "$wanted" "$listed" | sed '/^$/d' | sort -u)
    # Installed: each installed package by its name and by what it provides.
    missing=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}, ${Provides}\n' 2>/dev/null \
        | awk -v wanted="$wanted" '
            $1 == "ii" { sub(/^[^ ]+ +/, ""); gsub(/\([^)]*\)/, ""); gsub(/ /, ""); n = split($0, p, ","); for (i = 1; i <= n; i++) have[p[i]] = 1 }
            END { n = split(wanted, w, "\n"); for (i = 1; i <= n; i++) if (w[i] != "" && !(w[i] in have)) printf "%s ", w[i] }')
    missing=${missing% }
    [ -n "$missing" ] || return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends $missing" >&2
        exit 1
    fi
    if [ -n "$drop_root" ] && [ "${SUDO_UID:-}" != "$owner" ]; then
        echo "Missing packages. Root installs what another user's checkout lists only when that user runs the command with sudo; install them with:" >&2
        echo "  apt-get update && apt-get install -y --no-install-recommends $missing" >&2
        exit 1
    fi
    echo "Installing: $missing"
    apt-get update -q
    # shellcheck disable=SC2086 # the names are checked words
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# become_owner ARGS...: when root runs this command in another user's
# checkout, hands it over to that user (hand_over) with the same arguments;
# root does nothing more after that.
become_owner() {
    [ -z "$drop_root" ] || hand_over "$0" "$@"
}

# hand_over COMMAND ARGS...: runs COMMAND as the checkout's owner, in a new
# session with no terminal: its input is /dev/null and its output a pipe,
# which root copies with every control character but newline and tab shown
# as '?'; root forwards SIGINT, SIGTERM and SIGHUP to it, and ends as it
# ends. The owner gets a clean environment: PATH, HOME, USER, LOGNAME, LANG,
# TERM, the display (DISPLAY, WAYLAND_DISPLAY, XAUTHORITY, and the toolkit's
# QT_QPA_PLATFORM, which names the kind of display), the runtime folder
# and the session bus in it when that folder is the owner's, and the OSTREL_
# variables. The whole of this is read before the owner's code runs: the
# program is Python from the system, isolated (-I), read from this function.
hand_over() {
    exec /usr/bin/python3 -I - "$owner" "$owner_group" "$@" <<'EOF'
import codecs, os, pwd, re, select, signal, stat, subprocess, sys

uid, group, command = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]
try:
    entry = pwd.getpwuid(uid)
    name, home, group = entry.pw_name, entry.pw_dir, entry.pw_gid
    groups = os.getgrouplist(name, group)
except KeyError:
    name, home, groups = str(uid), "/nonexistent", []

given = os.environ
env = {"PATH": "/usr/local/bin:/usr/bin:/bin", "HOME": home, "USER": name, "LOGNAME": name}
for key in ("LANG", "TERM", "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM"):
    if key in given:
        env[key] = given[key]
for key in given:
    if re.fullmatch(r"OSTREL_[A-Z0-9_]+", key):
        env[key] = given[key]
runtime = given.get("XDG_RUNTIME_DIR", "")
try:
    info = os.lstat(runtime) if runtime.startswith("/") else None
except OSError:
    info = None
if info and stat.S_ISDIR(info.st_mode) and info.st_uid == uid:
    env["XDG_RUNTIME_DIR"] = runtime
    bus = given.get("DBUS_SESSION_BUS_ADDRESS", "")
    if bus.startswith("unix:path=" + runtime.rstrip("/") + "/") and ".." not in bus:
        env["DBUS_SESSION_BUS_ADDRESS"] = bus

child = None

def forward(signum, frame):
    if child is not None:
        try:
            os.killpg(child.pid, signum)
        except OSError:
            pass

for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
    signal.signal(signum, forward)

reader, writer = os.pipe()
child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=writer, stderr=writer,
                         close_fds=True, start_new_session=True, env=env,
                         user=uid, group=group, extra_groups=groups)
os.close(writer)
os.set_blocking(reader, False)
done = os.pidfd_open(child.pid)
decoder = codecs.getincrementaldecoder("utf-8")("replace")
# Controls, and the marks that reorder text as it is shown (bidirectional
# overrides and isolates), so that nothing the owner wrote can dress up
# what root reads.
controls = {c: "?" for c in [*range(0, 9), *range(11, 32), 127, *range(0x80, 0xa0),
                             0x061c, 0x200e, 0x200f, *range(0x202a, 0x202f), *range(0x2066, 0x206a)]}
out = sys.stdout.buffer if sys.stdout else None

def copy(data, final=False):
    global out
    text = decoder.decode(data, final).translate(controls)
    if out and text:
        try:
            out.write(text.encode("utf-8"))
            out.flush()
        except OSError:
            out = None

def drain():
    while True:
        try:
            data = os.read(reader, 65536)
        except BlockingIOError:
            return True
        if not data:
            return False
        copy(data)

# Until the pipe's end, or the command's end and what it had written by then.
while True:
    ready = select.select([reader, done], [], [])[0]
    if reader in ready and not drain():
        break
    if done in ready:
        drain()
        break
copy(b"", True)
status = child.wait()
if status < 0:
    signal.signal(-status, signal.SIG_DFL)
    os.kill(os.getpid(), -status)
sys.exit(status)
EOF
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

# hold FD FILE: holds the lock file FILE on descriptor FD (7 or 8) until the
# command ends or closes FD; a second command that holds it waits. The lock is
# a file beside the folder it guards, so that moving the folder away lets no
# second command in while the first still writes to its path.
hold() {
    eval "exec $1>>\"\$2\"" || { echo "$command_name: cannot make the lock file $2" >&2; exit 1; }
    flock -n "$1" || { echo "== waiting for another command that holds $2"; flock "$1"; }
}

# build DIR [CMAKE_ARGS...]: configures and builds in DIR, which this
# command then holds until it ends (descriptor 8, DIR.lock): a second command
# with the same build folder waits for it.
build() {
    dir=$1
    shift
    while [ "${dir%/}" != "$dir" ] && [ "$dir" != / ]; do dir=${dir%/}; done
    mkdir -p "$dir"
    hold 8 "$dir.lock"
    cmake -S "$root" -B "$dir" "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}
