#!/usr/bin/env python3
"""Merges the subsets of one face (latin, latin-ext, cyrillic, ...) into one TrueType file.

Qt uses only one file per family and weight, so a face shipped as subsets must be one
file again before the game can draw Russian and Latin text in it.
usage: merge_fonts.py OUT.ttf SUBSET.woff...
"""
import sys

from fontTools.merge import Merger


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    merged = Merger().merge(argv[2:])
    merged.flavor = None
    merged.save(argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
