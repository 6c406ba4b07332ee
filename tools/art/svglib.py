"""Small SVG writer limited to what the game's rasteriser (nanosvg) draws.

Only path, rect, circle, ellipse, line, polyline, polygon, g with transform, presentation
attributes and userSpaceOnUse gradients are produced: nanosvg ignores objectBoundingBox
gradient units and the focal point of radial gradients, so every gradient here is placed in
absolute coordinates with its highlight at its centre.
"""

import math
import os


def _fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append(f'{name}="{_fmt(v)}"')
    return " ".join(out)


# ---------------------------------------------------------------- colours


def rgb(h):
    h = h.lstrip("#")
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    return tuple(int(h[i : i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(x)))) for x in c)


def mix(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return hexc(tuple(ca[i] + (cb[i] - ca[i]) * t for i in range(3)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#0b0618", t)


# ---------------------------------------------------------------- document


class Doc:
    """One SVG file: gradients go to <defs>, shapes to the body, in drawing order."""

    def __init__(self, w, h, prefix="g"):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._n = 0
        self.prefix = prefix

    def _id(self):
        self._n += 1
        return f"{self.prefix}{self._n}"

    def linear(self, x1, y1, x2, y2, stops):
        """stops: list of (offset, colour) or (offset, colour, opacity). Returns url()."""
        gid = self._id()
        s = "".join(_stop(st) for st in stops)
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'x1="{_fmt(x1)}" y1="{_fmt(y1)}" x2="{_fmt(x2)}" y2="{_fmt(y2)}">{s}</linearGradient>'
        )
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops):
        gid = self._id()
        s = "".join(_stop(st) for st in stops)
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'cx="{_fmt(cx)}" cy="{_fmt(cy)}" r="{_fmt(r)}">{s}</radialGradient>'
        )
        return f"url(#{gid})"

    def add(self, s):
        self.body.append(s)
        return s

    def extend(self, items):
        for s in items:
            self.body.append(s)

    def svg(self):
        d = "".join(self.defs)
        b = "\n".join(self.body)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{_fmt(self.w)}" height="{_fmt(self.h)}" '
            f'viewBox="0 0 {_fmt(self.w)} {_fmt(self.h)}">\n'
            + (f"<defs>{d}</defs>\n" if d else "")
            + b
            + "\n</svg>\n"
        )


def _stop(st):
    if len(st) == 2:
        off, col = st
        op = None
    else:
        off, col, op = st
    o = f' stop-opacity="{_fmt(float(op))}"' if op is not None else ""
    return f'<stop offset="{_fmt(float(off))}" stop-color="{col}"{o}/>'


# ---------------------------------------------------------------- shapes


def circle(cx, cy, r, **kw):
    return f"<circle {attrs(cx=cx, cy=cy, r=r, **kw)}/>"


def ellipse(cx, cy, rx, ry, **kw):
    return f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)}/>"


def rect(x, y, w, h, **kw):
    return f"<rect {attrs(x=x, y=y, width=w, height=h, **kw)}/>"


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def line(x1, y1, x2, y2, **kw):
    return f"<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw)}/>"


def polygon(pts, **kw):
    p = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in pts)
    return f'<polygon points="{p}" {attrs(**kw)}/>'


def polyline(pts, **kw):
    p = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in pts)
    return f'<polyline points="{p}" {attrs(**kw)}/>'


def g(children, transform=None, **kw):
    if isinstance(children, str):
        children = [children]
    a = attrs(transform=transform, **kw)
    return f"<g {a}>" + "".join(children) + "</g>"


def pts_path(pts, closed=True):
    d = "M" + " L".join(f"{_fmt(float(x))} {_fmt(float(y))}" for x, y in pts)
    return d + (" Z" if closed else "")


def smooth_path(pts, closed=True, tension=1.0):
    """Catmull-Rom through pts as cubic Beziers."""
    n = len(pts)
    if n < 3:
        return pts_path(pts, closed)
    d = [f"M{_fmt(float(pts[0][0]))} {_fmt(float(pts[0][1]))}"]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append(
            "C"
            + " ".join(_fmt(float(v)) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
        )
    if closed:
        d.append("Z")
    return " ".join(d)


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def burst_pts(cx, cy, r_out, r_in, n, rot=0, jitter=None):
    """Spiky comic burst; jitter is a list of per-spike scale factors."""
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        if jitter and i % 2 == 0:
            r *= jitter[(i // 2) % len(jitter)]
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def ring_path(cx, cy, r_out, r_in):
    """Annulus as one even-odd path."""
    return (
        f"M{_fmt(cx - r_out)} {_fmt(cy)} a{_fmt(r_out)} {_fmt(r_out)} 0 1 0 {_fmt(2 * r_out)} 0 "
        f"a{_fmt(r_out)} {_fmt(r_out)} 0 1 0 {_fmt(-2 * r_out)} 0 Z "
        f"M{_fmt(cx - r_in)} {_fmt(cy)} a{_fmt(r_in)} {_fmt(r_in)} 0 1 0 {_fmt(2 * r_in)} 0 "
        f"a{_fmt(r_in)} {_fmt(r_in)} 0 1 0 {_fmt(-2 * r_in)} 0 Z"
    )


def wrapped(shape_fn, x, width):
    """Emit a shape at x and at x - width and x + width so a tiling layer's edges match."""
    return [shape_fn(x - width), shape_fn(x), shape_fn(x + width)]


class Rand:
    """Deterministic generator (LCG) so regenerating the art gives identical files."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF

    def next(self):
        self.s = (self.s * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.s / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.next()

    def choice(self, seq):
        return seq[int(self.next() * len(seq)) % len(seq)]


# ---------------------------------------------------------------- output


class Writer:
    """Writes files under assets/art and collects the manifest."""

    def __init__(self, root):
        self.root = root
        self.entries = []  # (path, size, description)
        self.files = []

    def write(self, rel, doc):
        full = os.path.join(self.root, rel + ".svg")
        os.makedirs(os.path.dirname(full), exist_ok=True)
        text = doc.svg() if isinstance(doc, Doc) else doc
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
        self.files.append(rel + ".svg")

    def note(self, path, size, description):
        self.entries.append((path, size, description))
