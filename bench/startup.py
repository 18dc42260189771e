#!/usr/bin/env python3
"""Start-up to first paint, peak memory and size of the game against three baselines.

Every program runs under one private Xvfb started with -noreset, with a session bus as
on a desktop and VARNOK_QUIT_AFTER_FIRST_PAINT set, so each ends the moment its first
frame is on screen (the bare application: once its event loop runs). A run is timed
from just before the exec to the end of the process; its peak RSS and processor time
come from wait4.

What could flatter one program is kept out: the server never resets between clients
(without -noreset it does so when its last client leaves, and the next program waits
in its connection set-up); each round runs the programs in another order, so each comes
first, last, before and after each other one equally often; a pause between runs
lets the server and the machine settle. The ratios are paired: taken within a round,
then their median, so a drift of the machine between rounds touches both sides of a
ratio alike. Every round is run twice, the programs on one processor (as `taskset -c
0`: the program and its threads on processor 0) and on all of them, the two in turn.

--also NAME=PATH adds another program, such as the game built from an older commit,
so that it is measured in the same rounds, beside the others; the game's start-up and
processor time are then given against it too, paired as the rest.
Prints the figures as Markdown.
usage: startup.py BUILD_DIR [RUNS] [--also NAME=PATH ...]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

import desktop

PROGRAMS = [
    ("game", "varnok"),
    ("dialog", "bench/varnok_baseline_dialog"),
    ("QApplication with one QWidget", "bench/varnok_baseline_widget"),
    ("bare QApplication", "bench/varnok_baseline_app"),
]
WARM_UP = 6
PAUSE = 0.15  # seconds between runs
ONE = "one processor"
ALL = "all processors"


def run_once(path, env, cpus):
    before = os.sched_getaffinity(0)
    os.sched_setaffinity(0, cpus)  # inherited by the child, as taskset would set it
    try:
        start = time.perf_counter_ns()
        pid = os.posix_spawn(path, [path], env)
    finally:
        os.sched_setaffinity(0, before)
    _, status, usage = os.wait4(pid, 0)
    elapsed = (time.perf_counter_ns() - start) / 1e6
    if status != 0:
        raise RuntimeError(f"{path} ended with status {status}")
    return {"time": elapsed, "cpu": (usage.ru_utime + usage.ru_stime) * 1e3, "rss": usage.ru_maxrss}


def stripped_size(path):
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "stripped")
        subprocess.run(["strip", "-o", out, path], check=True)
        return os.path.getsize(out)


def middle(values, digits, unit=""):
    q = statistics.quantiles(values, n=4)
    return f"{statistics.median(values):.{digits}f}{unit} ({q[0]:.{digits}f} to {q[2]:.{digits}f})"


def parse(argv):
    build, runs, also = None, 40, []  # 40: five turns of the eight orders of four programs
    args = iter(argv[1:])
    for arg in args:
        if arg == "--also":
            name, _, path = next(args, "").partition("=")
            if not name or not path:
                raise SystemExit("--also wants NAME=PATH")
            also.append((name, path))
        elif build is None:
            build = arg
        else:
            runs = int(arg)
    if build is None:
        raise SystemExit(__doc__)
    return build, runs, also


def main(argv):
    build, runs, also = parse(argv)
    paths = [(name, os.path.join(build, rel)) for name, rel in PROGRAMS] + also
    names = [name for name, _ in paths]
    first_cpu = min(os.sched_getaffinity(0))
    modes = {ONE: {first_cpu}, ALL: os.sched_getaffinity(0)}
    # Every rotation of the programs' order, forwards and backwards: each program comes
    # at each place, and before and after each other one, equally often.
    forwards = list(range(len(paths)))
    orders = [forwards[i:] + forwards[:i] for i in range(len(forwards))]
    orders += [list(reversed(order)) for order in orders]
    # rounds[mode] is a list of {program: measures}, one per measured round.
    rounds = {mode: [] for mode in modes}
    with desktop.session() as env:
        env["VARNOK_QUIT_AFTER_FIRST_PAINT"] = "1"
        for round_ in range(WARM_UP + runs):
            order = orders[round_ % len(orders)]
            mode_order = list(modes) if round_ % 2 == 0 else list(reversed(modes))
            for mode in mode_order:
                measured = {}
                for i in order:
                    name, path = paths[i]
                    time.sleep(PAUSE)
                    measured[name] = run_once(path, env, modes[mode])
                if round_ >= WARM_UP:
                    rounds[mode].append(measured)

    game, dialog, widget, bare = (name for name, _ in PROGRAMS)
    size = {name: stripped_size(path) for name, path in paths}
    print(f"{runs} rounds after {WARM_UP} warm-up rounds, each program once a round on one processor and once "
          f"on all {len(modes[ALL])}, the orders taken in turn ({len(orders)} of them), {PAUSE * 1000:.0f} ms "
          "between runs; medians, with the middle half in brackets. A ratio is taken within each round, "
          "then its median.\n")
    print("| program | processors | exec to first paint | processor time | peak RSS | stripped binary |")
    print("|---|---|---|---|---|---|")
    for name in names:
        for mode in modes:
            runs_of = [r[name] for r in rounds[mode]]
            rss = statistics.median(r["rss"] for r in runs_of) / 1024
            print(f"| {name} | {mode} | {middle([r['time'] for r in runs_of], 1, ' ms')} | "
                  f"{middle([r['cpu'] for r in runs_of], 0, ' ms')} | {rss:.1f} MiB | {size[name] / 1024:.0f} KiB |")
    print()

    def paired(mode, over, under, key):
        return [r[over][key] / r[under][key] for r in rounds[mode]]

    print("| ratio, paired within each round | one processor | all processors | target |")
    print("|---|---|---|---|")
    # The bare application shows nothing: the floor under every start, kept beside the
    # one-widget application the target is set against.
    targets = [("start-up", "time", dialog, "at most 1.00"), ("start-up", "time", widget, "at most 1.40"),
               ("start-up", "time", bare, ""),
               ("processor time", "cpu", dialog, ""), ("peak RSS", "rss", dialog, "at most 1.03")]
    # Each other build against the baselines, and the game against it in the same rounds.
    rows = [(game, under, what, key, target) for what, key, under, target in targets]
    for name, _ in also:
        rows += [(name, under, what, key, "") for what, key, under, _ in targets]
        rows += [(game, name, what, key, "") for what, key in (("start-up", "time"), ("processor time", "cpu"))]
    for over, under, what, key, target in rows:
        digits = 3 if key == "rss" else 2
        cells = " | ".join(middle(paired(mode, over, under, key), digits) for mode in modes)
        print(f"| {over} / {under}, {what} | {cells} | {target} |")
    print(f"| game, stripped binary | {size[game] / 1000:.0f} kB | {size[game] / 1000:.0f} kB | under 400 kB |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
