# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""A screen reader (Orca) of the test's own, that leaves every other Orca
alone, and its speech log."""
import datetime
import os
import re
import shutil
import socket
import subprocess
import sys
import time

from .checks import wait_for
from .processes import stop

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




class Orca:
    """Debian's Orca for one test: its own speech server, preferences,
    home and speech log in `work`, on the test's D-Bus session and X display.

    It is started through the `orca` command of this package, which runs Orca's own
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
        args = [PYTHON, "-B", os.path.dirname(os.path.abspath(__file__)), "orca"]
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


def run_orca(args):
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
        sys.exit(f"desktop orca: {script} is not the start script this knows ({found})")
    for name in found:
        setattr(start, name, neutral[name])
    if "--replace" in args or "-r" in args:
        sys.exit("desktop orca: no --replace here")
    sys.argv = [script] + args
    sys.exit(start.main())
