#!/usr/bin/python3
"""Writes each committed face as the WOFF2 web font the browser edition serves.

The same glyphs, tables and names as the TTF beside it, only packed as WOFF2 (Brotli),
so the page draws exactly the faces the window draws. Needs fontTools and brotli.
usage: woff2_fonts.py FONT.ttf...   (writes FONT.woff2 beside each)
"""
import pathlib
import sys

from fontTools.ttLib import TTFont


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    for name in argv[1:]:
        source = pathlib.Path(name)
        font = TTFont(source)
        font.flavor = "woff2"
        target = source.with_suffix(".woff2")
        font.save(target)
        print(f"{target}: {target.stat().st_size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
