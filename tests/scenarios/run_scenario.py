#!/usr/bin/env python3
"""Runs one scenario file through varnok-driver and compares what it prints.

A scenario is a driver script with the replies written under the commands:
  = {JSON}        a line the driver must print, in order: both are read as JSON
                  objects and compared on exactly the keys this one names (each value
                  exactly, types included); a key the reply lacks, or a reply that is
                  not a JSON object, fails; but in the "error" of an error reply or the
                  "text" of a message event each "..." stands for any text, for wording
                  that is the driver's or the game's own choice: so {"error":"..."} is
                  any error, {"event":"message","text":"..."} any message
  ~ status N      the exit status the current run must end with (default 0)
  ~ store         the runs use a store file (fresh for this scenario), not memory
  ~ store-text T  appends the line T to the store file before the current run starts
  ~ store-bytes T the same, but \\xNN in T is the byte NN and \\\\ a backslash, for
                  a file that is not valid UTF-8
  ~ store-fifo    the store file is a named pipe, not a regular file, from the first run
                  on; after the last run it must be one still
  ~ args A B ...  runs the driver of the current run with exactly these arguments
                  (split as a shell would, {store} standing for the store file's
                  path) instead of the usual ones; a run that must end with status 2
                  (a bad command line) may write its usage note to standard error
  ~ run           ends this run of the driver and starts a new one on the same store
A table repeats the lines between its rows and its end once for each row:
  ~ table | A | B | names the columns
  ~ row | 1 | x |   one row: its cells, in the order of the columns
  ~ end             ends the lines to repeat; in them each {A} stands for the row's
                    cell, and a line that is only {A} is left out where the cell is
                    empty; the lines may hold directives, ~ run among them
  ~ repeat N        repeats the lines up to its ~ end N times (a table of N empty
                    rows); tables and repeats do not nest
Every other line (commands, comments, blank lines) goes to the driver as it is.
usage: run_scenario.py DRIVER SCENARIO
"""
import json
import os
import re
import shlex
import stat
import subprocess
import sys
import tempfile

BAD_COMMAND_LINE = 2


class Run:
    def __init__(self):
        self.script = []
        self.expected = []
        self.status = 0
        self.store_bytes = b""
        self.args = None


def unescape_bytes(text):
    out = bytearray()
    at = 0
    while at < len(text):
        if text.startswith("\\\\", at):
            out += b"\\"
            at += 2
        elif re.match(r"\\x[0-9A-Fa-f]{2}", text[at:at + 4]):
            out.append(int(text[at + 2:at + 4], 16))
            at += 4
        else:
            out += text[at].encode("utf-8")
            at += 1
    return bytes(out)


def cells(text):
    """The cells of `| a | b |`, the outer bars dropped; a cell may be empty."""
    text = text.strip()
    text = text[1:] if text.startswith("|") else text
    text = text[:-1] if text.endswith("|") else text
    return [cell.strip() for cell in text.split("|")]


def expand_tables(path, lines):
    """Gives (where, line) pairs with every table's lines repeated for its rows."""
    out = []
    table = None
    for number, line in lines:
        if table is not None and line.startswith(("~ table ", "~ repeat ")):
            raise SystemExit(f"{path}:{number}: a table or repeat inside another")
        if line.startswith("~ table "):
            table = {"columns": cells(line[len("~ table "):]), "rows": [], "lines": [], "at": number}
        elif line.startswith("~ repeat "):
            count = int(line[len("~ repeat "):])
            table = {"columns": [], "rows": [(number, [])] * count, "lines": [], "at": number}
        elif table is None:
            out.append((number, line))
        elif line.startswith("~ row "):
            row = cells(line[len("~ row "):])
            if len(row) != len(table["columns"]):
                raise SystemExit(f"{path}:{number}: {len(row)} cells for {len(table['columns'])} columns")
            table["rows"].append((number, row))
        elif line == "~ end":
            for row_number, row in table["rows"]:
                values = dict(zip(table["columns"], row))
                for at, template in table["lines"]:
                    if template.startswith("{") and template.endswith("}") and values.get(template[1:-1]) == "":
                        continue
                    for column, value in values.items():
                        template = template.replace("{" + column + "}", value)
                    out.append((f"{at} (row at line {row_number})", template))
            table = None
        else:
            table["lines"].append((number, line))
    if table is not None:
        raise SystemExit(f"{path}:{table['at']}: the table has no ~ end")
    return out


def parse(path):
    runs = [Run()]
    use_store = False
    fifo = False
    with open(path, encoding="utf-8") as f:
        lines = expand_tables(path, [(number, raw.rstrip("\n")) for number, raw in enumerate(f, 1)])
        for number, line in lines:
            run = runs[-1]
            if line.startswith("= "):
                run.expected.append((number, line[2:]))
            elif line.startswith("~ "):
                word, _, rest = line[2:].partition(" ")
                if word == "status":
                    run.status = int(rest)
                elif word == "store":
                    use_store = True
                elif word == "store-fifo":
                    use_store = fifo = True
                elif word == "store-text":
                    run.store_bytes += rest.encode("utf-8") + b"\n"
                elif word == "store-bytes":
                    run.store_bytes += unescape_bytes(rest) + b"\n"
                elif word == "args":
                    run.args = shlex.split(rest)
                elif word == "run":
                    runs.append(Run())
                else:
                    raise SystemExit(f"{path}:{number}: unknown directive {word!r}")
            else:
                run.script.append(line)
    return runs, use_store, fifo


def free_wording_keys(want):
    """The keys whose "..." is free wording: an error's reason, a message's text."""
    if "error" in want:
        return {"error"}
    if want.get("event") == "message":
        return {"text"}
    return set()


def same(want, got):
    """Equal as JSON values: true is not 1, 1 is not "1"."""
    if type(want) is not type(got):
        return False
    if isinstance(want, dict):
        return want.keys() == got.keys() and all(same(want[key], got[key]) for key in want)
    if isinstance(want, list):
        return len(want) == len(got) and all(same(w, g) for w, g in zip(want, got))
    return want == got


def wording_matches(want, got):
    if not isinstance(want, str) or not isinstance(got, str) or "..." not in want:
        return same(want, got)
    pattern = ".*".join(re.escape(part) for part in want.split("..."))
    return re.fullmatch(pattern, got, re.DOTALL) is not None


def mismatch(want_text, got_text):
    """Why the reply got_text does not answer the expected line want_text, or None."""
    want = json.loads(want_text)
    try:
        got = json.loads(got_text)
    except ValueError:
        return "the reply is not JSON"
    if not isinstance(got, dict):
        return "the reply is not a JSON object"
    free = free_wording_keys(want)
    for key, value in want.items():
        if key not in got:
            return f"the reply has no {key!r}"
        fits = wording_matches(value, got[key]) if key in free else same(value, got[key])
        if not fits:
            return f"{key!r} differs"
    return None


def check_expected(path, lines):
    """Stops on an expected line that is not a JSON object: it could never match."""
    for number, want in lines:
        try:
            value = json.loads(want)
        except ValueError as bad:
            raise SystemExit(f"{path}:{number}: the expected line is not JSON: {bad}")
        if not isinstance(value, dict):
            raise SystemExit(f"{path}:{number}: the expected line is not a JSON object")


# Under Wine a program now and then never starts: it hangs or ends before its first
# line, printing nothing on either stream. Where the suite says so (VARNOK_RETRY_UNSTARTED),
# such a run, which read nothing and wrote nothing, is run once more, and said. A run
# that printed anything is judged as it is.
def run_driver(command, script):
    tries = 2 if os.environ.get("VARNOK_RETRY_UNSTARTED") else 1
    for attempt in range(1, tries + 1):
        try:
            done = subprocess.run(command, input=script, capture_output=True, timeout=60)
        except subprocess.TimeoutExpired as hung:
            if attempt == tries or hung.stdout or hung.stderr:
                raise
            print(f"{command[0]}: hung without a word; run again", file=sys.stderr)
            continue
        if done.returncode == 0 or done.stdout or done.stderr or attempt == tries:
            return done
        print(f"{command[0]}: ended ({done.returncode}) without a word; run again", file=sys.stderr)
    return done


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    driver, path = argv[1], argv[2]
    runs, use_store, fifo = parse(path)
    for run in runs:
        check_expected(path, run.expected)
    failed = False
    with tempfile.TemporaryDirectory() as tmp:
        store = os.path.join(tmp, "Varnok.conf")
        if fifo:
            os.mkfifo(store)
        for index, run in enumerate(runs, 1):
            if run.store_bytes:
                with open(store, "ab") as f:
                    f.write(run.store_bytes)
            if run.args is not None:
                arguments = [a.replace("{store}", store) for a in run.args]
            else:
                arguments = ["--store", store] if use_store else []
            script = ("\n".join(run.script) + "\n").encode("utf-8")
            done = run_driver([driver] + arguments, script)
            try:
                actual = done.stdout.decode("utf-8").splitlines()
            except UnicodeDecodeError as bad:
                print(f"{path}: run {index} printed text that is not UTF-8: {bad}")
                actual = done.stdout.decode("utf-8", errors="backslashreplace").splitlines()
                failed = True
            for at, (number, want) in enumerate(run.expected):
                got = actual[at] if at < len(actual) else "<nothing>"
                why = mismatch(want, got) if at < len(actual) else "no reply"
                if why is not None:
                    print(f"{path}:{number}: run {index}, reply {at + 1}: {why}\n"
                          f"  expected: {want}\n  actual:   {got}")
                    failed = True
            if len(actual) > len(run.expected):
                print(f"{path}: run {index} printed more than expected:")
                for extra in actual[len(run.expected):]:
                    print(f"  {extra}")
                failed = True
            if done.returncode != run.status:
                print(f"{path}: run {index} ended with status {done.returncode}, expected {run.status}")
                failed = True
            if done.stderr and run.status != BAD_COMMAND_LINE:
                print(f"{path}: run {index} wrote to standard error:\n"
                      f"{done.stderr.decode('utf-8', errors='backslashreplace')}")
                failed = True
        if fifo and not stat.S_ISFIFO(os.lstat(store).st_mode):
            print(f"{path}: the store is no longer a named pipe")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
