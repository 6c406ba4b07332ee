"""Bubble lettering drawn as stroked paths (the rasteriser has no text).

Each glyph is a list of strokes in a box one unit tall (y down) and `width` wide:
("l", points) a polyline, ("c", points) a smooth curve through the points,
("o", cx, cy, rx, ry) an ellipse, ("d", x, y) a dot.
"""

from svglib import _fmt, path, ellipse, circle, smooth_path, pts_path

GLYPHS = {
    "A": (0.72, [("l", [(0.05, 0.95), (0.36, 0.05), (0.67, 0.95)]), ("l", [(0.17, 0.64), (0.55, 0.64)])]),
    "C": (0.66, [("c", [(0.6, 0.2), (0.38, 0.05), (0.12, 0.2), (0.05, 0.5), (0.12, 0.8), (0.38, 0.95), (0.62, 0.8)])]),
    "D": (0.68, [("l", [(0.06, 0.05), (0.06, 0.95)]), ("c", [(0.06, 0.05), (0.36, 0.07), (0.6, 0.3), (0.63, 0.5), (0.6, 0.7), (0.36, 0.93), (0.06, 0.95)])]),
    "E": (0.58, [("l", [(0.56, 0.05), (0.06, 0.05), (0.06, 0.95), (0.56, 0.95)]), ("l", [(0.06, 0.5), (0.46, 0.5)])]),
    "F": (0.56, [("l", [(0.56, 0.05), (0.06, 0.05), (0.06, 0.95)]), ("l", [(0.06, 0.48), (0.46, 0.48)])]),
    "H": (0.68, [("l", [(0.06, 0.05), (0.06, 0.95)]), ("l", [(0.62, 0.05), (0.62, 0.95)]), ("l", [(0.06, 0.5), (0.62, 0.5)])]),
    "I": (0.22, [("l", [(0.11, 0.05), (0.11, 0.95)])]),
    "K": (0.64, [("l", [(0.06, 0.05), (0.06, 0.95)]), ("l", [(0.58, 0.05), (0.1, 0.56)]), ("l", [(0.26, 0.4), (0.62, 0.95)])]),
    "L": (0.58, [("l", [(0.06, 0.05), (0.06, 0.95), (0.56, 0.95)])]),
    "M": (0.84, [("l", [(0.06, 0.95), (0.06, 0.05), (0.42, 0.58), (0.78, 0.05), (0.78, 0.95)])]),
    "N": (0.7, [("l", [(0.06, 0.95), (0.06, 0.05), (0.64, 0.95), (0.64, 0.05)])]),
    "O": (0.74, [("o", 0.37, 0.5, 0.31, 0.45)]),
    "P": (0.62, [("l", [(0.06, 0.95), (0.06, 0.05)]), ("c", [(0.06, 0.05), (0.36, 0.05), (0.56, 0.17), (0.57, 0.3), (0.5, 0.46), (0.3, 0.53), (0.06, 0.53)])]),
    "R": (0.66, [("l", [(0.06, 0.95), (0.06, 0.05)]), ("c", [(0.06, 0.05), (0.36, 0.05), (0.56, 0.17), (0.57, 0.3), (0.5, 0.45), (0.3, 0.52), (0.06, 0.52)]), ("l", [(0.3, 0.52), (0.62, 0.95)])]),
    "S": (0.66, [("c", [(0.6, 0.18), (0.44, 0.05), (0.2, 0.07), (0.08, 0.24), (0.22, 0.42), (0.46, 0.53), (0.6, 0.72), (0.5, 0.92), (0.26, 0.96), (0.06, 0.82)])]),
    "T": (0.66, [("l", [(0.03, 0.05), (0.63, 0.05)]), ("l", [(0.33, 0.05), (0.33, 0.95)])]),
    "U": (0.68, [("c", [(0.06, 0.05), (0.06, 0.5), (0.1, 0.8), (0.34, 0.95), (0.58, 0.8), (0.62, 0.5), (0.62, 0.05)])]),
    "W": (0.86, [("l", [(0.03, 0.05), (0.22, 0.95), (0.43, 0.38), (0.64, 0.95), (0.83, 0.05)])]),
    "Y": (0.66, [("l", [(0.03, 0.05), (0.33, 0.5), (0.63, 0.05)]), ("l", [(0.33, 0.5), (0.33, 0.95)])]),
    "Z": (0.68, [("l", [(0.06, 0.05), (0.62, 0.05), (0.06, 0.95), (0.64, 0.95)])]),
    "!": (0.24, [("l", [(0.12, 0.05), (0.12, 0.62)]), ("d", 0.12, 0.92)]),
    "?": (0.62, [("c", [(0.06, 0.26), (0.3, 0.05), (0.56, 0.22), (0.33, 0.48), (0.31, 0.66)]), ("d", 0.31, 0.93)]),
    "1": (0.4, [("l", [(0.04, 0.26), (0.26, 0.05), (0.26, 0.95)])]),
    "2": (0.62, [("c", [(0.06, 0.26), (0.3, 0.05), (0.56, 0.2), (0.5, 0.48)]), ("l", [(0.5, 0.48), (0.06, 0.95), (0.6, 0.95)])]),
    " ": (0.36, []),
}


def glyph_d(ch, x, y, h, sx=1.0):
    """Path data of one glyph's line strokes, and a list of its dots and ellipses."""
    width, strokes = GLYPHS[ch]
    parts, extras = [], []
    for s in strokes:
        kind = s[0]
        if kind in ("l", "c"):
            pts = [(x + px * h * sx, y + py * h) for px, py in s[1]]
            parts.append(pts_path(pts, closed=False) if kind == "l" else smooth_path(pts, closed=False))
        elif kind == "o":
            extras.append(("o", x + s[1] * h * sx, y + s[2] * h, s[3] * h * sx, s[4] * h))
        elif kind == "d":
            extras.append(("d", x + s[1] * h * sx, y + s[2] * h))
    return " ".join(parts), extras, width * h * sx


def text_width(txt, h, spacing=0.12, sx=1.0):
    w = 0.0
    for ch in txt:
        w += GLYPHS[ch][0] * h * sx + spacing * h
    return w - spacing * h


def lettering(txt, x, y, h, fill, outline="#1b1233", weight=0.2, outline_w=0.12, shine=None,
              spacing=0.12, sx=1.0, center=False, shadow=None):
    """Returns SVG elements: optional drop shadow, dark outline, coloured stroke, shine line.

    `fill` may be a colour or a gradient url; `weight` and `outline_w` are fractions of h.
    """
    if center:
        x -= text_width(txt, h, spacing, sx) / 2
    sw = weight * h
    ow = sw + 2 * outline_w * h
    ds, extras_all = [], []
    cx = x
    for ch in txt:
        d, extras, w = glyph_d(ch, cx, y, h, sx)
        if d:
            ds.append(d)
        extras_all.extend(extras)
        cx += w + spacing * h
    d = " ".join(ds)
    out = []

    def layer(width, colour, dx=0.0, dy=0.0, opacity=None):
        t = f"translate({_fmt(dx)} {_fmt(dy)})" if (dx or dy) else None
        items = []
        if d:
            items.append(path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                              stroke_linejoin="round", opacity=opacity, transform=t))
        for e in extras_all:
            if e[0] == "o":
                items.append(ellipse(e[1] + dx, e[2] + dy, e[3], e[4], fill="none", stroke=colour,
                                     stroke_width=width, opacity=opacity))
            else:
                items.append(circle(e[1] + dx, e[2] + dy, width / 2, fill=colour, opacity=opacity))
        return items

    if shadow:
        out += layer(ow, shadow, 0.05 * h, 0.07 * h, 0.55)
    out += layer(ow, outline)
    out += layer(sw, fill)
    if shine:
        out += layer(sw * 0.28, shine, -0.02 * h, -0.045 * h, 0.85)
    return out
