#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""What a blind user hears: Debian's Orca reading the real program in a real
window, with speech through speech-dispatcher and espeak-ng to libao's null
driver, and every utterance taken from Orca's own speech log. Keys go in as a
user types them; each step checks what Orca said after it. Run inside an X
session and a private D-Bus session, where Orca starts its own AT-SPI bus:
    with-x11.sh dbus-run-session -- /usr/bin/python3 orca-check.py OSTREL CONTENT_DIR QT_VERSION
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

failures = []

# The toolkit's AT-SPI bridge about its own gaps, nothing the program can mend
# or does wrong: Qt 6.8's answers to what Orca 48 asks and the bridge does not
# implement; and Qt 6.4's, which hands every key to the screen reader and
# waits for its answer, about the answer to a key that comes as the program
# quits on Q, lost when the bus connection closes.
TOOLKIT_AT_SPI_GAPS = re.compile(r'^Warning: (Subscription string not handled: "Window:Destroy:"'
                                 r'|AtSpiAdaptor::valueInterface does not implement "GetText" '
                                 r'|QSpiApplication::keyEventError +"org\.freedesktop\.DBus\.Error\.NoReply")')


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


class SpeechLog:
    """Orca's utterances, each with the time it was spoken."""

    def __init__(self, path):
        self.path = path

    def all(self):
        try:
            lines = open(self.path, encoding="utf-8", errors="replace").read().splitlines()
        except FileNotFoundError:
            return []
        said = []
        for line in lines:
            m = re.match(r"([\d.]+) SPEECH OUTPUT: '(.*)'(?: \{.*\})?$", line)
            if m:
                said.append((float(m.group(1)), m.group(2)))
        return said

    def since(self, t):
        return [text for at, text in self.all() if at >= t]

    def wait_for(self, t, pattern, timeout=10.0):
        end = time.time() + timeout
        while time.time() < end:
            if any(re.search(pattern, text) for text in self.since(t)):
                return True
            time.sleep(0.1)
        return False

    def heard(self, t, pattern, timeout=10.0):
        """What Orca said since t, once it has said something that matches
        and then paused: a focus change is spoken at once, and a meter that
        keeps the focus speaks again only after 2 s."""
        self.wait_for(t, pattern, timeout)
        return self.settle(t, quiet=1.2)

    def settle(self, t, quiet=1.5, timeout=10.0):
        """Waits until Orca has said nothing new for `quiet` seconds."""
        end = time.time() + timeout
        count = -1
        last = time.time()
        while time.time() < end:
            n = len(self.since(t))
            if n != count:
                count, last = n, time.time()
            elif time.time() - last >= quiet:
                break
            time.sleep(0.1)
        return self.since(t)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cpu_over(pids, seconds):
    before = [cpu_seconds(p) for p in pids]
    time.sleep(seconds)
    return [(cpu_seconds(p) - b) / seconds for p, b in zip(pids, before)]


def start_program(binary, work, env):
    err = open(os.path.join(work, "stderr"), "ab")
    proc = subprocess.Popen([binary], cwd=work, env=env, stdout=subprocess.DEVNULL, stderr=err)
    xid = None
    end = time.time() + 20
    while time.time() < end and not xid:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)],
                             capture_output=True, text=True).stdout.split()
        xid = out[-1] if out else None
        time.sleep(0.1)
    if xid:
        subprocess.run(["xdotool", "windowactivate", "--sync", xid], check=False)
    return proc, xid


def stop(proc):
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def kill_with_home(home):
    mark = f"HOME={home}".encode() + b"\0"
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if mark in f.read() and int(pid) != os.getpid():
                    os.kill(int(pid), signal.SIGTERM)
        except (OSError, ProcessLookupError):
            pass


def main():
    binary, content, qt_version = sys.argv[1], sys.argv[2], sys.argv[3]
    announces = tuple(int(x) for x in qt_version.split(".")[:2]) >= (6, 8)
    work = tempfile.mkdtemp(prefix="ostrel-orca-")
    shutil.copytree(content, os.path.join(work, "content"))
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "run")
    prefs = os.path.join(work, "orca")
    for d in (home, prefs, os.path.join(home, ".config", "speech-dispatcher")):
        os.makedirs(d)
    os.mkdir(runtime, 0o700)
    # Speech goes nowhere, but through the whole chain.
    with open(os.path.join(home, ".libao"), "w") as f:
        f.write("default_driver=null\n")
    with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "w") as f:
        f.write('AudioOutputMethod "libao"\n'
                'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                'DefaultModule espeak-ng\n'
                'DefaultLanguage "en"\n')
    log_path = os.path.join(work, "speech.log")
    # Orca 43 (Debian 12) logs each utterance to the Python logger "speech";
    # Orca 48 (Debian 13) only to its debug facility, through print_message.
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
        f.write("import logging, time\n"
                "from orca import debug\n"
                f"_path = {log_path!r}\n"
                "_handler = logging.FileHandler(_path)\n"
                "_handler.setFormatter(logging.Formatter('%(created).3f %(message)s'))\n"
                "logging.getLogger('speech').addHandler(_handler)\n"
                "if hasattr(debug, 'print_message'):\n"
                "    _print_message = debug.print_message\n"
                "    def _logged(level, text, *args, **kwargs):\n"
                "        if isinstance(text, str) and text.startswith('SPEECH OUTPUT:'):\n"
                "            with open(_path, 'a') as log:\n"
                "                log.write(f'{time.time():.3f} {text}\\n')\n"
                "        return _print_message(level, text, *args, **kwargs)\n"
                "    debug.print_message = _logged\n")
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
               GSETTINGS_BACKEND="memory")
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    speech = SpeechLog(log_path)
    orca = None
    proc = None
    try:
        # The program alone, for its CPU without a screen reader.
        proc, xid = start_program(binary, work, env)
        if not check(xid is not None, "the program opens a window"):
            return
        time.sleep(2)
        key("3")
        alone = cpu_over([proc.pid], 10)[0]
        key("q")
        proc.wait(10)

        orca = subprocess.Popen(["orca", "--replace", "-u", prefs], env=env, stdout=subprocess.DEVNULL,
                                stderr=open(os.path.join(work, "orca.err"), "wb"), start_new_session=True)
        if not check(speech.wait_for(0, r"Screen reader on", 60), "Orca starts and speaks"):
            return
        speech.settle(0)

        # Start: the program's name and the keys, first.
        t = time.time()
        proc, xid = start_program(binary, work, env)
        said = speech.settle(t, quiet=2.0, timeout=20)
        print("   start:", said)
        check(bool(said) and said[0].startswith("Ostrel"), f"the first words name the program ({said[:1]})")
        check(any("Tab or the digits 0 to 9 read a meter" in s and "Q quits" in s for s in said[:3]),
              "and a short key summary follows")

        t = time.time()
        key("3")
        said = speech.heard(t, r"^Meter 3 slider")
        print("   3:", said)
        check(any(s.startswith("Meter 3 slider") for s in said), "3: Orca reads Meter 3 as a slider with its value")
        check(any(re.match(r"Level \d+, peak \d+", s) for s in said), "and its level and peak")
        # Orca 48 speaks a value change that came just before the focus once
        # more after it; nothing beyond that.
        check(len(said) <= 4, f"and nothing more ({len(said)})")

        # Resting on a meter: at most one utterance every 2 s.
        t = time.time()
        both = cpu_over([proc.pid, orca.pid], 10)
        said = speech.since(t)
        print("   resting 10 s:", said)
        check(len(said) <= 6, f"resting 10 s on a meter, Orca says at most one thing every 2 s ({len(said)})")
        check(len(said) >= 2, f"and still follows the level ({len(said)})")
        print(f"   cpu, cores: ostrel alone {alone:.3f}; with Orca listening ostrel {both[0]:.3f}, "
              f"orca {both[1]:.3f}; ratio {both[0] / alone if alone else float('nan'):.2f}")

        t = time.time()
        key("space")
        said = speech.settle(t, quiet=2.0)
        print("   space:", said)
        if announces:
            check("Display frozen" in said, "Space: Orca announces \"Display frozen\"")
        check(len(said) <= 3, f"Space: no flood ({len(said)})")

        t = time.time()
        key("4")
        said = speech.heard(t, r"^Meter 4 slider")
        print("   4, frozen:", said)
        check(any(s.startswith("Meter 4 slider") for s in said), "4 while frozen: Meter 4 is read")
        check(any(s.startswith("Level ") and s.endswith("frozen.") for s in said), "and its description says frozen")
        time.sleep(3)
        check(len(speech.since(t)) == len(said), "frozen, the meter says nothing more")

        t = time.time()
        key("s")
        said = speech.heard(t, r"^Meter 4: mean")
        print("   s:", said)
        row = r"Meter 4: mean \d+\.\d, minimum \d+, maximum \d+, \d+ hundreds?"
        check(any(re.match(row, s) for s in said), "S: the focus is on Meter 4's row, read as one sentence")
        check(not any(re.search(r"mean 0\.0, minimum 0, maximum 0", s) for s in said),
              "opened while frozen, the figures are the frozen ones, not zeros")
        if announces:
            check("Statistics" in said, "and Orca announces \"Statistics\"")

        t = time.time()
        key("Down")
        said = speech.heard(t, r"^Meter 5: mean")
        print("   down:", said)
        check(any(re.match(row.replace("Meter 4", "Meter 5"), s) for s in said), "Down: Meter 5's row")

        t = time.time()
        key("Escape")
        said = speech.heard(t, r"^Meter 4 slider")
        print("   escape:", said)
        check(proc.poll() is None, "Escape in the statistics does not quit")
        check(any(s.startswith("Meter 4 slider") for s in said), "and gives the focus back to Meter 4")

        t = time.time()
        key("Tab")
        said = speech.heard(t, r"^Meter 5 slider")
        print("   tab:", said)
        check(any(s.startswith("Meter 5 slider") for s in said), "Tab: Meter 5")
        check(len(said) <= 4, f"and nothing more ({len(said)})")

        t = time.time()
        key("space")
        said = speech.settle(t, quiet=2.0)
        print("   space, resumed:", said)
        if announces:
            check("Display running" in said, "Space again: Orca announces \"Display running\"")

        # The Freeze button: a toggle whose state Orca speaks.
        key("9")
        speech.heard(time.time(), r"^Meter 9 slider")
        t = time.time()
        key("Tab")
        said = speech.heard(t, r"^Freeze")
        print("   tab to freeze:", said)
        check(any(s.startswith("Freeze") for s in said) and any("not checked" in s for s in said),
              "Tab from Meter 9: \"Freeze\", a check box, not checked")
        t = time.time()
        key("space")
        said = speech.heard(t, r"checked")
        print("   space on freeze:", said)
        check(any(s == "checked" or s.endswith(" checked") for s in said), "Space on it: checked")

        key("q")
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            pass
        check(proc.returncode == 0, f"Q quits with status 0 ({proc.returncode})")
    finally:
        for p in (proc, orca):
            if p is not None:
                stop(p)
        # speech-dispatcher leaves Orca's process group when it daemonises:
        # whatever still runs with this private home goes too.
        kill_with_home(home)
        text = open(os.path.join(work, "stderr"), "rb").read().decode(errors="replace")
        if proc is not None and proc.returncode not in (0, None):
            print("   the program's stderr ends:" + "".join("\n    " + line for line in text.splitlines()[-40:]))
        bad = [line for line in text.splitlines() if line.startswith(("Warning:", "Critical:", "Fatal:"))
               and not TOOLKIT_AT_SPI_GAPS.search(line)]
        check(not bad, "the program's stderr is free of warnings" + "".join("\n    " + b for b in bad[:10]))
        shutil.rmtree(work, ignore_errors=True)


main()
print(f"{len(failures)} failed")
sys.exit(1 if failures else 0)
