#!/usr/bin/env python3
"""Runs every benchmark and writes its figures into docs/performance.md, between the
lines <!-- measured: begin --> and <!-- measured: end -->; the rest of the page is
prose kept by hand.
usage: report.py BUILD_DIR DOC
"""
import datetime
import json
import os
import platform
import re
import subprocess
import sys

import desktop

HERE = os.path.dirname(os.path.abspath(__file__))
BEGIN, END = "<!-- measured: begin -->", "<!-- measured: end -->"


def run(*command, env=None):
    return subprocess.run(command, check=True, capture_output=True, text=True, env=env).stdout


def processor():
    """The processor's model name, as the kernel reports it."""
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    return "unknown processor"


def machine():
    cpu = processor()
    qt = run("dpkg-query", "-W", "-f=${Version}", "libqt6core6") if os.path.exists("/usr/bin/dpkg-query") else "?"
    compiler = run("c++", "--version").splitlines()[0]
    # Other work on the machine slows every program alike, the baselines too; the ratios
    # hold better than the times, but a loaded machine is worth knowing about.
    load = os.getloadavg()[0]
    return (f"{cpu}, {os.cpu_count()} logical processors, Linux {platform.release()}; Qt {qt} (Debian); "
            f"{compiler}; Xvfb; load average {load:.1f} at the start; measured {datetime.date.today().isoformat()}.")


def google_benchmark(path, env=None):
    out = run(path, "--benchmark_format=json", "--benchmark_repetitions=5",
              "--benchmark_report_aggregates_only=true", env=env)
    rows = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        scale = {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]]
        rows[b["run_name"]] = {"ns": b["real_time"] * scale, "label": b.get("label", ""),
                               "draws": b.get("draws_per_exchange"), "frames": b.get("frames_each_way")}
    return rows


def duration(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.2f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.1f} µs"
    return f"{ns:.0f} ns"


def core_tables(build):
    core = google_benchmark(os.path.join(build, "bench", "varnok_core_bench"))
    window = google_benchmark(os.path.join(build, "bench", "varnok_window_bench"),
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    exchange, one_draw = core["FightExchange"], core["RandomDraw"]
    draws = exchange["draws"]
    lines = ["Google Benchmark, medians of 5 repetitions.", "",
             "| fight exchange | its draws |", "|---|---|",
             f"| {duration(exchange['ns'])} | {draws:.2f} draws of {duration(one_draw['ns'])}: "
             f"{duration(draws * one_draw['ns'])} |", "",
             "| screen opened and left | core alone (target under 20 µs) | in the window (target under 2 ms) "
             "| frames painted each way (target 1) |",
             "|---|---|---|---|"]
    for name, row in core.items():
        if name.startswith("OpenAndLeaveScreen/"):
            shown = window.pop(name.replace("OpenAndLeaveScreen/", "OpenAndLeaveScreenInWindow/"), {})
            in_window = duration(shown["ns"]) if shown else "-"
            frames = f"{shown['frames']:.2f}" if shown.get("frames") is not None else "-"
            lines.append(f"| {row['label']} | {duration(row['ns'])} | {in_window} | {frames} |")
    refreshes = {name: row for name, row in window.items() if name.startswith("RefreshWithNothingChanged/")}
    if refreshes:
        lines += ["", "| window refreshed with nothing changed, on | time (target at most 10 µs) |", "|---|---|"]
        for name, row in refreshes.items():
            lines.append(f"| {row['label']} | {duration(row['ns'])} |")
            del window[name]
    if window:
        # The window's other costs, each named by its benchmark.
        lines += ["", "| in the window | time |", "|---|---|"]
        for name, row in window.items():
            lines.append(f"| {name}{' (' + row['label'] + ')' if row['label'] else ''} | {duration(row['ns'])} |")
    lines += ["", "| number text | time |", "|---|---|"]
    for name, row in core.items():
        if name.startswith(("ParseNumber/", "FormatNumber/")):
            kind = "read" if name.startswith("Parse") else "written"
            lines.append(f"| \"{row['label']}\" {kind} | {duration(row['ns'])} |")
    return "\n".join(lines)


def click_latency(build, clicks=2000):
    with desktop.session() as env:
        result = json.loads(run(os.path.join(build, "bench", "varnok_click_latency"), str(clicks), env=env))
    return (f"{result['clicks']} clicks on \"OK\" in a fight that lasts, in the window under Xvfb, after 50 to "
            "warm up: from the release, on which the button acts, until the frames it causes (the button drawn "
            f"released, then the exchange; {result['frames_per_click']:.2f} a click) are flushed to the X server.\n\n"
            "| click on \"OK\" to its frame | median | middle half | target |\n|---|---|---|---|\n"
            f"| in the window | {result['median_ms']:.2f} ms | {result['q1_ms']:.2f} to {result['q3_ms']:.2f} ms "
            "| median under 2 ms |")


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, doc = argv[1], argv[2]
    sections = [
        f"Machine: {machine()}",
        "### Start-up, memory and size\n\n" + run(sys.executable, os.path.join(HERE, "startup.py"), build),
        "### Idle\n\n" + run(sys.executable, os.path.join(HERE, "idle.py"), build),
        "### The core and the window\n\n" + core_tables(build),
        "### A click in the window\n\n" + click_latency(build),
    ]
    write_block(doc, BEGIN, END, [s.strip() for s in sections])
    return 0


def write_block(doc, begin, end, sections):
    """Puts the sections between the lines begin and end of doc, the rest left as it is."""
    block = begin + "\n" + "\n\n".join(sections) + "\n" + end
    with open(doc) as page:
        text = page.read()
    if begin not in text or end not in text:
        raise SystemExit(f"{doc} lacks the lines {begin} and {end}")
    text = re.sub(re.escape(begin) + ".*?" + re.escape(end), lambda _: block, text, flags=re.S)
    with open(doc, "w") as page:
        page.write(text)
    print(block)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
