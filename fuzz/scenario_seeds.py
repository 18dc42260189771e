#!/usr/bin/env python3
"""Writes each scenario as a seed of the driver-script fuzz target: the command lines
of its runs in order, tables and repeats expanded, without the expected replies and
the directives.
usage: scenario_seeds.py OUTPUT_DIR SCENARIO...
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "scenarios"))
import run_scenario  # noqa: E402


def seed(path):
    runs, _, _ = run_scenario.parse(path)
    return "".join(line + "\n" for run in runs for line in run.script)


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    for path in argv[2:]:
        name = os.path.splitext(os.path.basename(path))[0]
        text = seed(path).encode("utf-8")
        target = os.path.join(out, name)
        # Left alone when unchanged, so the fuzzer's own corpus keeps its dates.
        if os.path.exists(target):
            with open(target, "rb") as f:
                if f.read() == text:
                    continue
        with open(target, "wb") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
