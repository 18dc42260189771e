#!/usr/bin/python3
"""Packs a rendered icon as a PNG of 256 colours (libimagequant, dithered): a third of
the bytes of the full-colour one, with no banding to see at an icon's size. A first
visit fetches every icon the service worker keeps.
usage: pack_icon.py IN.png OUT.png
"""
import sys

from PIL import Image


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    image = Image.open(argv[1])
    packed = image.quantize(256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.FLOYDSTEINBERG)
    packed.save(argv[2], optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
