#!/usr/bin/env python3
"""Fails when an include in the source tree runs up a layer.

Each folder of src/ is a floor; a file may include files of its own folder and of
lower floors only. Two folders on one floor stay apart.
usage: check_layers.py SRC_DIR
"""
import pathlib
import re
import sys

FLOORS = {
    "form": 1,
    "character": 2,
    "hub": 3,
    "fight": 3,
    "opponents": 4,
    "locations": 5,
    "game": 6,
    "store": 7,
    "json": 7,
    "qt": 8,
    "driver": 8,
    "web": 8,
    "app": 9,
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def faults(src):
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in FLOORS:
            found.append(f"{path}: folder {folder} has no floor")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1).split("/")[0]
            if target == folder:
                continue
            where = f"{path.relative_to(src)}:{number}"
            if target not in FLOORS:
                found.append(f"{where}: includes {match.group(1)}, outside every layer")
            elif FLOORS[target] >= FLOORS[folder]:
                found.append(f"{where}: {folder} (floor {FLOORS[folder]}) includes "
                             f"{match.group(1)} (floor {FLOORS[target]})")
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    found = faults(pathlib.Path(sys.argv[1]))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
