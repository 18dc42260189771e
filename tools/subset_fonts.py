#!/usr/bin/env python3
"""Cuts a face down to what a player of the game can see and type, and renames it.

Kept: Latin (Basic, Latin-1, Extended-A and -B, Extended Additional), combining marks,
Cyrillic with its supplement, general punctuation, currency and letterlike signs, the
minus sign and U+FFFD (what the game shows for bytes that are no text); every layout
feature of those glyphs; no hinting instructions (the glyphs are drawn unhinted or
auto-hinted at the game's small sizes; the advance widths are the face's own).
A face whose licence reserves its name must be renamed once it is cut: --family names
the new family, and the old name is kept nowhere but in the copyright notice.
usage: subset_fonts.py IN.ttf OUT.ttf [--family NAME]
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

UNICODES = ("U+0020-007E,U+00A0-024F,U+0300-036F,U+0400-052F,U+1E00-1EFF,"
            "U+2000-206F,U+20A0-20CF,U+2100-214F,U+2212,U+FFFD")

# name IDs: 1 family, 3 unique id, 4 full name, 6 PostScript name, 16 and 17 the
# typographic family and style, 21 and 22 the WWS family and style.
FAMILY_NAMES = (1, 16, 21)


def rename(font, family):
    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    for record in list(names.names):
        if record.nameID in FAMILY_NAMES:
            record.string = family
        elif record.nameID == 4:
            record.string = family if style == "Regular" else f"{family} {style}"
        elif record.nameID == 6:
            record.string = f"{family.replace(' ', '')}-{style.replace(' ', '')}"
        elif record.nameID == 3:
            record.string = f"{family} {style}; subset for Varnok"
    names.names = [r for r in names.names if r.nameID not in (17, 22) or style != "Regular"]


def main(argv):
    args = argv[1:]
    family = None
    if "--family" in args:
        at = args.index("--family")
        family = args[at + 1]
        del args[at:at + 2]
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.hinting = False
    options.notdef_outline = True
    options.glyph_names = False
    font = TTFont(args[0])
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
    subsetter.subset(font)
    if family:
        rename(font, family)
    font.flavor = None
    font.save(args[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
