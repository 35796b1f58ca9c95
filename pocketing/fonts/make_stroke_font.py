#!/usr/bin/env python3
"""Writes the stroke font KST32B.TXT from a Hershey font of Debian's hershey-fonts-data.

Regenerate (from the repository's root):

    apt-get install hershey-fonts-data
    python3 pocketing/fonts/make_stroke_font.py > pocketing/fonts/KST32B.TXT

The font file is a sequence of words: a key ("%04X" of a one-byte character) followed by its
stroke word. A stroke word draws on a grid 30 wide and 32 high, one byte per code:
  0x21-0x26, 0x28-0x3F  pen up, x := 0-5, 6-29
  0x60-0x7D             x := 0-29 without drawing
  0xA1-0xBF             pen up, y := 1-31
  0xC0-0xDF             y := 0-31 and draw from the last point
Every glyph here moves with a pen-up x and a pen-up y code and draws each piece with an x code
(when x changes) and a drawing y code.

The Hershey glyphs are 32 units high (y from -16 at the top to 16 at the bottom, baseline 9);
they keep their size: grid x is Hershey x less the glyph's left bearing, grid y is 16 less
Hershey y, and the few points at the very top (-16) are drawn at 31.
"""

import sys

SOURCE = "/usr/share/hershey-fonts/rowmans.jhf"

# The font data's licence asks for these acknowledgements beside the data. None of their words
# is a key that a character can have.
HEADER = """\
Stroke font made from the Hershey font "rowmans" (Roman simplex) of Debian's hershey-fonts-data.
The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the
U. S. National Bureau of Standards.
The format of the Font data in this distribution was originally created by James Hurt,
Cognition, Inc., 900 Technology Park Drive, Billerica, MA 01821 (mit-eddie!ci-dandelion!hurt).
"""

# A space draws nothing: one ignored code, as a key needs a word after it.
SPACE_GLYPH = "'"


def glyph_records(path):
    """Yields (vertex count, coordinate text) per glyph; records may run over several lines."""
    with open(path, encoding="latin-1") as f:
        text = f.read().splitlines()
    i = 0
    while i < len(text):
        line = text[i]
        count = int(line[5:8])
        data = line[8:]
        while len(data) < 2 * count:
            i += 1
            data += text[i]
        yield data[: 2 * count]
        i += 1


def strokes_of(data):
    """The glyph's strokes as lists of grid points."""
    left = ord(data[0]) - ord("R")
    strokes = [[]]
    for j in range(2, len(data), 2):
        pair = data[j : j + 2]
        if pair == " R":
            strokes.append([])
            continue
        x = ord(pair[0]) - ord("R") - left
        y = min(16 - (ord(pair[1]) - ord("R")), 31)
        if not (0 <= x <= 29 and 0 <= y):
            raise ValueError(f"point {pair!r} lies off the grid")
        if not strokes[-1] or strokes[-1][-1] != (x, y):
            strokes[-1].append((x, y))
    return [s for s in strokes if len(s) > 1]


def pen_up_x(x):
    return bytes([0x21 + x if x <= 5 else 0x22 + x])


def chained(strokes):
    """The strokes in drawing order: a stroke that meets the pen's place (at either end) comes
    next, turned to start there; otherwise the next one in the glyph's order."""
    rest = list(strokes)
    at = None
    while rest:
        meeting = [s for s in rest if at in (s[0], s[-1])]
        stroke = meeting[0] if meeting else rest[0]
        rest.remove(stroke)
        if stroke[0] != at and (stroke[-1] == at or stroke[0][1] == 0):
            stroke = stroke[::-1]
        yield stroke
        at = stroke[-1]


def stroke_word(strokes):
    """Encodes the strokes; a stroke that starts where the last one ended draws on."""
    word = bytearray()
    at = None
    for stroke in chained(strokes):
        if stroke[0] != at:
            x, y = stroke[0]
            if y == 0:
                raise ValueError("a stroke lies on the bottom row, where no move can reach")
            word += pen_up_x(x) + bytes([0xA0 + y])
        at = stroke[0]
        for x, y in stroke[1:]:
            if x != at[0]:
                word += bytes([0x60 + x])
            word += bytes([0xC0 + y])
            at = (x, y)
    return bytes(word)


def possible_keys():
    """Every key a character can have: one byte, or a first byte from 0x21 with a second."""
    keys = {"%04X" % b for b in range(0x100)}
    keys.update("%X%X" % (b1, b2) for b1 in range(0x21, 0x100) for b2 in range(1, 0x100))
    return keys


def main():
    keys = possible_keys()
    for word in HEADER.split():
        if word in keys:
            raise ValueError(f"header word {word!r} could be taken for a key")
    out = sys.stdout.buffer
    out.write(HEADER.replace("\n", "\r\n").encode("ascii"))
    out.write(b"0020 " + SPACE_GLYPH.encode("ascii") + b"\r\n")
    records = list(glyph_records(SOURCE))
    # The file holds the characters from the space on, in code order.
    for code in range(0x21, 0x7F):
        out.write(b"%04X " % code + stroke_word(strokes_of(records[code - 0x20])) + b"\r\n")


if __name__ == "__main__":
    main()
