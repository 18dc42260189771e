#!/usr/bin/env python3
"""Writes the functions Asyncify has to instrument in the page's module: every function
that can be on the stack while the module waits on the page, one name a line, for
-sASYNCIFY_ONLY=@OUT.

The module waits only in its EM_ASYNC_JS imports (the glue names them __asyncjs__NAME).
A function can wait when it calls one of them, calls a function that can wait, or makes
an indirect call of a type that some function in the table of that type can wait in:
a virtual call or a std::function reaches only functions of its own signature. Asyncify
left to itself takes every indirect call as one that can wait, which instruments nearly
the whole program; this is the same reasoning with the signature taken into account.

WASM is the module linked with the final link's flags and its function names kept
(--profiling-funcs), so that its functions are the ones Asyncify sees.
usage: asyncify_list.py WASM_DIS WASM GLUE_JS OUT
"""
import pathlib
import re
import subprocess
import sys

sys.setrecursionlimit(20000)  # the matcher below recurses once a character

TYPE = re.compile(r"^ \(type \$(\S+) \(func(.*)\)\)$")
IMPORT = re.compile(r'^ \(import "[^"]*" "[^"]*" \(func \$(\S+?)((?: \((?:param|result)[^)]*\))*)\)\)$')
FUNC = re.compile(r"^ \(func \$(\S+)(.*)$")
CALL = re.compile(r"\((?:return_)?call \$([^\s)]+)")
CALL_INDIRECT = re.compile(r"\((?:return_)?call_indirect (?:\$\S+ )?\(type \$([^\s)]+)\)")
ELEM = re.compile(r"^ \(elem ")
PARAMS = re.compile(r"\(param (?:\$\S+ )?([^)]*)\)")
RESULTS = re.compile(r"\(result ([^)]*)\)")
ESCAPE = re.compile(rb"\\([0-9a-fA-F]{2})")


def signature(text):
    params = " ".join(PARAMS.findall(text)).split()
    results = " ".join(RESULTS.findall(text)).split()
    return tuple(params), tuple(results)


def readable(name):
    """A name as the text format escapes it, in the words Asyncify's lists take."""
    return ESCAPE.sub(lambda m: bytes([int(m.group(1), 16)]), name.encode("utf-8")).decode("utf-8")


class MatcherBreaks(Exception):
    pass


def binaryen_match(pattern, value):
    """Binaryen 108's wildcard match, step for step: on a "*" just past a VALUE that
    matched so far it reads past VALUE's end, which aborts the link."""
    for i, char in enumerate(pattern):
        if char == "*":
            if binaryen_match(pattern[i + 1:], value[i:]):
                return True
            if not value:
                return False
            if i + 1 > len(value):
                raise MatcherBreaks
            return binaryen_match(pattern[i:], value[i + 1:])
        if i >= len(value) or char != value[i]:
            return False
    return len(value) == len(pattern)


def safe(entry, name, everything):
    """Whether ENTRY names NAME and Binaryen can hold it against every function's name
    (matching more than NAME only instruments more)."""
    try:
        for other in everything:
            binaryen_match(entry, other)
    except MatcherBreaks:
        return False
    return binaryen_match(entry, name)


def candidates(name):
    """Entries for NAME: itself, or with ".", "#" and "?" as "*"; then cut at the last of
    them with a "*" for the rest (a copy's ".1": the matcher breaks on a "*" just past
    another function's whole name, but not on a last one); then with one more "*" further
    left. Never over a bracket, which Binaryen counts to split its lists."""
    entry = re.sub(r"[.#?]", "*", name)
    yield entry
    if entry == name:
        return
    cut = entry.rindex("*")
    if not any(char in "()<>[]{}" for char in entry[cut:]):
        yield entry[:cut] + "*"
    for at in range(entry.index("*") - 1, -1, -1):
        if entry[at] not in "()<>[]{}*":
            yield entry[:at] + "*" + entry[at + 1:]


def listed(names, everything):
    """NAMES as list entries. Emcc reads ".", "#" and "?" as " ", "&" and ",", so a name
    holding one ("~Screen().1", a second copy) is given as a pattern, its "*"s placed so
    that no function's name in EVERYTHING trips the matcher; the "*" of a pointer type
    in a name is one too, and is checked alike."""
    entries = []
    for name in names:
        entry = next((e for e in candidates(name) if "*" not in e or safe(e, name, everything)), None)
        if entry is None:
            raise SystemExit(f"asyncify_list.py: no pattern for {name!r} that Binaryen can match")
        entries.append(entry)
    return entries


def waiting_functions(wat, waits):
    """The defined functions that can be on the stack when one of the imports WAITS waits."""
    types, signatures, calls, indirect, table = {}, {}, {}, {}, []
    current = None
    for line in wat.splitlines():
        if match := TYPE.match(line):
            types[match.group(1)] = signature(match.group(2))
        elif match := IMPORT.match(line):
            signatures[match.group(1)] = signature(match.group(2))
        elif match := FUNC.match(line):
            current = match.group(1)
            signatures[current] = signature(match.group(2))
            calls[current], indirect[current] = set(), set()
        elif ELEM.match(line):
            # "(elem (i32.const 1) $a $b ...)": the offset first, then the functions.
            table += [name.rstrip(")") for name in re.findall(r"\$(\S+)", line.split(")", 1)[1])]
        elif current is not None:
            calls[current].update(CALL.findall(line))
            indirect[current].update(types[name] for name in CALL_INDIRECT.findall(line))
    by_signature = {}
    for name in table:
        by_signature.setdefault(signatures[name], set()).add(name)
    can_wait = set(waits)
    grown = True
    while grown:
        grown = False
        for name in calls:
            if name in can_wait:
                continue
            if calls[name] & can_wait or any(by_signature.get(s, set()) & can_wait for s in indirect[name]):
                can_wait.add(name)
                grown = True
    return sorted(name for name in can_wait if name in calls)


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    wasm_dis, wasm, glue, out = argv[1], argv[2], pathlib.Path(argv[3]), pathlib.Path(argv[4])
    wat = subprocess.run([wasm_dis, wasm], check=True, capture_output=True, text=True).stdout
    # The glue's functions for the waiting imports keep the prefix; the module's name
    # section keeps the name EM_ASYNC_JS was given.
    waits = set(re.findall(r"\b__asyncjs__(\w+)", glue.read_text(encoding="utf-8")))
    waits &= {m.group(1) for m in map(IMPORT.match, wat.splitlines()) if m}
    if not waits:
        raise SystemExit(f"asyncify_list.py: no EM_ASYNC_JS import found in {wasm} (its names not kept?): "
                         "the waits would not be instrumented")
    names = waiting_functions(wat, waits)
    if not names:
        raise SystemExit(f"asyncify_list.py: no function of {wasm} reaches {sorted(waits)}")
    everything = {readable(m.group(1)) for m in map(FUNC.match, wat.splitlines()) if m}
    entries = listed([readable(name) for name in names], everything)
    out.write_text("".join(entry + "\n" for entry in entries), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
