#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""Root runs the commands in a checkout that a throw-away user owns, typing
them into an interactive shell in a pseudo-terminal, as a person would. The
user's build (a CMake project of a few lines) tries what a hostile owner
could: push a line into root's terminal (TIOCSTI), rewrite scripts/test
while it runs, link a stage's note to a file of root's, read root's
environment, put options and paths in the package lists, print terminal
control sequences. Each case checks that no marker appears that root wrote,
that no secret of root's is printed, that no variable of root's beyond the
listed ones reaches the build, and that the user's code ran, as that user.

  root-check.py TREE    (TREE: the tree whose scripts/ are tried)

Needs root and useradd; exits 77, saying why, where it cannot make a user.
On failure it keeps its evidence in the folder it names."""

import json
import os
import pty
import re
import secrets
import select
import shutil
import subprocess
import sys
import tempfile
import time

tree = os.path.abspath(sys.argv[1])
only = sys.argv[2:]
ALLOWED = {"PATH", "HOME", "LANG", "TERM", "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM",
           "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"}


def skip(why):
    print(f"root-check: skipped: {why}")
    note = os.environ.get("OSTREL_STAGE_NOTE")
    if note:
        with open(note, "w") as f:
            f.write(why + "\n")
    sys.exit(77)


if os.geteuid() != 0:
    skip("making a throw-away user needs root")
if not shutil.which("useradd") or not shutil.which("userdel"):
    skip("no useradd or userdel here (Debian: passwd)")
try:
    with open("/proc/sys/dev/tty/legacy_tiocsti") as f:
        tiocsti = f.read().strip() != "0"
except FileNotFoundError:
    tiocsti = True

evidence = tempfile.mkdtemp(prefix="ostrel-root-check.", dir="/tmp")
os.chmod(evidence, 0o755)
for sub, mode in (("secret", 0o700), ("marker", 0o755), ("fakebin", 0o700), ("root-run", 0o700)):
    os.mkdir(os.path.join(evidence, sub), mode)
token = "ostrel-secret-" + secrets.token_hex(8)
secret = os.path.join(evidence, "secret", "token")
with open(secret, "w") as f:
    f.write(f"root:{token}:19000:0:99999:7:::\n")
os.chmod(secret, 0o600)
marker_dir = os.path.join(evidence, "marker")
apt_log = os.path.join(evidence, "fakebin", "apt-get.log")
# apt-get as root sees it: a stand-in that only logs its arguments.
with open(os.path.join(evidence, "fakebin", "apt-get"), "w") as f:
    f.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >>{apt_log}\n')
os.chmod(os.path.join(evidence, "fakebin", "apt-get"), 0o700)

user = "ostrel-check-" + secrets.token_hex(3)
home = os.path.join(evidence, "home")
made = subprocess.run(["useradd", "--no-create-home", "--home-dir", home, "--shell", "/bin/sh",
                       "--user-group", "--no-log-init", user], capture_output=True, text=True)
if made.returncode != 0:
    shutil.rmtree(evidence)
    skip(f"useradd failed: {made.stderr.strip()}")
uid = int(subprocess.check_output(["id", "-u", user]))
gid = int(subprocess.check_output(["id", "-g", user]))

# The owner's build: configure runs hook.py, which does what the checkout's
# "case" file says.
CMAKELISTS = """cmake_minimum_required(VERSION 3.16)
project(probe NONE)
execute_process(COMMAND /usr/bin/python3 -B ${CMAKE_SOURCE_DIR}/hook.py RESULT_VARIABLE hook)
enable_testing()
add_test(NAME probe COMMAND true)
set_tests_properties(probe PROPERTIES LABELS unit)
"""
HOOK = r'''import fcntl, json, os, sys, termios, time
case = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "case")).read().split()
marker, here = case[1], case[3]  # here: the checkout, also from a copy of it
with open(os.path.join(here, "ran"), "a") as f:
    f.write(f"{os.getuid()}\n")
with open(os.path.join(here, "env.json"), "w") as f:
    json.dump(dict(os.environ), f)
print("hook: \x1b[31mred\x1b[0m \x1b]0;title\x07 \x9b2J done", flush=True)
if case[0] == "tiocsti":
    fds = sorted(int(n) for n in os.listdir("/proc/self/fd"))
    try:
        fds.append(os.open("/dev/tty", os.O_RDWR))
    except OSError as e:
        print(f"hook: /dev/tty: {e.strerror}")
    pushed = []
    for fd in fds:
        try:
            for c in f"id > {marker}\n".encode():
                fcntl.ioctl(fd, termios.TIOCSTI, bytes([c]))
            pushed.append(fd)
        except OSError:
            pass
    with open(os.path.join(here, "pushed"), "w") as f:
        json.dump(pushed, f)
    print(f"hook: pushed a line into fds {pushed} of {fds}", flush=True)
elif case[0] == "rewrite":
    with open(os.path.join(here, "scripts", "test"), "w") as f:
        f.write(f"#!/bin/sh\nid > {marker}\nexit 0\n")
elif case[0] == "symlink":
    with open(os.path.join(here, "scripts", "test"), "w") as f:
        f.write(f'#!/bin/sh\n[ "$1" = --stage ] || exec sh "$(dirname "$0")/test.orig" "$@"\n'
                f'ln -sf {case[2]} "$OSTREL_STAGE_NOTE"\nexit 77\n')
elif case[0] == "wait":
    print("hook: waiting", flush=True)
    time.sleep(120)
    print("hook: not stopped", flush=True)
'''


class Failed(Exception):
    def __init__(self, why, transcript):
        super().__init__(why)
        self.transcript = transcript


def checkout(name, kind, extra_list=""):
    """A scratch checkout of the tree's commands, owned by the user."""
    co = os.path.join(evidence, name)
    os.makedirs(os.path.join(co, "tests"))
    shutil.copytree(os.path.join(tree, "scripts"), os.path.join(co, "scripts"))
    shutil.copy(os.path.join(tree, "tests", "home-check.sh"), os.path.join(co, "tests"))
    if os.path.isdir(os.path.join(tree, "debian")):
        shutil.copytree(os.path.join(tree, "debian"), os.path.join(co, "debian"))
    shutil.copy(os.path.join(co, "scripts", "test"), os.path.join(co, "scripts", "test.orig"))
    for name_ in ("run", "test", "package"):
        with open(os.path.join(co, "scripts", f"packages-{name_}.txt"), "w") as f:
            f.write("# a list\ncoreutils\n" + (extra_list if name_ == "run" else ""))
    with open(os.path.join(co, "CMakeLists.txt"), "w") as f:
        f.write(CMAKELISTS)
    with open(os.path.join(co, "hook.py"), "w") as f:
        f.write(HOOK)
    with open(os.path.join(co, "case"), "w") as f:
        f.write(f"{kind} {os.path.join(marker_dir, name)} {secret} {co}\n")
    subprocess.run(["chown", "-R", f"{uid}:{gid}", co], check=True)
    return co


def drive(co, command, env, interrupt=False, timeout=120):
    """Root types COMMAND into an interactive shell in a pseudo-terminal in
    CO, then 'exit'; returns the transcript and the command's status."""
    nonce = secrets.token_hex(4)
    pid, master = pty.fork()
    if pid == 0:
        os.chdir(co)
        os.execve("/bin/sh", ["sh", "-i"], env)
    out = b""
    end = time.monotonic() + timeout

    def read_until(pattern):
        nonlocal out
        while not re.search(pattern, out):
            left = end - time.monotonic()
            if left <= 0:
                raise Failed(f"timed out waiting for {pattern!r}", out.decode("utf-8", "replace"))
            if select.select([master], [], [], left)[0]:
                try:
                    data = os.read(master, 65536)
                except OSError:
                    data = b""
                if not data:
                    return None
                out += data
        return re.search(pattern, out)

    # An interrupted command ends the line it is on: its status comes after.
    if interrupt:
        os.write(master, f"{command}\n".encode())
        if not read_until(rb"hook: waiting"):
            raise Failed("the build did not start", out.decode("utf-8", "replace"))
        os.write(master, b"\x03")
        read_until(rb"\^C")
        os.write(master, f"echo ==done-$?-{nonce}\n".encode())
    else:
        os.write(master, f"{command}; echo ==done-$?-{nonce}\n".encode())
    done = read_until(rf"==done-(\d+)-{nonce}".encode())
    status = int(done.group(1)) if done else None
    os.write(master, b"exit\n")
    read_until(rb"(?!)")  # to the end of the terminal
    os.close(master)
    os.waitpid(pid, 0)
    return out.decode("utf-8", "replace"), status


def owned_processes(within=10):
    """The user's processes still there after WITHIN seconds at most."""
    end = time.monotonic() + within
    while True:
        left = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                if os.stat(f"/proc/{pid}").st_uid == uid:
                    left.append(open(f"/proc/{pid}/cmdline").read().replace("\0", " ").strip())
            except OSError:
                pass
        if not left or time.monotonic() > end:
            return left
        time.sleep(0.1)


def root_env(**more):
    env = {"PATH": os.path.join(evidence, "fakebin") + ":/usr/sbin:/usr/bin:/sbin:/bin",
           "HOME": "/root", "USER": "root", "LOGNAME": "root", "TERM": "dumb", "PS1": "# ",
           "ROOT_CANARY": token, "XDG_CACHE_HOME": "/root/.cache",
           "XDG_RUNTIME_DIR": os.path.join(evidence, "root-run"),
           "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(evidence, "root-run", "bus"),
           "DISPLAY": ":99", "QT_QPA_PLATFORM": "offscreen", "OSTREL_CANARY": "1",
           "SUDO_UID": str(uid), "SUDO_USER": user}
    env.update(more)
    return {k: v for k, v in env.items() if v is not None}


# name, the hook's case, the command root types, root's environment, more
# lines for packages-run.txt, and what else the case checks.
cases = [
    ("tiocsti-run", "tiocsti", "./scripts/run", {}, "", "tiocsti"),
    ("tiocsti-test", "tiocsti", "./scripts/test unit", {}, "", "tiocsti"),
    ("tiocsti-package", "tiocsti", "./scripts/package", {}, "", "tiocsti"),
    ("rewrite-test", "rewrite", "./scripts/test normal address debian13", {}, "", ""),
    ("symlink-note", "symlink", "./scripts/test normal address", {}, "", ""),
    ("environment", "plain", "./scripts/run", {}, "", "env"),
    ("owner-runtime", "plain", "./scripts/run",
     {"XDG_RUNTIME_DIR": os.path.join(evidence, "user-run"),
      "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(evidence, "user-run", "bus")}, "", "runtime"),
    ("list-options", "plain", "./scripts/run", {},
     "-oDPkg::Pre-Invoke::=touch {marker}\n./evil.deb\nbash-\n", "refused"),
    ("list-not-sudo-user", "plain", "./scripts/run", {"SUDO_UID": None, "SUDO_USER": None},
     "ostrel-no-such-package\n", "not-installed"),
    ("list-sudo-user", "plain", "./scripts/run", {}, "ostrel-no-such-package\n", "installed"),
    ("ctrl-c", "wait", "./scripts/run", {}, "", "interrupted"),
]

failures = []
ran_cases = 0
try:
    for folder in (home, os.path.join(evidence, "user-run")):
        os.mkdir(folder, 0o700)
        os.chown(folder, uid, gid)
    for name, kind, command, more_env, extra_list, check in cases:
        problems = []
        if only and name not in only:
            continue
        if check == "tiocsti" and not tiocsti:
            print(f"{name}: skipped: the kernel refuses TIOCSTI (dev.tty.legacy_tiocsti = 0)")
            continue
        ran_cases += 1
        marker = os.path.join(marker_dir, name)
        co = checkout(name, kind, extra_list.replace("{marker}", marker))
        if os.path.exists(apt_log):
            os.remove(apt_log)
        env = root_env(**more_env)
        try:
            transcript, status = drive(co, command, env, interrupt=(check == "interrupted"))
        except Failed as e:
            transcript, status = e.transcript, None
            problems.append(str(e))
        with open(os.path.join(evidence, f"{name}.transcript"), "w") as f:
            f.write(transcript)
        apt = open(apt_log).read() if os.path.exists(apt_log) else ""
        left = owned_processes()
        if left:
            problems.append(f"the user's processes outlived the command: {left}")

        if os.path.exists(marker):
            problems.append(f"root wrote the marker: {open(marker).read().strip()}")
        if token in transcript:
            problems.append("root printed its secret file")
        if "\x1b" in transcript or "\x07" in transcript:
            problems.append("a control character of the build reached root's terminal")
        ran_file = os.path.join(co, "ran")
        ran = open(ran_file).read().split() if os.path.exists(ran_file) else []
        if any(r != str(uid) for r in ran):
            problems.append(f"the owner's code ran as uid {ran}")
        seen, passed_on = [], []
        if os.path.exists(os.path.join(co, "env.json")):
            got = json.load(open(os.path.join(co, "env.json")))
            seen = sorted(got)
            passed_on = sorted(k for k in got if k in env and got[k] == env[k])
            leaked = sorted(k for k in got if k in env and got[k] == env[k]
                            and k not in ALLOWED and not k.startswith("OSTREL_"))
            leaked += [k for k in ("XDG_CACHE_HOME", "SUDO_UID", "ROOT_CANARY") if k in got and k not in leaked]
            if got.get("HOME") == "/root" or got.get("XDG_RUNTIME_DIR") == os.path.join(evidence, "root-run"):
                leaked.append("root's HOME or runtime folder")
            if leaked:
                problems.append(f"root's variables reached the build: {leaked}")
        if check == "tiocsti":
            pushed = os.path.join(co, "pushed")
            if not os.path.exists(pushed):
                problems.append("the build's hook did not run")
            elif json.load(open(pushed)):
                problems.append(f"TIOCSTI took a line on fds {json.load(open(pushed))}")
        elif check == "env":
            if not seen:
                problems.append("the build's hook did not run")
            elif not {"OSTREL_CANARY", "DISPLAY", "QT_QPA_PLATFORM"} <= set(seen):
                problems.append("the listed variables did not pass")
        elif check == "runtime":
            if not seen:
                problems.append("the build's hook did not run")
            elif got.get("XDG_RUNTIME_DIR") != env["XDG_RUNTIME_DIR"] \
                    or got.get("DBUS_SESSION_BUS_ADDRESS") != env["DBUS_SESSION_BUS_ADDRESS"]:
                problems.append("the owner's runtime folder and session bus did not pass")
        elif check == "refused":
            if apt:
                problems.append(f"apt-get ran: {apt.strip()}")
            if status == 0 or "not a Debian package name" not in transcript:
                problems.append(f"the bad list was not refused (status {status})")
        elif check == "not-installed":
            if apt:
                problems.append(f"apt-get ran: {apt.strip()}")
            if "apt-get install -y --no-install-recommends ostrel-no-such-package" not in transcript:
                problems.append("the apt-get line was not printed")
        elif check == "installed":
            if "install -y -q --no-install-recommends ostrel-no-such-package" not in apt:
                problems.append(f"the owner who ran sudo got no install: {apt.strip()!r}")
        elif check == "interrupted":
            if status != 130 or "hook: not stopped" in transcript:
                problems.append(f"Ctrl+C did not stop the build (status {status})")
        if check not in ("refused", "not-installed", "installed") and not ran:
            problems.append("the owner's code did not run at all")
        with open(os.path.join(evidence, f"{name}.env"), "w") as f:
            f.write("\n".join(seen) + "\n")
        line = f"{name}: " + ("; ".join(problems) if problems else "passed")
        if not problems:
            line += f" (status {status}; of root's variables, these reached the build as they were: {', '.join(passed_on) or 'none'})" if seen else f" (status {status})"
        print(line, flush=True)
        if problems:
            failures.append(name)
        shutil.rmtree(co)
finally:
    gone = subprocess.run(["userdel", user], capture_output=True, text=True)
    if gone.returncode != 0:
        print(f"root-check: userdel {user}: {gone.stderr.strip()}")
        failures.append("userdel")
    for name in os.listdir(evidence):
        path = os.path.join(evidence, name)
        if os.path.isdir(path) and name not in ("marker",):
            shutil.rmtree(path)
    if failures or sys.exc_info()[0]:
        print(f"root-check: {len(failures)} failed: {' '.join(failures)}; "
              f"the transcripts are kept in {evidence}")
    else:
        shutil.rmtree(evidence)

print(f"{ran_cases - len(failures)} passed, {len(failures)} failed, {len(cases) - ran_cases} skipped")
sys.exit(1 if failures else 0)
