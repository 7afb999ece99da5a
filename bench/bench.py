#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""Ostrel's benchmarks: whole-program CPU and memory against the stock qml
runtime, feed rate and emission-to-delivery latency, tick cost, the scene's
cost against ten plain bars and a static floor beside a second copy of
itself, threads and memory on each backend, the idle costs
and what they are made of, the GUI thread's frame time at 4K, start-up,
frames per second, and a memory soak. Runs inside an X session (scripts/bench starts one).
Every figure is a median over alternated runs; comparisons are ratios within
one run of this script."""

import argparse
import json
import math
import os
import platform
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tests"))
from desktop import cpu_seconds, window_of  # noqa: E402
QML = "/usr/lib/qt6/bin/qml"
RENDERED = re.compile(rb"rendered", re.I)
FRAME_MS = re.compile(rb"Frame rendered with '[^']*' renderloop in (\d+)ms")
FRAME_LOG = {"QT_LOGGING_RULES": "qt.scenegraph.time.renderloop=true"}


def ratio(a, b):
    """a / b, or None where it has no meaning: over a zero, as a run too short
    for the clock's resolution reads no CPU time at all, or a figure that did
    not come out."""
    return a / b if b and math.isfinite(a) and math.isfinite(b) else None


def shown(r, spec=".2f", unit=""):
    return "n/a" if r is None else f"{r:{spec}}{unit}"


def median(values):
    return statistics.median(values) if values else float("nan")


# The user's own backend choice must not leak into a configuration.
BACKEND_VARIABLES = ("QT_QUICK_BACKEND", "QSG_RHI_BACKEND")
SIZES = [(720, 440), (1920, 1080), (3840, 2160)]
STATES = ["running", "frozen", "minimised"]
# The same, and the statistics view open in place of the meters.
VIEWS = ["running", "statistics"]


class Subject:
    """One way of showing the scene: a command run from a folder, and the
    state its window is put in once it shows."""

    def __init__(self, name, argv, cwd, state="running"):
        self.name, self.argv, self.cwd, self.state = name, argv, cwd, state

    def start(self, env_extra, stderr=subprocess.DEVNULL, size=None, x=0):
        env = {k: v for k, v in os.environ.items() if k not in BACKEND_VARIABLES}
        env.update(env_extra)
        # The toolkit's own option sizes the first window, in both programs.
        geometry = ["-qwindowgeometry", f"{size[0]}x{size[1]}+{x}+0"] if size else []
        return subprocess.Popen(self.argv[:1] + geometry + self.argv[1:], cwd=self.cwd, env=env,
                                stdout=subprocess.DEVNULL, stderr=stderr)


def stop(proc):
    """Ends a subject and returns (cpu seconds, peak RSS in MiB)."""
    proc.send_signal(signal.SIGTERM)
    _, _, usage = os.wait4(proc.pid, 0)
    proc.returncode = 0
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0


def enter_state(win, state):
    """Puts a subject's window in `state`: frozen (space), minimised, or
    with the statistics view open (S); running leaves it as it is."""
    if state in ("frozen", "statistics"):
        subprocess.run(["xdotool", "windowactivate", "--sync", win], capture_output=True)
        subprocess.run(["xdotool", "key", "--window", win, "space" if state == "frozen" else "s"], check=True)
    elif state == "minimised":
        subprocess.run(["xdotool", "windowminimize", "--sync", win], check=True)


def cpu_and_memory(subject, env, seconds, size=None, state="running"):
    """CPU seconds over `seconds` in one state, once the window is up and
    settled, and the peak RSS of the whole run."""
    proc = subject.start(env, size=size)
    enter_state(window_of(proc.pid), state)
    time.sleep(1.0)
    before = cpu_seconds(proc.pid)
    time.sleep(seconds)
    used = cpu_seconds(proc.pid) - before
    _, rss = stop(proc)
    return used, rss


def threads_and_memory(subject, env, size):
    """Threads, RSS, the process's own peak RSS and address space (MiB) once
    the window is up and has drawn for a second; and the peak RSS of the
    run with its children (the backend probe's) included."""
    proc = subject.start(env, size=size)
    window_of(proc.pid)
    time.sleep(1.0)
    status = {}
    with open(f"/proc/{proc.pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            status[key] = value.split()
    _, tree = stop(proc)
    return (int(status["Threads"][0]), int(status["VmRSS"][0]) / 1024.0, int(status["VmHWM"][0]) / 1024.0,
            int(status["VmSize"][0]) / 1024.0, tree)


def startup_ms(subject, env):
    """Process start to the first frame the scene graph reports rendered."""
    t0 = time.monotonic()
    proc = subject.start({**env, **FRAME_LOG}, stderr=subprocess.PIPE)
    line = b""
    while not RENDERED.search(line):
        line = proc.stderr.readline()
        if not line and proc.poll() is not None:
            break
    elapsed = (time.monotonic() - t0) * 1000
    stop(proc)
    proc.stderr.close()
    return elapsed


def render_log(subject, env, seconds, size, pattern, first_frame_timeout=60):
    """What `pattern` finds in the render loop's log over `seconds`, after
    a second's warm-up that starts at the first frame: a busy machine may
    take seconds to show a 4K window, and that wait is not a frame."""
    proc = subject.start({**env, **FRAME_LOG}, stderr=subprocess.PIPE, size=size)
    os.set_blocking(proc.stderr.fileno(), False)
    found, tail = [], b""
    warm = end = None
    give_up = time.monotonic() + first_frame_timeout
    while end is None or time.monotonic() < end:
        time.sleep(0.05)
        now = time.monotonic()
        # Whole lines only; a line cut by the read waits for its rest.
        lines, _, tail = (tail + (proc.stderr.read() or b"")).rpartition(b"\n")
        if warm is None:
            if RENDERED.search(lines):
                warm, end = now + 1.0, now + 1.0 + seconds
            elif now >= give_up:
                break
        elif now >= warm:
            found += pattern.findall(lines)
    stop(proc)
    proc.stderr.close()
    return found


def frames_per_second(subject, env, seconds):
    return len(render_log(subject, env, seconds, None, RENDERED)) / seconds


def round_order(subjects, i):
    """Round i's order: rotated each round and reversed every other lap, so
    that no subject always goes first or sits in one slot."""
    k = i % len(subjects)
    order = subjects[k:] + subjects[:k]
    return order[::-1] if (i // len(subjects)) % 2 else order


def alternate(subjects, runs, measure):
    """Runs measure(subject) for every subject each round, in round_order."""
    results = {s.name: [] for s in subjects}
    for i in range(runs):
        for s in round_order(subjects, i):
            results[s.name].append(measure(s))
    return results


def side_by_side(subjects, runs, seconds, size):
    """CPU cores of every subject over the same `seconds`, all running at
    once in windows side by side, so that whatever else loads the machine
    loads them alike; the slots change each round. Returns
    {name: [cores per round]}."""
    results = {s.name: [] for s in subjects}
    for i in range(runs):
        procs = []
        for slot, subject in enumerate(round_order(subjects, i)):
            procs.append((subject, subject.start({}, size=size, x=slot * (size[0] + 8))))
        for subject, proc in procs:
            enter_state(window_of(proc.pid), subject.state)
        time.sleep(1.0)
        before = [cpu_seconds(p.pid) for _, p in procs]
        time.sleep(seconds)
        after = [cpu_seconds(p.pid) for _, p in procs]
        for (subject, proc), b, a in zip(procs, before, after):
            results[subject.name].append((a - b) / seconds)
            stop(proc)
    return results


def spread(values):
    return f"{min(values):.2f}–{max(values):.2f}" if values else "n/a"


def frame_times(subject, env, seconds, size):
    """The GUI thread's time per rendered frame, in whole milliseconds as
    the toolkit's render loop logs it, after a second's warm-up."""
    return [int(ms) for ms in render_log(subject, env, seconds, size, FRAME_MS)]


def percentile(values, p):
    if not values:
        return float("nan")
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


def least_squares(points):
    """Intercept and slope of the straight line through (x, y) points."""
    n = len(points)
    mx = sum(x for x, _ in points) / n
    my = sum(y for _, y in points) / n
    sxx = sum((x - mx) ** 2 for x, _ in points)
    slope = sum((x - mx) * (y - my) for x, y in points) / sxx if sxx else float("nan")
    return my - slope * mx, slope


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def soak(subject, env, minutes, every):
    proc = subject.start(env)
    samples = []
    t0 = time.monotonic()
    while time.monotonic() - t0 < minutes * 60:
        time.sleep(every)
        samples.append((time.monotonic() - t0, rss_mib(proc.pid)))
    stop(proc)
    return samples


def tick_figures(build, smoke):
    exe = os.path.join(build, "bench", "tickbench")
    reps = "1" if smoke else "9"
    min_time = "0.05" if smoke else "0.5"
    out = subprocess.run([exe, "--benchmark_format=json", f"--benchmark_repetitions={reps}",
                          f"--benchmark_min_time={min_time}"],
                         capture_output=True, text=True, check=True).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    ns = median([b["real_time"] for b in runs])
    instructions = float("nan")
    if shutil.which("valgrind"):
        ticks = 200 if smoke else 5000
        with tempfile.TemporaryDirectory() as tmp:
            cg = os.path.join(tmp, "callgrind.out")
            subprocess.run(["valgrind", "--tool=callgrind", "--toggle-collect=publishFrame*",
                            f"--callgrind-out-file={cg}", exe, "--ticks", str(ticks)],
                           capture_output=True, check=True)
            with open(cg) as f:
                for line in f:
                    if line.startswith(("totals:", "summary:")):
                        instructions = int(line.split()[1]) / ticks
    return ns / 1000.0, instructions


def feed_figures(build, seconds, env, size):
    exe = os.path.join(build, "bench", "feedtiming")
    base = {k: v for k, v in os.environ.items() if k not in BACKEND_VARIABLES}
    out = subprocess.run([exe, str(seconds), f"{size[0]}x{size[1]}"], cwd=ROOT, capture_output=True,
                         text=True, env={**base, **env}, check=True).stdout
    return json.loads(out.strip().splitlines()[-1])


def svg_lines(series, title, xlabel, ylabel, path):
    """A small line plot: series is [(label, colour, [(x, y), ...], dash)],
    dash optional."""
    w, h, left, bottom, top, right = 640, 320, 60, 40, 30, 20
    series = [(t + ("",))[:4] for t in series]
    xs = [x for _, _, pts, _ in series for x, _ in pts] or [0, 1]
    ys = [y for _, _, pts, _ in series for _, y in pts] or [0, 1]
    x0, x1 = min(xs), max(xs) if max(xs) > min(xs) else min(xs) + 1
    pad = max((max(ys) - min(ys)) * 0.1, abs(max(ys)) * 0.01, 1e-3)
    y0, y1 = min(ys) - pad, max(ys) + pad
    if min(ys) >= 0:
        y0 = max(0.0, y0)

    def px(x):
        return left + (x - x0) / (x1 - x0) * (w - left - right)

    def py(y):
        return h - bottom - (y - y0) / (y1 - y0) * (h - top - bottom)

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" font-family="sans-serif" font-size="11">',
             f'<rect width="{w}" height="{h}" fill="white"/>',
             f'<text x="{w / 2}" y="18" text-anchor="middle" font-size="13">{title}</text>',
             f'<line x1="{left}" y1="{h - bottom}" x2="{w - right}" y2="{h - bottom}" stroke="black"/>',
             f'<line x1="{left}" y1="{top}" x2="{left}" y2="{h - bottom}" stroke="black"/>',
             f'<text x="{w / 2}" y="{h - 8}" text-anchor="middle">{xlabel}</text>',
             f'<text x="14" y="{h / 2}" text-anchor="middle" transform="rotate(-90 14 {h / 2})">{ylabel}</text>']
    for i in range(5):
        yv = y0 + (y1 - y0) * i / 4
        parts.append(f'<text x="{left - 6}" y="{py(yv) + 4:.1f}" text-anchor="end">{yv:.1f}</text>')
        xv = x0 + (x1 - x0) * i / 4
        parts.append(f'<text x="{px(xv):.1f}" y="{h - bottom + 14}" text-anchor="middle">{xv:.3g}</text>')
    for n, (label, colour, pts, dash) in enumerate(series):
        d = " ".join(f"{px(x):.1f},{py(y):.1f}" for x, y in pts)
        style = f' stroke-dasharray="{dash}"' if dash else ""
        parts.append(f'<polyline fill="none" stroke="{colour}" stroke-width="1.5"{style} points="{d}"/>')
        # Markers of their own size, so that lines that coincide both show.
        if len(pts) <= 12:
            parts += [f'<circle cx="{px(x):.1f}" cy="{py(y):.1f}" r="{5 - 1.5 * (n % 2)}" fill="none" stroke="{colour}"/>'
                      for x, y in pts]
        parts.append(f'<text x="{w - right - 4}" y="{top + 14 * (n + 1)}" text-anchor="end" fill="{colour}">{label}</text>')
    parts.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(parts) + "\n")


def machine():
    cpu = "unknown CPU"
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    cpu = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    qt = subprocess.run([QML, "--version"], capture_output=True, text=True).stdout.strip()
    return f"{cpu}, {os.cpu_count()} cores, Linux {platform.release()}, {qt or 'Qt 6'}, Xvfb"


def size_name(size):
    return f"{size[0]}×{size[1]}"


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--out", help="folder for the figures and plots (default: BUILD/bench-results; "
                                  "--out docs refreshes the committed results page)")
    ap.add_argument("--runs", type=int, default=5, help="alternated runs per comparison")
    ap.add_argument("--seconds", type=float, default=10, help="length of one run")
    ap.add_argument("--soak-minutes", type=float, default=10)
    ap.add_argument("--smoke", action="store_true", help="a second or two per figure")
    ap.add_argument("--check", action="store_true",
                    help="fail unless every figure asked for came out, and as a finite number")
    ap.add_argument("--only", default="compare,feed,tick,scene,statistics,memory,idle,frametime,startup,fps,soak",
                    help="comma-separated figures to measure")
    args = ap.parse_args()
    if args.smoke:
        args.runs, args.seconds, args.soak_minutes = 1, 1.0, 0.1
    args.build = os.path.abspath(args.build)
    out_dir = args.out or os.path.join(args.build, "bench-results")

    work = tempfile.mkdtemp(prefix="ostrel-bench-")
    try:
        shutil.copytree(os.path.join(ROOT, "content"), os.path.join(work, "shipped", "content"))
        shutil.copytree(os.path.join(ROOT, "content"), os.path.join(work, "alt", "content"))
        shutil.copy(os.path.join(ROOT, "bench", "alternative", "Main.qml"), os.path.join(work, "alt"))
        for floor in ("static", "handler"):
            shutil.copytree(os.path.join(ROOT, "bench", "floor", floor), os.path.join(work, floor))
        shutil.copytree(os.path.join(ROOT, "examples", "bars"), os.path.join(work, "bars"))
        ostrel = os.path.join(args.build, "src", "ostrel")
        ours = Subject("ostrel", [ostrel], os.path.join(work, "shipped"))
        alt = Subject("qml runtime", [QML, "Main.qml"], os.path.join(work, "alt"))
        static = Subject("static floor", [ostrel], os.path.join(work, "static"))
        handler = Subject("empty handler", [ostrel], os.path.join(work, "handler"))
        # Ten plain bars bound to each set, the example scene.
        bars = Subject("plain bars", [ostrel], os.path.join(work, "bars"))
        # "default" is what a user gets: the program picks its backend, the
        # qml runtime takes the toolkit's. The other two force one on both.
        configs = {"default": {}, "OpenGL": {"QSG_RHI_BACKEND": "opengl"},
                   "software": {"QT_QUICK_BACKEND": "software"}}
        sizes = SIZES[:1] if args.smoke else SIZES
        rows, goals = [], []
        # Where each group of figures starts in rows, for --check.
        marks = []
        wanted = set(args.only.split(","))

        # A goal over a figure that did not come out is not judged.
        def goal(name, ok, text):
            goals.append((name, "not judged" if ok is None else "met" if ok else "MISSED", text))

        def within(r, limit):
            return None if r is None else r <= limit

        # 1. Program against the alternative: CPU at each size, in every
        #    state for the default configuration, running for the others.
        cpu = {}
        marks.append(("compare", len(rows)))
        if "compare" in wanted:
            for config, env in configs.items():
                for size in sizes:
                    for state in STATES if config == "default" else STATES[:1]:
                        r = alternate([ours, alt], args.runs,
                                      lambda s: cpu_and_memory(s, env, args.seconds, size, state))
                        c = {k: median([u for u, _ in v]) for k, v in r.items()}
                        m = {k: median([x for _, x in v]) for k, v in r.items()}
                        cpu[config, size, state] = c
                        r_cpu = ratio(c["ostrel"], c["qml runtime"])
                        rows.append((f"CPU s over {args.seconds:g} s, {config}, {size_name(size)}, {state}",
                                     f"{c['ostrel']:.2f}", f"{c['qml runtime']:.2f}", shown(r_cpu)))
                        if state == "running" and size == SIZES[0]:
                            rows.append((f"peak RSS MiB, {config}, {size_name(size)}", f"{m['ostrel']:.1f}",
                                         f"{m['qml runtime']:.1f}", shown(ratio(m['ostrel'], m['qml runtime']))))
                        if config == "default" and state == "running" and size in SIZES[:2]:
                            limit = 0.25 if size == SIZES[0] else 0.1
                            goal(f"CPU ratio, default, {size_name(size)}", within(r_cpu, limit),
                                 f"{shown(r_cpu, '.3f')} (goal ≤ {limit})")
                        if config == "OpenGL":
                            goal(f"CPU ratio, OpenGL forced, {size_name(size)}", within(r_cpu, 1.0),
                                 f"{shown(r_cpu)} (goal ≤ 1.0)")
            for size in sizes:
                frozen = cpu["default", size, "frozen"]["ostrel"]
                minimised = cpu["default", size, "minimised"]["ostrel"]
                r_mf = ratio(minimised, frozen)
                rows.append((f"ostrel minimised against frozen, {size_name(size)}", f"{minimised:.2f}",
                             f"{frozen:.2f}", shown(r_mf)))
                if size == SIZES[0]:
                    goal("minimised against frozen", within(r_mf, 1.25), f"{shown(r_mf, '.2f', '×')} (goal ≤ 1.25)")

        # 2. Feed rate and timing while the shipped scene draws at each size.
        feed = {}
        marks.append(("feed", len(rows)))
        if "feed" in wanted:
            for config, size in [("default", s) for s in sizes] + [("OpenGL", sizes[-1])]:
                feed[config, size] = f = feed_figures(args.build, max(args.seconds, 1), configs[config], size)
                where = f"{config}, {size_name(size)}"
                rows.append((f"sets/s reaching the scene, {where}", f"{f['rate']:.2f}", "", "limit 100"))
                rows.append((f"interval p50 / p99 / max ms, {where}",
                             f"{f['interval_p50_ms']:.2f} / {f['interval_p99_ms']:.2f} / {f['interval_max_ms']:.2f}", "", ""))
                rows.append((f"emission-to-delivery latency p50 / p99 ms, {where}",
                             f"{f['latency_p50_ms']:.3f} / {f['latency_p99_ms']:.3f}", "", ""))
                if config == "default" and size == (1920, 1080):
                    goal("feed rate, default, 1920×1080", f["rate"] >= 99, f"{f['rate']:.2f} sets/s (goal ≥ 99)")
                if config == "default":
                    goal(f"emission-to-delivery latency p99, {where}", f["latency_p99_ms"] < 2, f"{f['latency_p99_ms']:.3f} ms (goal < 2)")

        # 3. One tick's work.
        marks.append(("tick", len(rows)))
        if "tick" in wanted:
            tick_us, tick_ir = tick_figures(args.build, args.smoke)
            rows.append(("one tick, µs (Google Benchmark median)", f"{tick_us:.2f}", "", ""))
            rows.append(("one tick, instructions (callgrind)", f"{tick_ir:.0f}", "", ""))
            goal("tick cost", tick_us < 5, f"{tick_us:.2f} µs (goal < 5)")

        # 4. The scene's own cost, in the default configuration, at each size:
        #    against ten plain bars bound to each set (the least a ten-meter
        #    display does) and against the static floor, all running at once
        #    beside a second copy of the shipped scene (the A/A pair shows the
        #    noise); and its growth per megapixel.
        marks.append(("scene", len(rows)))
        if "scene" in wanted:
            scene_sizes = SIZES[:2] if args.smoke else SIZES
            again = Subject("ostrel again", ours.argv, ours.cwd)
            fit = []
            for size in scene_sizes:
                r = side_by_side([ours, again, bars, static], args.runs, args.seconds, size)
                now, copy, plain, floor = (median(r[k]) for k in ("ostrel", "ostrel again", "plain bars",
                                                                   "static floor"))
                aa = [a / b for a, b in zip(r["ostrel"], r["ostrel again"]) if b]
                pb = [a / b for a, b in zip(r["ostrel"], r["plain bars"]) if b]
                m_aa = median(aa) if aa else None
                m_pb = median(pb) if pb else None
                rows.append((f"scene cores, {size_name(size)}: shipped, second copy (A/A)",
                             f"{now:.4f}", f"{copy:.4f}", f"{shown(m_aa, '.3f')} (rounds {spread(aa)})"))
                rows.append((f"scene cores, {size_name(size)}: shipped, ten plain bars",
                             f"{now:.4f}", f"{plain:.4f}", f"{shown(m_pb, '.3f')} (rounds {spread(pb)})"))
                rows.append((f"scene cores, {size_name(size)}: shipped, static floor",
                             f"{now:.4f}", f"{floor:.4f}", shown(ratio(now, floor), ".1f", "×")))
                limit = 1.2 if size == SIZES[0] else 1.0
                goal(f"scene against ten plain bars, {size_name(size)}", within(m_pb, limit),
                     f"{shown(m_pb, '.3f')} (goal ≤ {limit})")
                fit.append((size[0] * size[1] / 1e6, now))
            base, per_mp = least_squares(fit)
            rows.append(("scene cores against size, shipped", f"{base:.4f} + {per_mp:.4f}/MP", "",
                         f"straight line through {len(fit)} sizes"))

        # 4d. The statistics view open in place of the meters, at each size:
        #     against the meters running, beside a second copy of the meters
        #     (the A/A pair), all at once and side by side as the scene's.
        marks.append(("statistics", len(rows)))
        if "statistics" in wanted:
            meters = Subject("meters", ours.argv, ours.cwd)
            again = Subject("meters again", ours.argv, ours.cwd)
            stats = Subject("statistics view", ours.argv, ours.cwd, state="statistics")
            for size in (SIZES[:2] if args.smoke else SIZES):
                r = side_by_side([meters, again, stats], args.runs, args.seconds, size)
                m, copy, st = (median(r[k]) for k in ("meters", "meters again", "statistics view"))
                aa = [a / b for a, b in zip(r["meters"], r["meters again"]) if b]
                sm = [a / b for a, b in zip(r["statistics view"], r["meters"]) if b]
                m_aa = median(aa) if aa else None
                m_sm = median(sm) if sm else None
                rows.append((f"cores, {size_name(size)}: meters, second copy (A/A)",
                             f"{m:.4f}", f"{copy:.4f}", f"{shown(m_aa, '.3f')} (rounds {spread(aa)})"))
                rows.append((f"cores, {size_name(size)}: statistics view, meters",
                             f"{st:.4f}", f"{m:.4f}", f"{shown(m_sm, '.3f')} (rounds {spread(sm)})"))
                goal(f"statistics view against the meters, {size_name(size)}", within(m_sm, 1.0),
                     f"{shown(m_sm, '.3f')} (goal ≤ 1.0)")

        # 4c. Threads and memory of the program on each backend: the default
        #     (the program's own choice, after its probe) against each forced one.
        marks.append(("memory", len(rows)))
        if "memory" in wanted:
            mem = {name: [] for name in configs}
            for i in range(args.runs):
                for name in round_order(list(configs), i):
                    mem[name].append(threads_and_memory(ours, configs[name], SIZES[0]))
            fig = {name: [median([m[k] for m in v]) for k in range(5)] for name, v in mem.items()}
            for name, (threads, rss, peak, space, tree) in fig.items():
                rows.append((f"threads / RSS / peak RSS MiB / address space MiB, {name}, {size_name(SIZES[0])}",
                             f"{threads:.0f} / {rss:.1f} / {peak:.1f} / {space:.0f}", "",
                             f"peak RSS {tree:.1f} MiB, children (the probe) included"))
            d, s = fig["default"], fig["software"]
            for k, what in ((0, "threads"), (2, "peak RSS")):
                r_ds = ratio(d[k], s[k])
                rows.append((f"default against software, {what}", f"{d[k]:.1f}", f"{s[k]:.1f}", shown(r_ds, ".3f")))
                goal(f"default start's {what} against the software scene graph's", within(r_ds, 1.1),
                     f"{shown(r_ds, '.3f')} (goal ≤ 1.1)")

        # 4a. The idle states and what they are made of, at 720×440: the static
        #     floor, the queued signal delivered into an empty handler, and the
        #     fold of every set, which frozen and minimised both still do.
        marks.append(("idle", len(rows)))
        if "idle" in wanted:
            frozen = Subject("frozen", ours.argv, ours.cwd)
            minimised = Subject("minimised", ours.argv, ours.cwd)
            states = {"frozen": "frozen", "minimised": "minimised"}
            r = alternate([static, handler, frozen, minimised], args.runs,
                          lambda s: cpu_and_memory(s, {}, args.seconds, SIZES[0],
                                                   states.get(s.name, "running"))[0] / args.seconds)
            floor, deliver, fz, mn = (median(r[k]) for k in ("static floor", "empty handler", "frozen", "minimised"))
            rows.append(("idle cores: static floor", f"{floor:.4f}", "", ""))
            rows.append(("idle cores: + delivery into an empty handler", f"{deliver:.4f}", "",
                         f"delivery {deliver - floor:+.4f}"))
            for name, cores in (("frozen", fz), ("minimised", mn)):
                times = f"; {shown(ratio(cores, floor), '.1f', '×')} the floor"
                rows.append((f"idle cores: {name}", f"{cores:.4f}", "", f"fold {cores - deliver:+.4f}{times}"))

        # 4b. The GUI thread's frame time at 3840×2160.
        marks.append(("frametime", len(rows)))
        if "frametime" in wanted:
            t = [x for _ in range(args.runs) for x in frame_times(ours, {}, args.seconds, SIZES[-1])]
            rows.append(("GUI-thread frame ms at 3840×2160: p50 / p99 / max",
                         f"{percentile(t, 50)} / {percentile(t, 99)} / {max(t) if t else 'n/a'}", "",
                         f"{len(t)} frames"))

        # 5. Start-up to the first frame; the default includes the program's
        #    look at the OpenGL renderer.
        marks.append(("startup", len(rows)))
        if "startup" in wanted:
            for config in ("default", "OpenGL"):
                env = configs[config]
                r = alternate([ours, alt], max(args.runs, 3), lambda s: startup_ms(s, env))
                a, b = median(r["ostrel"]), median(r["qml runtime"])
                rows.append((f"start-up to first frame ms, {config}", f"{a:.0f}", f"{b:.0f}", shown(ratio(a, b))))
                goal(f"start-up, {config}", a <= b, f"{a:.0f} ms against {b:.0f} ms")
            # The program's own look at the renderer against no look at all:
            # the default start against one forced to software, 20 each.
            forced = Subject("software forced", ours.argv, ours.cwd)
            r = alternate([ours, forced], 3 if args.smoke else 20,
                          lambda s: startup_ms(s, configs["software" if s is forced else "default"]))
            a, b = median(r["ostrel"]), median(r["software forced"])
            rows.append(("start-up to first frame ms, default against software forced",
                         f"{a:.0f}", f"{b:.0f}", f"{a / b:.2f}" if b else "n/a"))
            goal("start-up with the probe, against software forced", b and a / b <= 1.3,
                 f"{a / b:.2f} (goal ≤ 1.3)" if b else "n/a")

        # 6. Frames rendered per second, beside sets per second.
        marks.append(("fps", len(rows)))
        if "fps" in wanted:
            for config in ("default", "OpenGL"):
                fps = frames_per_second(ours, configs[config], args.seconds)
                rate = feed.get((config, SIZES[0]))
                rows.append((f"frames rendered/s, {config}, {size_name(SIZES[0])}", f"{fps:.1f}", "",
                             f"sets/s {rate['rate']:.1f}" if rate else ""))

        # Soak: resident memory of the shipped scene over time.
        marks.append(("soak", len(rows)))
        if "soak" in wanted:
            every = 0.5 if args.smoke else 5
            samples = soak(ours, {}, args.soak_minutes, every)
            warm = [s for s in samples if s[0] >= min(60, args.soak_minutes * 30)]
            growth = (warm[-1][1] - warm[0][1]) if len(warm) > 1 else float("nan")
            rows.append((f"RSS growth after warm-up, MiB over {args.soak_minutes:g} min",
                         f"{growth:.2f}", "", f"max {max(m for _, m in samples):.1f} MiB"))
            goal("soak", growth < 1.0, f"{growth:.2f} MiB (goal < 1)")

        table = ["| figure | ostrel | other | ratio / note |", "|---|---|---|---|"]
        table += [f"| {a} | {b} | {c} | {d} |" for a, b, c, d in rows]
        goal_table = ["| goal | result | figure |", "|---|---|---|"]
        goal_table += [f"| {a} | {b} | {c} |" for a, b, c in goals]
        # A smoke run is too short to judge a goal by: it checks that the
        # bench runs and its figures come out.
        if args.smoke:
            goal_table = ["Goals: not judged in a smoke run."]
        print("\n".join(table))
        print()
        print("\n".join(goal_table))
        if args.check:
            # The figures themselves; a ratio may be n/a, and says why.
            bad = [row for row in rows if not re.search(r"\d", row[1])
                   or any(re.search(r"\b(nan|inf)\b", cell, re.I) for cell in row[1:])]
            ends = [start for _, start in marks[1:]] + [len(rows)]
            missing = [name for (name, start), end in zip(marks, ends) if name in wanted and end == start]
            for row in bad:
                print(f"CHECK: not a finite figure: {row}")
            for name in missing:
                print(f"CHECK: no figure for {name}")
            if bad or missing or not rows:
                return 1

        os.makedirs(out_dir, exist_ok=True)
        plots = []
        if "soak" in wanted:
            svg_lines([("VmRSS", "#1f77b4", [(t, m) for t, m in samples])],
                      f"Resident memory, shipped scene, {args.soak_minutes:g} min", "seconds", "MiB",
                      os.path.join(out_dir, "soak.svg"))
            plots.append("![soak](soak.svg)")
        if "compare" in wanted:
            # Both backends for both programs; on llvmpipe the program's own
            # default is the software line.
            series = []
            for program, colour in (("ostrel", "#1f77b4"), ("qml runtime", "#d62728")):
                for config, dash in (("software", ""), ("OpenGL", "6,3")):
                    pts = [(w * h / 1e6, cpu[config, (w, h), "running"][program] / args.seconds)
                           for w, h in sizes]
                    series.append((f"{program}, {config}", colour, pts, dash))
            svg_lines(series, "CPU against window size (defaults: ostrel software, qml runtime OpenGL)",
                      "window megapixels", "cores",
                      os.path.join(out_dir, "cpu-size.svg"))
            plots.append("![CPU against window size](cpu-size.svg)")
        with open(os.path.join(out_dir, "benchmark-figures.md"), "w") as f:
            f.write(f"Measured {time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())} on {machine()}.\n")
            f.write(f"{args.runs} alternated runs of {args.seconds:g} s per comparison"
                    f"{' (smoke run)' if args.smoke else ''}; medians.\n\n")
            f.write("\n".join(table) + "\n\n" + "\n".join(goal_table) + "\n\n" + "\n\n".join(plots) + "\n")
        print(f"\nWrote {os.path.join(out_dir, 'benchmark-figures.md')} and its plots")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
