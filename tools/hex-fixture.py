#!/usr/bin/env python3
"""Turns annotated hex fixtures (tests/data/saves/*.hex) into the binary .save files beside them.

Syntax: hex byte pairs; "text" for the raw UTF-8 bytes of text; '#' comments to the end of the
line. The test suite checks that every .save matches its .hex, so run this after editing one.
"""
import pathlib
import sys


def parse(text):
    out = bytearray()
    i = 0
    while i < len(text):
        c = text[i]
        if c == '#':
            while i < len(text) and text[i] != '\n':
                i += 1
        elif c == '"':
            end = text.index('"', i + 1)
            out += text[i + 1:end].encode()
            i = end + 1
        elif c.isspace():
            i += 1
        else:
            out.append(int(text[i:i + 2], 16))
            i += 2
    return bytes(out)


def main(paths):
    for name in paths:
        path = pathlib.Path(name)
        path.with_suffix('.save').write_bytes(parse(path.read_text()))


if __name__ == '__main__':
    main(sys.argv[1:] or sorted(str(p) for p in pathlib.Path('tests/data/saves').glob('*.hex')))
