#!/usr/bin/python3
"""Cuts the colour emoji font down to the emoji that the game can show.

    cut_emoji.py FONT OUTPUT FOLDER...

The game shows an emoji only where its texts, its data or its code name one, so the characters of every file in the
folders (written out or as a \\U escape) that the font has are kept, and the other three thousand are dropped. The
whole font is 11 MB, most of what a phone would download.
"""
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SCANNED = {".json", ".cpp", ".h"}
ESCAPE = re.compile(r"\\U([0-9A-Fa-f]{8})|\\u([0-9A-Fa-f]{4})")


def characters_of(folder):
    found = set()
    for path in pathlib.Path(folder).rglob("*"):
        if path.suffix not in SCANNED or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8", errors="ignore")
        found.update(ord(character) for character in text if ord(character) > 0x7F)
        found.update(int(match.group(1) or match.group(2), 16) for match in ESCAPE.finditer(text))
    return found


def main(font_file, output, *folders):
    font = TTFont(font_file)
    wanted = set().union(*(characters_of(folder) for folder in folders))
    kept = sorted(wanted & set(font.getBestCmap()))
    if not kept:
        sys.exit(f"{font_file} has none of the characters in {', '.join(folders)}")
    options = subset.Options()
    # The game lays out one character at a time, so the sequences that join emoji are of no use.
    options.layout_features = []
    options.name_IDs = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=kept)
    subsetter.subset(font)
    pathlib.Path(output).parent.mkdir(parents=True, exist_ok=True)
    font.save(output + ".new")
    pathlib.Path(output + ".new").replace(output)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
