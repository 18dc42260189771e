#!/usr/bin/env python3
"""Runs one scenario file through varnok-driver and compares what it prints.

A scenario is a driver script with the replies written under the commands:
  = TEXT          a line the driver must print, in order, compared exactly
  ~ status N      the exit status the current run must end with (default 0)
  ~ store         the runs use a store file (fresh for this scenario), not memory
  ~ store-text T  appends the line T to the store file before the next run starts
  ~ run           ends this run of the driver and starts a new one on the same store
Every other line (commands, comments, blank lines) goes to the driver as it is.
usage: run_scenario.py DRIVER SCENARIO
"""
import os
import subprocess
import sys
import tempfile


class Run:
    def __init__(self):
        self.script = []
        self.expected = []
        self.status = 0
        self.store_text = []


def parse(path):
    runs = [Run()]
    use_store = False
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            run = runs[-1]
            if line.startswith("= "):
                run.expected.append((number, line[2:]))
            elif line.startswith("~ "):
                word, _, rest = line[2:].partition(" ")
                if word == "status":
                    run.status = int(rest)
                elif word == "store":
                    use_store = True
                elif word == "store-text":
                    run.store_text.append(rest)
                elif word == "run":
                    runs.append(Run())
                else:
                    raise SystemExit(f"{path}:{number}: unknown directive {word!r}")
            else:
                run.script.append(line)
    return runs, use_store


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    driver, path = argv[1], argv[2]
    runs, use_store = parse(path)
    failed = False
    with tempfile.TemporaryDirectory() as tmp:
        store = os.path.join(tmp, "Varnok.conf")
        for index, run in enumerate(runs, 1):
            if run.store_text:
                with open(store, "a", encoding="utf-8") as f:
                    f.write("\n".join(run.store_text) + "\n")
            command = [driver] + (["--store", store] if use_store else [])
            done = subprocess.run(command, input="\n".join(run.script) + "\n", capture_output=True,
                                  encoding="utf-8", timeout=60)
            actual = done.stdout.splitlines()
            for at, (number, want) in enumerate(run.expected):
                got = actual[at] if at < len(actual) else "<nothing>"
                if got != want:
                    print(f"{path}:{number}: run {index}, reply {at + 1}\n  expected: {want}\n  actual:   {got}")
                    failed = True
            if len(actual) > len(run.expected):
                print(f"{path}: run {index} printed more than expected:")
                for extra in actual[len(run.expected):]:
                    print(f"  {extra}")
                failed = True
            if done.returncode != run.status:
                print(f"{path}: run {index} ended with status {done.returncode}, expected {run.status}")
                failed = True
            if done.stderr:
                print(f"{path}: run {index} wrote to standard error:\n{done.stderr}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
