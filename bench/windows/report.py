#!/usr/bin/env python3
"""The Windows edition's benchmarks under Wine on a private Xvfb, written into
docs/performance.md between <!-- windows: begin --> and <!-- windows: end -->.

Start-up and memory: varnok.exe against a plain Win32 dialog of 40 controls in the same
faces (varnok_baseline_dialog.exe), each started by varnok_startup_probe.exe, which
times it from CreateProcess until it first waits for input with its window shown and
its first frame painted, and reads its peak working set then. The two run in rounds,
in turn first and second, a pause before each run; every round three times, in turn:
the whole session on one processor (the probe and the program it starts, Wine's server
and the prefix's own processes, the display), as on a machine of one processor; the
program alone on one processor (as taskset -c 0), the rest of the session on any; and
everything on every processor. Ratios are paired within a round, then their median.
Then the click on "OK" in a fight to its frame (varnok_click_latency.exe), the same
three ways. Every request a Wine program makes of Wine's server is a round trip to
another process, so the machine's price of one, on one processor and across two, is
given beside the figures.
--also NAME=PATH adds another build of the game to the same rounds, such as varnok.exe
built from an older commit, with its own rows and ratios.
usage: report.py BUILD_DIR DOC [ROUNDS] [--also NAME=PATH ...]
"""
import datetime
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import round_trip  # noqa: E402
import xvfb  # noqa: E402
from report import processor, write_block  # noqa: E402
from startup import middle  # noqa: E402

BEGIN, END = "<!-- windows: begin -->", "<!-- windows: end -->"
WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
WARM_UP = 4
PAUSE = 0.3  # seconds before each run
ONE = "one processor"
PROGRAM_ONE = "the program on one processor"
ALL = "all processors"


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def wine(env, cpus, *args, timeout=120):
    """Runs a Windows program on the processors given; its output. Into files, not pipes:
    the services Wine starts in the prefix inherit them and outlive the program."""
    before = os.sched_getaffinity(0)
    os.sched_setaffinity(0, cpus)  # inherited by the program and what it starts
    try:
        with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
            done = subprocess.run([WINE, *args], env=env, stdout=out, stderr=err, timeout=timeout)
            out.seek(0)
            err.seek(0)
            if done.returncode != 0:
                raise RuntimeError(f"{args[0]} ended with status {done.returncode}: {err.read().strip()}")
            return out.read()
    finally:
        os.sched_setaffinity(0, before)


class Session:
    """The processes a Windows program under Wine talks to: the display, Wine's server and
    the prefix's own (its services, its desktop), which the server starts as it needs
    them. `place` puts every thread of them on the processors given."""

    def __init__(self, prefix, display_pid):
        self.marker = f"WINEPREFIX={prefix}".encode()
        self.display_pid = display_pid

    def processes(self):
        pids = [self.display_pid]
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if self.marker in environ.read().split(b"\0"):
                        pids.append(int(entry))
            except OSError:  # gone, or not ours to read
                continue
        return pids

    def place(self, cpus):
        for pid in self.processes():
            try:
                for task in os.listdir(f"/proc/{pid}/task"):
                    os.sched_setaffinity(int(task), cpus)
            except (OSError, ValueError):  # a process or a thread that has just ended
                continue


def modes():
    """Each way of running: the program's processors and the rest of the session's."""
    cpus = os.sched_getaffinity(0)
    one = {min(cpus)}
    return {ONE: (one, one), PROGRAM_ONE: (one, cpus), ALL: (cpus, cpus)}


def in_turn(items, round_):
    """The items with each first in turn, the order reversed every other turn."""
    items = list(items)
    turn = items[round_ % len(items):] + items[:round_ % len(items)]
    return turn if (round_ // len(items)) % 2 == 0 else list(reversed(turn))


def run_once(env, cpus, probe, program):
    ms, peak = wine(env, cpus, probe, windows_path(program)).split()
    return {"time": float(ms), "memory": int(peak)}


def startup(env, session, build, rounds, also):
    programs = {"game": os.path.join(build, "varnok.exe"),
                "dialog": os.path.join(build, "windows", "bench", "varnok_baseline_dialog.exe"), **dict(also)}
    games = ["game", *(name for name, _ in also)]
    probe = os.path.join(build, "windows", "bench", "varnok_startup_probe.exe")
    ways = modes()
    measured = {mode: [] for mode in ways}
    for round_ in range(WARM_UP + rounds):
        order = in_turn(programs, round_)
        for mode in in_turn(ways, round_):
            program_cpus, session_cpus = ways[mode]
            session.place(session_cpus)
            runs = {}
            for name in order:
                time.sleep(PAUSE)
                runs[name] = run_once(env, program_cpus, probe, programs[name])
            if round_ >= WARM_UP:
                measured[mode].append(runs)
    lines = [f"{rounds} rounds after {WARM_UP} to warm up, each program three times a round: {ONE} (the "
             "program, Wine's server and the prefix's processes, the display: as a machine of one processor), "
             f"{PROGRAM_ONE} (the rest of the session on any, as taskset -c 0 alone), and {ALL} "
             f"({len(os.sched_getaffinity(0))}); each program and each way first in turn, "
             f"{PAUSE * 1000:.0f} ms before each run; medians, with the middle half in brackets; a ratio is taken "
             "within each round, then its median.", "",
             "| program | processors | start to first frame | peak working set | size |", "|---|---|---|---|---|"]
    for name, path in programs.items():
        for mode in ways:
            runs = [r[name] for r in measured[mode]]
            memory = statistics.median(r["memory"] for r in runs) / 1048576
            lines.append(f"| {name} | {mode} | {middle([r['time'] for r in runs], 1, ' ms')} | {memory:.1f} MiB "
                         f"| {os.path.getsize(path) / 1000:.0f} kB |")
    lines += ["", f"| over the dialog, paired within each round | {' | '.join(ways)} | target |",
              "|---|---|---|---|---|"]
    for game in games:
        for what, key in (("start to first frame", "time"), ("peak working set", "memory")):
            cells = " | ".join(middle([r[game][key] / r["dialog"][key] for r in measured[mode]], 3)
                               for mode in ways)
            lines.append(f"| {game}: {what} | {cells} | at most 1.1 |")
    for name, _ in also:
        cells = " | ".join(middle([r["game"]["time"] / r[name]["time"] for r in measured[mode]], 3) for mode in ways)
        lines.append(f"| game / {name}: start to first frame | {cells} | |")
    size = os.path.getsize(programs["game"])
    lines.append(f"| varnok.exe's size | {' | '.join(f'{size / 1000:.0f} kB' for _ in ways)} | under 600 kB |")
    return "\n".join(lines)


def click(env, session, build, clicks):
    program = os.path.join(build, "windows", "bench", "varnok_click_latency.exe")
    lines = [f"{clicks} clicks on \"OK\" in a fight that lasts, in the window under Wine on Xvfb, after 50 to warm "
             "up: from BM_CLICK (the press and the release) until every WM_PAINT the click caused is done and "
             "nothing is left in the window's queue; beside it, the click's handling alone (to the end of "
             "BM_CLICK, before any paint). The fight's health fits its label, as a real fight's does (999, a "
             "strike taking 1); \"wide health\" is the fight measured before, whose health of 13 digits is cut "
             "short and changes its tooltip at each click.", "",
             "| click on \"OK\" to its frame | median | middle half | handling alone, median | target |",
             "|---|---|---|---|---|"]
    ways = modes()
    for fight, extra in (("", []), (", wide health", ["--wide"])):
        for mode in (ALL, PROGRAM_ONE, ONE):
            program_cpus, session_cpus = ways[mode]
            session.place(session_cpus)
            result = json.loads(wine(env, program_cpus, program, str(clicks), *extra, timeout=600))
            lines.append(f"| {mode}{fight} | {result['median_ms']:.2f} ms "
                         f"| {result['q1_ms']:.2f} to {result['q3_ms']:.2f} ms "
                         f"| {result['handling_median_ms']:.2f} ms | median under 2 ms |")
    return "\n".join(lines)


def machine(env):
    cpu = processor()
    wine = subprocess.run([WINE, "--version"], env=env, capture_output=True, text=True).stdout.strip()
    return (f"Machine: {cpu}, {os.cpu_count()} logical processors; {wine} (Debian's wine64), its server kept "
            f"running; Xvfb; {round_trip.described(os.sched_getaffinity(0))}; load average "
            f"{os.getloadavg()[0]:.1f} at the start; measured {datetime.date.today().isoformat()}.")


def main(argv):
    args, also = [], []
    rest = iter(argv[1:])
    for arg in rest:
        if arg != "--also":
            args.append(arg)
            continue
        name, _, path = next(rest, "").partition("=")
        if not name or not path or name in ("game", "dialog"):
            print("--also wants NAME=PATH, NAME neither game nor dialog", file=sys.stderr)
            return 2
        also.append((name, os.path.abspath(path)))
    if len(args) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    build, doc = args[0], args[1]
    rounds = int(args[2]) if len(args) == 3 else 24
    prefix = os.path.join(os.path.abspath(build), "bench-wine")
    shutil.rmtree(prefix, ignore_errors=True)
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": os.environ.get("HOME", "/root"),
           "WINEPREFIX": prefix, "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}
    with xvfb.server() as (display, display_pid):
        env["DISPLAY"] = display
        wine(env, os.sched_getaffinity(0), "wineboot", "--init", timeout=300)
        # One server for every run, as a desktop session keeps its own.
        server = subprocess.Popen([WINESERVER, "--foreground", "--persistent"], env=env)
        session = Session(prefix, display_pid)
        try:
            sections = [machine(env), startup(env, session, build, rounds, also), click(env, session, build, 1000)]
        finally:
            session.place(os.sched_getaffinity(0))
            subprocess.run([WINESERVER, "-k"], env=env)
            server.wait(timeout=60)
    write_block(doc, BEGIN, END, sections)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
