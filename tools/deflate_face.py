#!/usr/bin/env python3
"""Packs a face for the Windows program's resources: its size in bytes (four, least
significant first), then the face as one raw DEFLATE stream (zlib's best, no wrapper),
which the program unpacks itself before it registers the face. The same bytes for the
same face.

usage: deflate_face.py FACE.ttf OUT
"""
import struct
import sys
import zlib


def pack(face):
    # Raw DEFLATE with the largest window and memory zlib has.
    packer = zlib.compressobj(9, zlib.DEFLATED, -15, 9, zlib.Z_DEFAULT_STRATEGY)
    return struct.pack("<I", len(face)) + packer.compress(face) + packer.flush()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(sys.argv[1], "rb") as f:
        face = f.read()
    packed = pack(face)
    # Checked here with zlib's own reader, so a packing fault stops the build.
    if zlib.decompress(packed[4:], -15) != face:
        print(f"deflate_face.py: {sys.argv[1]} does not unpack to itself", file=sys.stderr)
        return 1
    with open(sys.argv[2], "wb") as f:
        f.write(packed)
    return 0


if __name__ == "__main__":
    sys.exit(main())
