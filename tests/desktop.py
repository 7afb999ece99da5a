#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""What the desktop clients share: checks and their summary, waiting for a
condition, keys through xdotool, a process's window and CPU time, the
program started and stopped, its stderr judged, a scratch folder that is
kept on failure, the AT-SPI tree, and a screen reader (Orca) of the test's
own that leaves every other Orca alone.

As a command:
    desktop.py window PID       prints the X window of a process, once shown
    desktop.py key NAME...      types the keys as the tests do (see key)
    desktop.py orca ARGS...     runs Orca as the tests do (see Orca below)
"""
import contextlib
import datetime
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

# Checks ------------------------------------------------------------------

passed = 0
failures = []


def check(ok, what):
    global passed
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if ok:
        passed += 1
    else:
        failures.append(what)
    return bool(ok)


def summary():
    """The closing line; the exit status for sys.exit."""
    print(f"{passed} passed, {len(failures)} failed", flush=True)
    return 1 if failures else 0


def wait_for(predicate, timeout=10.0, step=0.1):
    """The predicate's first true value within the timeout, else None. An
    exception counts as not yet: the thing asked about may still be coming."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = predicate()
        except Exception:
            value = None
        if value:
            return value
        if time.monotonic() >= end:
            return None
        time.sleep(step)


# Keys, windows, CPU ------------------------------------------------------

_x11 = None


def _keycode(name):
    """The key that gives the keysym on the display's keymap, as a keycode
    for xdotool. Given a keysym, xdotool presses the modifiers of the first
    entry of the key type's map that leads to its level: newer keymaps
    (Debian testing's) map Alt to the first level of F1-F12 and of the
    keypad's operators, so F11 came as Alt+F11."""
    global _x11
    import ctypes
    if _x11 is None:
        lib = ctypes.cdll.LoadLibrary("libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XStringToKeysym.restype = ctypes.c_ulong
        lib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        _x11 = (lib, lib.XOpenDisplay(None))
    lib, display = _x11
    symbol = lib.XStringToKeysym(name.encode())
    code = lib.XKeysymToKeycode(display, symbol) if display and symbol else 0
    # xdotool reads a one-digit number as that digit's keysym.
    return str(code) if code >= 10 else name


def _typed(name):
    """A key name with its modifiers (shift+Tab), the key itself as its
    keycode."""
    *modifiers, last = name.split("+")
    return "+".join(modifiers + [_keycode(last)])


@contextlib.contextmanager
def key_held(name):
    """The key pressed for the length of the block, then released."""
    subprocess.run(["xdotool", "keydown", _typed(name)], check=True)
    try:
        yield
    finally:
        subprocess.run(["xdotool", "keyup", _typed(name)], check=True)


def key(*names, held=None, delay=None):
    """Types the keys, with `held` (a modifier such as Insert) held down
    over all of them and `delay` ms between them, as xdotool does."""
    args = ["xdotool", "key"] + (["--delay", str(delay)] if delay is not None else [])
    with key_held(held) if held else contextlib.nullcontext():
        subprocess.run(args + [_typed(n) for n in names], check=True)


def window_of(pid, timeout=20):
    """The X window that the process shows, once it is mapped."""
    end = time.monotonic() + timeout
    while True:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                             capture_output=True, text=True).stdout.split()
        if out:
            return out[-1]
        if time.monotonic() >= end:
            raise RuntimeError(f"no window for process {pid}")
        time.sleep(0.1)


def activate(xid):
    subprocess.run(["xdotool", "windowactivate", "--sync", xid], capture_output=True)


def window_state(xid):
    """The window's state as its window manager keeps it: "Normal" or
    "Iconic", with " fullscreen" added when it fills the screen."""
    out = subprocess.run(["xprop", "-id", xid, "WM_STATE", "_NET_WM_STATE"],
                         capture_output=True, text=True).stdout
    m = re.search(r"window state: (\w+)", out)
    return (m.group(1) if m else "unknown") + (" fullscreen" if "_NET_WM_STATE_FULLSCREEN" in out else "")


def restore(xid):
    """Maps a minimised window again and gives it the focus, as a task
    switcher does."""
    subprocess.run(["xdotool", "windowmap", "--sync", xid], capture_output=True)
    activate(xid)


def cpu_seconds(pid):
    """User and system time of every thread of a process so far."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cpu_over(pids, seconds):
    """Each process's share of one core over the next `seconds`."""
    before = [cpu_seconds(p) for p in pids]
    time.sleep(seconds)
    return [(cpu_seconds(p) - b) / seconds for p, b in zip(pids, before)]


# Processes ---------------------------------------------------------------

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

    def finish(self):
        if failures:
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


# The program's stderr ----------------------------------------------------

# The toolkit's AT-SPI bridge speaking of its own gaps: nothing the program
# does wrong or can mend. Each with why it appears.
TOOLKIT_BRIDGE_MESSAGES = [
    (r'^Warning: Subscription string not handled: "Window:Destroy:"',
     "Qt 6.8's bridge has no window-destroyed event for Orca 48 to subscribe to"),
    (r'^Warning: AtSpiAdaptor::valueInterface does not implement "GetText" ',
     "Orca 48 asks a slider's value interface for text, which Qt 6.8's bridge does not offer"),
    (r'^Warning: AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress"',
     "Qt 6.11's bridge lacks the application method that AT-SPI clients ask for first"),
    (r'^Warning: QSpiApplication::keyEventError +"org\.freedesktop\.DBus\.Error\.NoReply"',
     "Qt 6.4 to 6.8 hand every key to the screen reader and give up on its answer after 100 ms, "
     "then deliver the key themselves; a loaded machine or a key at quit makes it late"),
    (r'^Warning: QSpiApplication::notifyKeyboardListenerCallback with no queued key called',
     "Qt 6.4's bridge, after such a give-up, has delivered every queued key and then gets the screen "
     "reader's late answer for one of them"),
]
_BRIDGE = [re.compile(pattern) for pattern, _ in TOOLKIT_BRIDGE_MESSAGES]

# How the sanitizers and the undefined-behaviour checks begin their reports.
_SANITIZER = re.compile(r"==\d+==ERROR: \w+Sanitizer|(WARNING|FATAL): ThreadSanitizer|\w+Sanitizer:DEADLYSIGNAL"
                        r"|Sanitizer CHECK failed|ThreadSanitizer: CHECK failed|runtime error:")
_PROGRAM_LINE = ("Debug:", "Info:", "Warning:", "Critical:", "Fatal:")


def program_messages(text):
    """The program's own diagnostics that are not the toolkit's known bridge
    messages: the lines with a Warning, Critical or Fatal prefix."""
    return [line for line in text.splitlines()
            if line.startswith(("Warning:", "Critical:", "Fatal:"))
            and not any(b.search(line) for b in _BRIDGE)]


def sanitizer_reports(text):
    """Each sanitizer or runtime-error report in the text, as its lines
    up to its SUMMARY or the next report (at most 60)."""
    lines = text.splitlines()
    reports = []
    i = 0
    while i < len(lines):
        if _SANITIZER.search(lines[i]):
            end = i + 1
            while (end < len(lines) and end - i < 60 and not lines[end - 1].startswith("SUMMARY:")
                   and not _SANITIZER.search(lines[end]) and not lines[end].startswith(_PROGRAM_LINE)):
                end += 1
            reports.append(lines[i:end])
            i = end
        else:
            i += 1
    return reports


def check_stderr(program):
    """Checks the program's stderr: free of warnings but the toolkit's
    known ones, and of sanitizer reports, each printed where found."""
    text = program.stderr()
    status = program.proc.returncode if program.proc else None
    if status not in (0, None):
        print("   the program's stderr ends:" + "".join("\n    " + line for line in text.splitlines()[-40:]))
    bad = program_messages(text)
    check(not bad, "the program's stderr is free of warnings" + "".join("\n    " + b for b in bad[:10]))
    reports = sanitizer_reports(text)
    check(not reports, f"and of sanitizer reports ({len(reports)})"
          + "".join("\n    " + line for report in reports[:3] for line in report))


# The AT-SPI tree ---------------------------------------------------------

def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role=None, name=None):
    for node in walk(root):
        if (role is None or node.getRole() == role) and (name is None or node.name == name):
            return node
    return None


def application(name, timeout=30):
    """The named application on the AT-SPI bus, once it is there."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    return wait_for(lambda: next((a for a in desktop if a is not None and a.name == name), None), timeout)


# Orca --------------------------------------------------------------------

# Orca and pyatspi are Debian's, for Debian's own Python.
PYTHON = "/usr/bin/python3"


def orca_version():
    """Orca's own version, as (major, minor)."""
    out = subprocess.run([PYTHON, "-c", "from orca import orca_platform; print(orca_platform.version)"],
                         capture_output=True, text=True, check=True).stdout.strip()
    return tuple(int(x) for x in re.findall(r"\d+", out)[:2])


# Orca up to 48 writes each utterance through its debug module's println or
# print_message at any debug level; a customisation in the preferences
# folder copies those lines to the speech log. Later Orcas write them only to
# the debug file, with a local time of day.
DEBUG_FILE_SPEECH = (49, 0)

_CUSTOMIZATION = """\
import time
from orca import debug
_path = {path!r}
def _copied(original):
    # Orca calls println(level) with no text too (a bare newline).
    def copy(level, *args, **kwargs):
        text = args[0] if args else kwargs.get("text", "")
        if isinstance(text, str) and text.startswith("SPEECH OUTPUT:"):
            with open(_path, "a", encoding="utf-8") as log:
                log.write(f"{{time.time():.3f}} {{text}}\\n")
        return original(level, *args, **kwargs)
    return copy
for _name in ("println", "print_message"):
    if hasattr(debug, _name):
        setattr(debug, _name, _copied(getattr(debug, _name)))
"""


class SpeechLog:
    """Orca's utterances as (epoch seconds, text), read from its speech log
    in either form, as the log grows."""

    EPOCH = re.compile(r"^([\d.]+) SPEECH OUTPUT: '(.*)$")
    CLOCK = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d+) - SPEECH OUTPUT: '(.*)$")

    def __init__(self, path, clock_times):
        self.path, self.clock_times = path, clock_times
        self.said = []
        self._offset = 0
        self._rest = b""

    @staticmethod
    def _text(rest):
        """The utterance, from what follows the opening quote: up to the
        closing quote, before the voice that some versions add after it
        (a list of voices for an utterance made of several)."""
        for m in re.finditer(r"'(\s*)(?=[{\[A-Z])", rest):
            tail = rest[m.end():]
            if tail.startswith(("{", "[")) and _balanced(tail) or re.match(r"ACSS\b", tail):
                return rest[:m.start()]
        return rest[:-1] if rest.endswith("'") else rest

    def _when(self, h, m, s, frac):
        now = datetime.datetime.now().astimezone()
        at = now.replace(hour=int(h), minute=int(m), second=int(s), microsecond=int(frac.ljust(6, "0")[:6]))
        if at > now + datetime.timedelta(minutes=10):
            at -= datetime.timedelta(days=1)
        return at.timestamp()

    def all(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self._offset)
                data = f.read()
        except FileNotFoundError:
            return self.said
        self._offset += len(data)
        data = self._rest + data
        lines = data.split(b"\n")
        self._rest = lines.pop()
        for raw in lines:
            line = raw.decode("utf-8", errors="replace")
            if self.clock_times:
                m = self.CLOCK.match(line)
                if m:
                    self.said.append((self._when(*m.group(1, 2, 3, 4)), self._text(m.group(5))))
            else:
                m = self.EPOCH.match(line)
                if m:
                    self.said.append((float(m.group(1)), self._text(m.group(2))))
        return self.said

    def since(self, t):
        return [text for at, text in self.all() if at >= t]

    def last_time(self):
        said = self.all()
        return said[-1][0] if said else 0.0

    def wait_for(self, t, pattern, timeout=30.0):
        """Whether Orca says something matching the pattern, after t, within
        the timeout."""
        return wait_for(lambda: any(re.search(pattern, s) for s in self.since(t)), timeout) is not None

    def settle(self, t, quiet=1.5, timeout=30.0):
        """What Orca said since t, once it has said nothing new for `quiet`
        seconds (or the timeout has passed)."""
        end = time.monotonic() + timeout
        count, last = -1, time.monotonic()
        while time.monotonic() < end:
            n = len(self.since(t))
            if n != count:
                count, last = n, time.monotonic()
            elif time.monotonic() - last >= quiet:
                break
            time.sleep(0.1)
        return self.since(t)

    def heard(self, t, pattern, timeout=30.0, quiet=1.2):
        """What Orca said since t, once it has said something that matches
        and then paused."""
        self.wait_for(t, pattern, timeout)
        return self.settle(t, quiet=quiet, timeout=timeout)


def _balanced(text):
    """Whether the text is one bracket-balanced expression, as a voice or a
    list of them is, or the start of one that goes on in the lines below, as
    Orca 51 writes it."""
    depth = 0
    for i, c in enumerate(text):
        depth += {"{": 1, "[": 1, "}": -1, "]": -1}.get(c, 0)
        if depth == 0:
            return text[i + 1:].strip() == ""
    return True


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


class Orca:
    """Debian's Orca for one test: its own speech server, preferences,
    home and speech log in `work`, on the test's D-Bus session and X display.

    It is started through this file's `orca` command, which runs Orca's own
    start script as a module without the parts that reach other Orcas: no
    --replace (which kills every process of this user named orca), no
    refusal when another Orca runs, and no renaming of its process to
    "orca", so that another Orca's --replace cannot end this one either.
    It ends only the processes it started."""

    def __init__(self, work, env):
        self.work, self.env = work, env
        self.version = orca_version()
        self.prefs = os.path.join(env["XDG_DATA_HOME"], "orca")
        self.speech_path = os.path.join(work, "speech.log")
        self.debug_path = os.path.join(work, "orca-debug.log")
        self.log_path = os.path.join(work, "orca.log")
        self.speechd_log = os.path.join(work, "speechd")
        self.clock_times = self.version >= DEBUG_FILE_SPEECH
        self.speech = SpeechLog(self.debug_path if self.clock_times else self.speech_path, self.clock_times)
        self.proc = None
        self.speechd = None

    def _configure(self):
        home = self.env["HOME"]
        config = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(config, exist_ok=True)
        os.makedirs(self.prefs, exist_ok=True)
        os.makedirs(self.speechd_log, exist_ok=True)
        # Speech goes nowhere, but through the whole chain.
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "libao"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\n'
                    'DefaultLanguage "en"\n')
        if not self.clock_times:
            with open(os.path.join(self.prefs, "orca-customizations.py"), "w") as f:
                f.write(_CUSTOMIZATION.format(path=self.speech_path))

    def start(self, timeout=90):
        """Starts the speech server and Orca; True once Orca has spoken."""
        self._configure()
        sock = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        # The speech server in the foreground, as this run's child, so that
        # it is ended by its id; Orca finds it on the private socket. Should
        # this run be killed before it can end it, the server ends itself a
        # minute after its last client has gone.
        with open(os.path.join(self.speechd_log, "stderr"), "wb") as err:
            self.speechd = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "60",
                                             "--log-dir", self.speechd_log, "--socket-path", sock],
                                            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                            stderr=err)
        if not wait_for(lambda: _listening(sock), 60):
            print(f"   speech-dispatcher did not open {sock}")
        args = [PYTHON, os.path.abspath(__file__), "orca"]
        # Orca's full debug log costs it time on every event: wanted for its
        # speech by later Orcas, and by hand (OSTREL_ORCA_DEBUG=1) to follow
        # a failure.
        if self.clock_times or os.environ.get("OSTREL_ORCA_DEBUG") == "1":
            args += ["--debug-file", self.debug_path]
        with open(self.log_path, "wb") as log:
            self.proc = subprocess.Popen(args, env=self.env, stdin=subprocess.DEVNULL, stdout=log,
                                         stderr=subprocess.STDOUT)
        return self.speech.wait_for(0, r"Screen reader on", timeout)

    @property
    def pid(self):
        return self.proc.pid

    def stop(self):
        stop(self.proc)
        stop(self.speechd)


def _listening(path):
    s = socket.socket(socket.AF_UNIX)
    try:
        s.connect(path)
        return True
    except OSError:
        return False
    finally:
        s.close()


def _run_orca(args):
    """Orca's start script, run as a module, without what reaches other
    Orcas (see Orca); the rest, options included, is Orca's own."""
    import importlib.machinery
    import importlib.util
    script = shutil.which("orca") or "/usr/bin/orca"
    loader = importlib.machinery.SourceFileLoader("orca_start", script)
    spec = importlib.util.spec_from_loader("orca_start", loader)
    start = importlib.util.module_from_spec(spec)
    loader.exec_module(start)
    neutral = {"otherOrcas": lambda: [], "other_orcas": lambda: [],
               "setProcessName": lambda name: False, "set_process_name": lambda name: False}
    found = [name for name in neutral if hasattr(start, name)]
    if len(found) != 2 or not hasattr(start, "main"):
        sys.exit(f"desktop.py: {script} is not the start script this knows ({found})")
    for name in found:
        setattr(start, name, neutral[name])
    if "--replace" in args or "-r" in args:
        sys.exit("desktop.py: no --replace here")
    sys.argv = [script] + args
    sys.exit(start.main())


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "window":
        print(window_of(int(sys.argv[2])))
    elif len(sys.argv) >= 3 and sys.argv[1] == "key":
        key(*sys.argv[2:])
    elif len(sys.argv) >= 2 and sys.argv[1] == "orca":
        _run_orca(sys.argv[2:])
    else:
        sys.exit(__doc__)
