#!/usr/bin/env python3
"""Start-up to first paint, peak memory and size of the game against two baselines.

Every program runs under one private Xvfb, with a session bus as on a desktop and
VARNOK_QUIT_AFTER_FIRST_PAINT set, so
each ends the moment its first frame is on screen (the bare application: once its
event loop runs). A run is timed from just before the exec to the end of the process
and its peak RSS comes from wait4. The programs take turns, run after run, so a drift
of the machine touches all alike. Prints the figures as Markdown.
usage: startup.py BUILD_DIR [RUNS]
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
    ("bare QApplication", "bench/varnok_baseline_app"),
]
WARM_UP = 3


def run_once(path, env):
    start = time.perf_counter_ns()
    pid = os.posix_spawn(path, [path], env)
    _, status, usage = os.wait4(pid, 0)
    elapsed = (time.perf_counter_ns() - start) / 1e6
    if status != 0:
        raise RuntimeError(f"{path} ended with status {status}")
    return elapsed, usage.ru_maxrss


def stripped_size(path):
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "stripped")
        subprocess.run(["strip", "-o", out, path], check=True)
        return os.path.getsize(out)


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    build = argv[1]
    runs = int(argv[2]) if len(argv) == 3 else 30
    paths = [(name, os.path.join(build, rel)) for name, rel in PROGRAMS]
    times = {name: [] for name, _ in paths}
    rss = {name: [] for name, _ in paths}
    with desktop.session() as env:
        env["VARNOK_QUIT_AFTER_FIRST_PAINT"] = "1"
        for round_ in range(WARM_UP + runs):
            for name, path in paths:
                elapsed, peak = run_once(path, env)
                if round_ >= WARM_UP:
                    times[name].append(elapsed)
                    rss[name].append(peak)

    game, dialog, bare = (name for name, _ in PROGRAMS)
    median = {name: statistics.median(values) for name, values in times.items()}
    peak = {name: statistics.median(values) for name, values in rss.items()}
    size = {name: stripped_size(path) for name, path in paths}
    print(f"{runs} runs of each program, after {WARM_UP} warm-up runs; medians, with the middle half "
          "of the runs in brackets.\n")
    print("| program | exec to first paint | peak RSS | stripped binary |")
    print("|---|---|---|---|")
    for name, _ in paths:
        q = statistics.quantiles(times[name], n=4)
        print(f"| {name} | {median[name]:.1f} ms ({q[0]:.1f} to {q[2]:.1f}) | {peak[name] / 1024:.1f} MiB | "
              f"{size[name] / 1024:.0f} KiB |")
    print()
    print("| ratio | measured | target |")
    print("|---|---|---|")
    print(f"| game / dialog, start-up | {median[game] / median[dialog]:.2f} | at most 1.00 |")
    print(f"| game / bare QApplication, start-up | {median[game] / median[bare]:.2f} | at most 1.40 |")
    print(f"| game / dialog, peak RSS | {peak[game] / peak[dialog]:.3f} | at most 1.03 |")
    print(f"| game, stripped binary | {size[game] / 1000:.0f} kB | under 400 kB |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
