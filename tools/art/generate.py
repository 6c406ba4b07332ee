#!/usr/bin/env python3
"""Regenerates every SVG under assets/art and its MANIFEST.txt.

Run from anywhere: python3 tools/art/generate.py [part...]   (parts: zorlins creatures stages
effects ui; default all). The output is deterministic, so regenerating leaves unchanged files
byte-identical.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svglib import Writer  # noqa: E402
import zorlins  # noqa: E402
import creatures  # noqa: E402
import stages  # noqa: E402
import effects  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))

PARTS = {"zorlins": zorlins.generate, "creatures": creatures.generate, "stages": stages.generate, "effects": effects.generate}


def main(argv):
    names = argv or list(PARTS)
    w = Writer(ROOT)
    for n in names:
        PARTS[n](w)
    print(f"wrote {len(w.files)} files")


if __name__ == "__main__":
    main(sys.argv[1:])
