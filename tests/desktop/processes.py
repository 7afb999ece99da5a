# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""Processes a run starts and ends, its scratch folder and private
environment, and the program under test."""
import os
import shutil
import signal
import subprocess
import tempfile

from .checks import wait_for
from .windows import activate, window_of


def stop(proc, grace=10):
    """Ends a process this run started: asked first, then made to."""
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def leftovers(home):
    """What still runs with this run's private home, which only this run's
    own processes have, as (pid, name)."""
    mark = f"HOME={home}".encode() + b"\0"
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if mark not in f.read() or int(pid) == os.getpid():
                    continue
            with open(f"/proc/{pid}/comm") as f:
                found.append((int(pid), f.read().strip()))
        except OSError:
            pass
    return found


def end_leftovers(home, grace=10):
    """Gives this run's processes time to end with their parents, then ends
    those left; what had to be ended."""
    if wait_for(lambda: not leftovers(home), grace) is not None:
        return []
    left = leftovers(home)
    for pid, _ in left:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    return left


class Scratch:
    """A folder for one run: removed when the run passes, kept and named
    when it fails, so that its logs can be read."""

    def __init__(self, prefix):
        self.path = tempfile.mkdtemp(prefix=prefix)

    def __call__(self, *parts):
        return os.path.join(self.path, *parts)

    def finish(self, failed):
        if failed:
            print(f"   evidence kept in {self.path}", flush=True)
        else:
            shutil.rmtree(self.path, ignore_errors=True)


class Program:
    """The program under test, started in `work` (which holds content/),
    its stderr in work/stderr."""

    def __init__(self, binary, work, env):
        self.binary, self.work, self.env = binary, work, env
        self.err_path = os.path.join(work, "stderr")
        self.proc = None
        self.xid = None

    def start(self, window_timeout=60):
        """Starts it and activates its window; False when none appeared."""
        with open(self.err_path, "ab") as err:
            self.proc = subprocess.Popen([self.binary], cwd=self.work, env=self.env,
                                         stdout=subprocess.DEVNULL, stderr=err)
        try:
            self.xid = window_of(self.proc.pid, window_timeout)
        except RuntimeError:
            self.xid = None
            return False
        activate(self.xid)
        return True

    @property
    def pid(self):
        return self.proc.pid

    def running(self):
        return self.proc is not None and self.proc.poll() is None

    def wait(self, timeout):
        """The exit status within the timeout, else None."""
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        stop(self.proc)

    def stderr(self):
        try:
            with open(self.err_path, "rb") as f:
                return f.read().decode(errors="replace")
        except FileNotFoundError:
            return ""


def private_env(work, base=None):
    """An environment whose home, XDG folders and runtime folder are inside
    `work`, with settings in memory: nothing outside is read or written."""
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "run")
    os.makedirs(home, exist_ok=True)
    os.makedirs(runtime, 0o700, exist_ok=True)
    env = dict(base if base is not None else os.environ)
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_STATE_HOME=os.path.join(home, ".local", "state"), GSETTINGS_BACKEND="memory")
    for name in ("SPEECHD_ADDRESS", "SPEECHD_SOCKET", "AT_SPI_BUS_ADDRESS"):
        env.pop(name, None)
    return env
