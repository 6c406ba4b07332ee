"""The eight arenas, each as parallax layers that tile horizontally without a seam.

A layer is 3200 x 900 (two screens of 16:9; 90 px per world unit, so 35.56 x 10 units).
Every ridge line is a sum of sines with a whole number of periods across the width, and every
object is drawn again one width to the left and right, so column 0 continues column 3199.
"""

import math
import re

from svglib import (Doc, circle, ellipse, rect, path, line, polygon, polyline, g, smooth_path,
                    pts_path, star_pts, mix, lighten, darken, Rand, _fmt)

LW, LH = 3200, 900
INK = "#23173a"


def ridge(base, waves, step=20, bottom=LH + 10, top=None):
    """Closed path under (or, with top set, above) y(x) = base + sum(a sin(2 pi k x / LW + ph))."""
    pts = []
    for i in range(0, LW + step, step):
        x = min(i, LW)
        y = base + sum(a * math.sin(2 * math.pi * k * x / LW + ph) for a, k, ph in waves)
        pts.append((x, y))
    pts = [(-10, pts[0][1])] + pts + [(LW + 10, pts[-1][1])]
    edge = bottom if top is None else top
    return pts_path(pts + [(LW + 10, edge), (-10, edge)])


def ridge_y(x, base, waves):
    return base + sum(a * math.sin(2 * math.pi * k * x / LW + ph) for a, k, ph in waves)


def tiled(fn, x, half_w):
    """fn(x) -> list of elements; repeated one layer width left/right when it crosses an edge."""
    out = list(fn(x))
    if x - half_w < 0:
        out += fn(x + LW)
    if x + half_w > LW:
        out += fn(x - LW)
    return out


def spread(n, rnd, jitter=0.35):
    """n x positions evenly spread over the width with some jitter (deterministic)."""
    step = LW / n
    return [((i + 0.5) * step + rnd.uniform(-jitter, jitter) * step) % LW for i in range(n)]


def sky(d, stops):
    fill = d.linear(0, 0, 0, LH, stops)
    d.add(rect(0, 0, LW, LH, fill=fill))


def cloud(x, y, s, fill, opacity=1.0, shade=None):
    """A puffy cloud as one path, so see-through clouds show no overlapping circle edges."""
    # bumps along the top from left to right, then a flat rounded base
    bumps = [(-90, 30, 26), (-58, 6, 34), (-16, -14, 44), (30, -4, 38), (68, 14, 28), (92, 34, 18)]
    d = [f"M{_fmt(x - 100 * s)} {_fmt(y + 50 * s)}"]
    px, py = x - 100 * s, y + 50 * s
    for bx, by, r in bumps:
        ex, ey = x + (bx + r * 0.9) * s, y + (by + r * 0.6) * s
        d.append(f"Q{_fmt(x + (bx - r * 0.9) * s)} {_fmt(y + (by - r * 1.3) * s)} {_fmt(x + bx * s)} {_fmt(y + (by - r * 0.75) * s)}")
        d.append(f"Q{_fmt(x + (bx + r * 0.9) * s)} {_fmt(y + (by - r * 1.1) * s)} {_fmt(ex)} {_fmt(ey)}")
    d.append(f"Q{_fmt(x + 118 * s)} {_fmt(y + 50 * s)} {_fmt(x + 100 * s)} {_fmt(y + 56 * s)} L{_fmt(x - 100 * s)} {_fmt(y + 56 * s)} "
             f"Q{_fmt(x - 118 * s)} {_fmt(y + 50 * s)} {_fmt(x - 100 * s)} {_fmt(y + 50 * s)} Z")
    items = [path(" ".join(d), fill=fill, opacity=opacity)]
    if shade:
        items.append(path(f"M{_fmt(x - 96 * s)} {_fmt(y + 46 * s)} Q{_fmt(x)} {_fmt(y + 30 * s)} {_fmt(x + 98 * s)} {_fmt(y + 48 * s)} "
                          f"L{_fmt(x + 100 * s)} {_fmt(y + 56 * s)} L{_fmt(x - 100 * s)} {_fmt(y + 56 * s)} Z",
                          fill=shade, opacity=opacity))
    return items


# ================================================================ TOWN OUTSKIRTS


def town(layer):
    d = Doc(LW, LH, prefix="town" + layer)
    rnd = Rand(101)
    if layer == "far":
        sky(d, [(0, "#2a2f5a"), (0.55, "#5a5f8e"), (1, "#9a8fb0")])
        # storm clouds
        for x in spread(7, rnd):
            y = rnd.uniform(60, 200)
            s = rnd.uniform(1.6, 2.6)
            d.extend(tiled(lambda xx, y=y, s=s: cloud(xx, y, s, "#3a3e6a", 0.85), x, 200 * s))
            d.extend(tiled(lambda xx, y=y, s=s: cloud(xx + 20, y - 14, s * 0.8, "#4a4f7e", 0.7), x, 200 * s))
        d.add(path(ridge(640, [(40, 2, 0.3), (25, 5, 1.1), (12, 11, 2.0)]), fill="#6a6890"))
        # far town skyline with a few lit windows
        xs = spread(46, rnd, 0.2)
        for x in xs:
            w = rnd.uniform(40, 90)
            h = rnd.uniform(60, 170)
            base = ridge_y(x, 660, [(20, 3, 0.5)])
            lit = [(rnd.uniform(0.15, 0.75), rnd.uniform(0.15, 0.8)) for _ in range(3)]

            def bld(xx, w=w, h=h, base=base, lit=lit):
                items = [rect(xx - w / 2, base - h, w, h + 200, fill="#4a4872")]
                for fx, fy in lit:
                    items.append(rect(xx - w / 2 + fx * w, base - h + fy * h, 8, 10, fill="#ffd98a", opacity=0.8))
                return items
            d.extend(tiled(bld, x, w))
        d.add(path(ridge(760, [(14, 4, 0.0), (8, 9, 1.0)]), fill="#3e3a62"))
    elif layer == "mid":
        # houses with pitched roofs, power poles with sagging wires
        ground = [(10, 3, 0.4), (6, 7, 1.3)]
        xs = spread(14, rnd, 0.25)
        cols = ["#c86a5a", "#5a8ac8", "#d8b45a", "#7ab46a", "#b47ac8"]
        for i, x in enumerate(xs):
            w = rnd.uniform(150, 230)
            h = rnd.uniform(110, 170)
            base = ridge_y(x, 770, ground)
            col = cols[i % len(cols)]
            roof = darken(col, 0.35)
            chimney = rnd.next() > 0.4

            def house(xx, w=w, h=h, base=base, col=col, roof=roof, chimney=chimney):
                items = []
                if chimney:
                    items.append(rect(xx + w * 0.2, base - h - 80, 22, 60, fill="#6a5a6a", stroke=INK, stroke_width=5))
                items += [rect(xx - w / 2, base - h, w, h + 60, fill=mix(col, "#3a3e6a", 0.35), stroke=INK,
                               stroke_width=6),
                          polygon([(xx - w / 2 - 20, base - h + 4), (xx, base - h - 80), (xx + w / 2 + 20, base - h + 4)],
                                  fill=roof, stroke=INK, stroke_width=6, stroke_linejoin="round")]
                for wx in (-0.28, 0.12):
                    items.append(rect(xx + wx * w, base - h * 0.72, w * 0.2, w * 0.2, rx=4, fill="#ffe29a",
                                      stroke=INK, stroke_width=4))
                    items.append(line(xx + wx * w + w * 0.1, base - h * 0.72, xx + wx * w + w * 0.1,
                                      base - h * 0.72 + w * 0.2, stroke=INK, stroke_width=3))
                items.append(rect(xx - w * 0.08 + w * 0.25, base - h * 0.38, w * 0.16, h * 0.38 + 2,
                                  fill=darken(col, 0.5), stroke=INK, stroke_width=4))
                return items
            d.extend(tiled(house, x, w / 2 + 30))
        # poles every 400 px: wires are arcs between neighbouring poles, so the spacing divides LW
        for i in range(8):
            x = i * 400 + 200

            def pole(xx):
                items = [rect(xx - 7, 380, 14, 460, fill="#5a4a4a", stroke=INK, stroke_width=4),
                         rect(xx - 46, 396, 92, 12, fill="#5a4a4a", stroke=INK, stroke_width=4)]
                for wy in (400, 430):
                    items.append(path(f"M{xx - 40} {wy} Q{xx + 160} {wy + 60} {xx + 360} {wy}", fill="none",
                                      stroke="#2a2440", stroke_width=3))
                items.append(circle(xx - 40, 396, 5, fill="#9ab0c8"))
                items.append(circle(xx + 40, 396, 5, fill="#9ab0c8"))
                return items
            d.extend(tiled(pole, x, 420))
        d.add(path(ridge(818, ground), fill="#3e5a4a"))
    else:
        # near: fence, puddles, grass tufts, a street lamp
        d.add(path(ridge(850, [(6, 5, 0.2), (4, 13, 0.9)]), fill="#2e4a3a"))
        for i in range(64):
            x = i * 50 + 25
            d.extend(tiled(lambda xx: [rect(xx - 12, 770, 24, 100, fill="#8a6a4a", stroke=INK, stroke_width=4),
                                       polygon([(xx - 12, 770), (xx, 752), (xx + 12, 770)], fill="#8a6a4a", stroke=INK,
                                               stroke_width=4, stroke_linejoin="round")], x, 20))
        d.add(rect(-10, 792, LW + 20, 14, fill="#6a4e36", stroke=INK, stroke_width=4))
        d.add(rect(-10, 830, LW + 20, 14, fill="#6a4e36", stroke=INK, stroke_width=4))
        for x in spread(10, rnd):
            d.extend(tiled(lambda xx: [ellipse(xx, 878, 90, 12, fill="#8a9ac8", opacity=0.55),
                                       ellipse(xx - 20, 875, 40, 4, fill="#ffffff", opacity=0.4)], x, 95))
        for x in spread(30, rnd):
            d.extend(tiled(lambda xx: [path(f"M{xx - 20} 880 q10 -40 14 0 q6 -50 12 0 q8 -36 14 0 Z",
                                            fill="#4a7a4a", stroke=INK, stroke_width=3)], x, 25))
        for x in (800, 2400):
            def lamp(xx):
                glow = d.radial(xx + 50, 560, 120, [(0, "#ffe7a0", 0.6), (1, "#ffe7a0", 0)])
                return [circle(xx + 50, 560, 120, fill=glow),
                        rect(xx - 8, 560, 16, 320, fill="#3a3450", stroke=INK, stroke_width=4),
                        path(f"M{xx} 564 Q{xx} 530 {xx + 50} 534", fill="none", stroke="#3a3450", stroke_width=12),
                        polygon([(xx + 30, 540), (xx + 70, 540), (xx + 62, 566), (xx + 38, 566)], fill="#ffe7a0",
                                stroke=INK, stroke_width=4)]
            d.extend(tiled(lamp, x, 130))
    return d


# ================================================================ RADIANT CASTLE


def castle(layer):
    d = Doc(LW, LH, prefix="castle" + layer)
    rnd = Rand(202)
    if layer == "far":
        sky(d, [(0, "#ffb85a"), (0.5, "#ffe3a0"), (1, "#fff6dc")])
        # two suns (one per screen) so the layer tiles, each with rays
        for x in (800, 2400):
            rays = []
            for i in range(16):
                a = math.radians(i * 22.5)
                rays.append(polygon([(x, 200), (x + math.cos(a - 0.06) * 900, 200 + math.sin(a - 0.06) * 900),
                                     (x + math.cos(a + 0.06) * 900, 200 + math.sin(a + 0.06) * 900)],
                                    fill="#ffffff", opacity=0.18))
            d.extend(rays)
            halo = d.radial(x, 200, 220, [(0, "#ffffff", 0.9), (0.4, "#fff2b0", 0.6), (1, "#ffe3a0", 0)])
            d.add(circle(x, 200, 220, fill=halo))
            d.add(circle(x, 200, 80, fill="#fffbe8"))
        d.add(path(ridge(560, [(60, 2, 0.4), (30, 5, 1.7), (14, 12, 0.3)]), fill="#c8a0d8", opacity=0.8))
        d.add(path(ridge(660, [(40, 3, 1.2), (18, 8, 0.6)]), fill="#a888c8"))
        # distant castle on a hill, once per screen
        for cx in (1200, 2800):
            def far_castle(xx):
                col = "#8a70b0"
                items = [rect(xx - 120, 460, 240, 220, fill=col)]
                for tx, th in ((-130, 200), (-50, 260), (40, 300), (120, 210)):
                    items.append(rect(xx + tx - 22, 640 - th, 44, th, fill=col))
                    items.append(polygon([(xx + tx - 30, 640 - th), (xx + tx, 640 - th - 60), (xx + tx + 30, 640 - th)],
                                         fill="#7a5aa0"))
                return items
            d.extend(tiled(far_castle, cx, 200))
    elif layer == "mid":
        # castle wall with towers and banners
        wall_top = 560
        d.add(rect(-10, wall_top, LW + 20, 400, fill="#d8c8b0", stroke=INK, stroke_width=6))
        for i in range(0, LW, 80):
            d.add(rect(i + 10, wall_top - 40, 50, 44, fill="#d8c8b0", stroke=INK, stroke_width=6))
        for row in range(5):
            y = wall_top + 30 + row * 60
            off = 0 if row % 2 else 64
            for i in range(0, LW + 128, 128):
                d.add(rect(i - off, y, 124, 56, fill="#cbb89c", stroke="#a8927a", stroke_width=3))
        for i in range(4):
            x = i * 800 + 400

            def tower(xx):
                items = [rect(xx - 90, 300, 180, 600, fill="#e8dac2", stroke=INK, stroke_width=6)]
                for k in range(4):
                    items.append(rect(xx - 90 + k * 48, 262, 36, 40, fill="#e8dac2", stroke=INK, stroke_width=6))
                items.append(polygon([(xx - 110, 262), (xx, 100), (xx + 110, 262)], fill="#3a6ad8", stroke=INK,
                                     stroke_width=6, stroke_linejoin="round"))
                items.append(line(xx, 100, xx, 50, stroke=INK, stroke_width=5))
                items.append(polygon([(xx, 50), (xx + 50, 64), (xx, 78)], fill="#ff4a5a", stroke=INK, stroke_width=4))
                items.append(path(f"M{xx - 24} 420 q24 -40 48 0 v60 h-48 Z", fill="#4a3a5a", stroke=INK, stroke_width=5))
                # banner
                items.append(polygon([(xx - 40, 520), (xx + 40, 520), (xx + 40, 680), (xx, 650), (xx - 40, 680)],
                                     fill="#ff4a5a", stroke=INK, stroke_width=5, stroke_linejoin="round"))
                items.append(polygon(star_pts(xx, 580, 22, 9), fill="#ffd84a"))
                return items
            d.extend(tiled(tower, x, 120))
    else:
        # near: parapet along the bottom with flower boxes and pennant strings at the top
        d.add(rect(-10, 820, LW + 20, 100, fill="#bca88a", stroke=INK, stroke_width=6))
        for i in range(0, LW, 100):
            d.add(rect(i + 10, 790, 70, 40, fill="#bca88a", stroke=INK, stroke_width=6))
        for x in spread(12, rnd):
            def flowers(xx):
                items = [rect(xx - 60, 800, 120, 30, rx=6, fill="#8a5a3a", stroke=INK, stroke_width=4)]
                for k in range(5):
                    fx = xx - 48 + k * 24
                    items.append(circle(fx, 792, 11, fill=["#ff6a8a", "#ffd84a", "#ff9a4a"][k % 3], stroke=INK,
                                        stroke_width=3))
                    items.append(circle(fx, 792, 4, fill="#fff6dc"))
                return items
            d.extend(tiled(flowers, x, 70))
        for i in range(8):
            x0 = i * 400
            d.add(path(f"M{x0} 10 Q{x0 + 200} 90 {x0 + 400} 10", fill="none", stroke="#6a4a3a", stroke_width=4))
            for k in range(1, 8):
                t = k / 8
                px = x0 + 400 * t
                py = 10 + 160 * t * (1 - t)
                d.add(polygon([(px - 14, py), (px + 14, py), (px, py + 36)],
                              fill=["#ff4a5a", "#3a6ad8", "#ffd84a"][k % 3], stroke=INK, stroke_width=3))
    return d


# ================================================================ MAGICAL ACADEMY


def academy(layer):
    d = Doc(LW, LH, prefix="acad" + layer)
    rnd = Rand(303)
    if layer == "far":
        sky(d, [(0, "#1a1248"), (0.6, "#5a2a8a"), (1, "#d86aa8")])
        for _ in range(160):
            x, y = rnd.uniform(0, LW), rnd.uniform(0, 520)
            r = rnd.uniform(1.5, 4)
            d.extend(tiled(lambda xx, y=y, r=r: [circle(xx, y, r, fill="#ffffff", opacity=0.8)], x, r))
        for x in (600, 2200):
            d.add(circle(x, 160, 70, fill="#fff4d0"))
            d.add(circle(x + 30, 145, 62, fill="#3a1e6a"))
        d.add(path(ridge(700, [(50, 2, 0.1), (22, 7, 1.3)]), fill="#4a2a7a"))
        # floating islands
        for x in spread(5, rnd):
            y = rnd.uniform(300, 460)

            def island(xx, y=y):
                return [path(f"M{xx - 110} {y} Q{xx} {y - 30} {xx + 110} {y} L{xx + 40} {y + 90} L{xx} {y + 130} "
                             f"L{xx - 50} {y + 80} Z", fill="#5a3a8a"),
                        rect(xx - 20, y - 90, 40, 80, fill="#6a4aa0"),
                        polygon([(xx - 30, y - 90), (xx, y - 150), (xx + 30, y - 90)], fill="#7a5ab8"),
                        rect(xx - 7, y - 70, 14, 18, fill="#ffd86a")]
            d.extend(tiled(island, x, 120))
    elif layer == "mid":
        for i in range(4):
            x = i * 800 + 300

            def hall(xx):
                items = []
                stone, roof = "#7a6ab0", "#3a2a6a"
                items.append(rect(xx - 200, 460, 400, 460, fill=stone, stroke=INK, stroke_width=6))
                for tx, th, tw in ((-200, 440, 100), (200, 380, 90), (0, 560, 120)):
                    items.append(rect(xx + tx - tw / 2, 900 - th, tw, th, fill=lighten(stone, 0.1), stroke=INK,
                                      stroke_width=6))
                    items.append(polygon([(xx + tx - tw / 2 - 16, 900 - th), (xx + tx, 900 - th - 170),
                                          (xx + tx + tw / 2 + 16, 900 - th)], fill=roof, stroke=INK, stroke_width=6,
                                         stroke_linejoin="round"))
                    items.append(polygon(star_pts(xx + tx, 900 - th - 186, 16, 6), fill="#ffd86a", stroke=INK,
                                         stroke_width=3))
                    for wy in range(int(900 - th + 40), 860, 90):
                        items.append(path(f"M{xx + tx - 14} {wy + 40} v-24 q14 -22 28 0 v24 Z", fill="#ffd86a",
                                          stroke=INK, stroke_width=4))
                items.append(circle(xx, 560, 46, fill="#ffd86a", stroke=INK, stroke_width=6))
                items.append(line(xx, 560, xx, 530, stroke=INK, stroke_width=5))
                items.append(line(xx, 560, xx + 22, 566, stroke=INK, stroke_width=5))
                return items
            d.extend(tiled(hall, x, 280))
        # floating books with glowing trails
        for x in spread(9, rnd):
            y = rnd.uniform(140, 380)
            col = rnd.choice(["#d84a6a", "#4a8ad8", "#4ab87a", "#d8a24a"])

            def book(xx, y=y, col=col):
                glow = d.radial(xx, y, 60, [(0, "#ffe7a0", 0.5), (1, "#ffe7a0", 0)])
                return [circle(xx, y, 60, fill=glow),
                        polygon([(xx - 40, y - 10), (xx, y), (xx + 40, y - 10), (xx + 40, y + 20), (xx, y + 30),
                                 (xx - 40, y + 20)], fill=col, stroke=INK, stroke_width=4, stroke_linejoin="round"),
                        polygon([(xx - 34, y - 14), (xx, y - 4), (xx + 34, y - 14), (xx + 34, y + 12), (xx, y + 22),
                                 (xx - 34, y + 12)], fill="#fff6e0", stroke=INK, stroke_width=3,
                                stroke_linejoin="round"),
                        line(xx, y - 4, xx, y + 22, stroke=INK, stroke_width=3)]
            d.extend(tiled(book, x, 70))
    else:
        d.add(path(ridge(846, [(8, 4, 0.5), (5, 11, 1.5)]), fill="#2a4a3a"))
        for x in spread(16, rnd):
            w = rnd.uniform(80, 150)
            d.extend(tiled(lambda xx, w=w: [ellipse(xx, 850, w, 50, fill="#2f6a4a", stroke=INK, stroke_width=5),
                                            ellipse(xx - w * 0.3, 830, w * 0.4, 20, fill="#4a8a5a", opacity=0.7)],
                           x, w + 10))
        for i in range(6):
            x = i * 533.33 + 260

            def lantern(xx):
                glow = d.radial(xx, 690, 90, [(0, "#a0f0ff", 0.6), (1, "#a0f0ff", 0)])
                return [rect(xx - 6, 700, 12, 200, fill="#3a3450", stroke=INK, stroke_width=4), circle(xx, 690, 90, fill=glow),
                        rect(xx - 22, 662, 44, 52, rx=8, fill="#c8fbff", stroke=INK, stroke_width=5),
                        polygon([(xx - 28, 662), (xx, 640), (xx + 28, 662)], fill="#3a3450", stroke=INK,
                                stroke_width=4)]
            d.extend(tiled(lantern, x, 100))
        for _ in range(40):
            x, y = rnd.uniform(0, LW), rnd.uniform(600, 820)
            s = rnd.uniform(5, 10)
            d.extend(tiled(lambda xx, y=y, s=s: [polygon(star_pts(xx, y, s, s * 0.35, 4), fill="#fff2a0",
                                                         opacity=0.9)], x, s))
    return d


# ================================================================ LUSH FOREST


def forest(layer):
    d = Doc(LW, LH, prefix="forest" + layer)
    rnd = Rand(404)
    if layer == "far":
        sky(d, [(0, "#8ad8ff"), (0.6, "#d8f6e0"), (1, "#b8e8a0")])
        for x in (700, 2300):
            halo = d.radial(x, 140, 200, [(0, "#ffffff", 0.9), (1, "#fffbe0", 0)])
            d.add(circle(x, 140, 200, fill=halo))
        for x in spread(6, rnd):
            y = rnd.uniform(80, 220)
            d.extend(tiled(lambda xx, y=y: cloud(xx, y, 1.4, "#ffffff", 0.8), x, 140))
        d.add(path(ridge(540, [(60, 2, 0.0), (30, 5, 1.0), (10, 13, 2.0)]), fill="#9ac8a0"))
        # distant pine line
        for i in range(80):
            x = i * 40 + 20
            h = 80 + 40 * math.sin(i * 1.7) ** 2
            base = ridge_y(x, 640, [(30, 3, 0.7)])
            d.extend(tiled(lambda xx, h=h, base=base: [polygon([(xx - 26, base), (xx, base - h), (xx + 26, base)],
                                                               fill="#6aa87a")], x, 30))
        d.add(path(ridge(660, [(30, 3, 0.7), (8, 17, 0.2)]), fill="#6aa87a"))
    elif layer == "mid":
        for x in spread(9, rnd, 0.2):
            h = rnd.uniform(0.9, 1.2)

            def tree(xx, h=h):
                trunk = "#7a4a2a"
                items = [path(f"M{xx - 40} 900 Q{xx - 20} 600 {xx - 26} 380 L{xx + 26} 380 Q{xx + 20} 600 {xx + 44} 900 Z",
                              fill=trunk, stroke=INK, stroke_width=6),
                         path(f"M{xx - 8} 800 q6 -120 -2 -300", fill="none", stroke="#5a3418", stroke_width=5)]
                for (dx, dy, r, col) in ((-110, 360, 110, "#2f8a4a"), (100, 340, 120, "#2f8a4a"), (0, 260, 140, "#3aa85a"),
                                         (-70, 180, 90, "#4ab86a"), (80, 190, 90, "#4ab86a")):
                    items.append(circle(xx + dx, dy * h, r, fill=col, stroke=INK, stroke_width=6))
                items.append(circle(xx - 40, 200 * h, 30, fill="#8ad88a", opacity=0.6))
                return items
            d.extend(tiled(tree, x, 260))
        d.add(path(ridge(836, [(12, 4, 0.3), (6, 9, 1.0)]), fill="#3a7a3a"))
    else:
        d.add(path(ridge(856, [(6, 6, 0.2), (4, 15, 1.5)]), fill="#2a5a2a"))
        for x in spread(22, rnd):
            s = rnd.uniform(0.8, 1.3)

            def fern(xx, s=s):
                items = []
                for a in (-60, -30, 0, 30, 60):
                    t = math.radians(a - 90)
                    ex, ey = xx + math.cos(t) * 110 * s, 880 + math.sin(t) * 110 * s
                    items.append(path(f"M{xx} 880 Q{_fmt((xx + ex) / 2)} {_fmt(ey - 10)} {_fmt(ex)} {_fmt(ey)}", fill="none",
                                      stroke="#3a8a3a", stroke_width=16, stroke_linecap="round"))
                return items
            d.extend(tiled(fern, x, 120))
        for x in spread(8, rnd):
            def shroom(xx):
                return [rect(xx - 10, 830, 20, 50, rx=8, fill="#fff2dc", stroke=INK, stroke_width=4),
                        path(f"M{xx - 40} 836 Q{xx} 780 {xx + 40} 836 Z", fill="#e8443a", stroke=INK, stroke_width=5),
                        circle(xx - 14, 818, 6, fill="#ffffff"), circle(xx + 12, 812, 5, fill="#ffffff")]
            d.extend(tiled(shroom, x, 45))
        # hanging vines from the top edge
        for x in spread(12, rnd):
            l = rnd.uniform(60, 160)
            d.extend(tiled(lambda xx, l=l: [path(f"M{xx} -5 q-16 {l / 2} 0 {l}", fill="none", stroke="#3a8a3a",
                                                 stroke_width=8, stroke_linecap="round"),
                                            ellipse(xx + 6, l * 0.5, 14, 8, fill="#4ab86a"),
                                            ellipse(xx - 4, l, 14, 8, fill="#4ab86a")], x, 20))
    return d


# ================================================================ OCEAN PARADISE


def ocean(layer):
    d = Doc(LW, LH, prefix="ocean" + layer)
    rnd = Rand(505)
    if layer == "far":
        sky(d, [(0, "#4ad8f0"), (0.5, "#1a8ac8"), (1, "#0a3a7a")])
        for i in range(12):
            x = i * 266.67 + 60
            d.extend(tiled(lambda xx: [polygon([(xx, -10), (xx + 80, -10), (xx + 260, 900), (xx + 120, 900)],
                                               fill="#ffffff", opacity=0.07)], x, 300))
        d.add(path(ridge(650, [(50, 2, 0.9), (26, 6, 0.2), (10, 15, 1.0)]), fill="#1a5a9a", opacity=0.85))
        d.add(path(ridge(740, [(30, 3, 1.9), (12, 10, 0.4)]), fill="#124a84"))
    elif layer == "mid":
        for x in spread(18, rnd):
            h = rnd.uniform(260, 480)
            sway = rnd.uniform(-40, 40)
            d.extend(tiled(lambda xx, h=h, sway=sway: [
                path(smooth_path([(xx, 905), (xx + sway, 900 - h * 0.35), (xx - sway, 900 - h * 0.7), (xx + sway * 0.5, 900 - h)],
                                 closed=False), fill="none", stroke="#2a9a5a", stroke_width=22, stroke_linecap="round"),
                path(smooth_path([(xx, 905), (xx + sway, 900 - h * 0.35), (xx - sway, 900 - h * 0.7), (xx + sway * 0.5, 900 - h)],
                                 closed=False), fill="none", stroke="#5ad88a", stroke_width=6, stroke_linecap="round")],
                x, 60))
        for x in spread(7, rnd):
            col = rnd.choice(["#ff6a8a", "#ff9a4a", "#c86aff"])

            def coral(xx, col=col):
                items = []
                for a in (-50, -20, 10, 40):
                    t = math.radians(a - 90)
                    ex, ey = xx + math.cos(t) * 150, 880 + math.sin(t) * 150
                    items.append(path(f"M{xx} 880 Q{_fmt(xx + math.cos(t) * 60)} {_fmt(880 + math.sin(t) * 100)} {_fmt(ex)} {_fmt(ey)}",
                                      fill="none", stroke=INK, stroke_width=30, stroke_linecap="round"))
                    items.append(path(f"M{xx} 880 Q{_fmt(xx + math.cos(t) * 60)} {_fmt(880 + math.sin(t) * 100)} {_fmt(ex)} {_fmt(ey)}",
                                      fill="none", stroke=col, stroke_width=20, stroke_linecap="round"))
                return items
            d.extend(tiled(coral, x, 160))
        d.add(path(ridge(860, [(10, 5, 0.1), (6, 12, 2.0)]), fill="#e8d09a", stroke=INK, stroke_width=6))
    else:
        d.add(path(ridge(874, [(6, 7, 1.0), (3, 19, 0.4)]), fill="#f2dca8"))
        for x in spread(10, rnd):
            def shell(xx):
                items = [path(f"M{xx - 30} 872 Q{xx} 820 {xx + 30} 872 Z", fill="#ffb0c0", stroke=INK, stroke_width=4)]
                for k in (-16, 0, 16):
                    items.append(line(xx, 870, xx + k, 846, stroke="#d87a8a", stroke_width=3))
                return items
            d.extend(tiled(shell, x, 35))
        for x in spread(6, rnd):
            def star(xx):
                return [polygon(star_pts(xx, 868, 30, 13), fill="#ff9a3a", stroke=INK, stroke_width=4,
                                stroke_linejoin="round"),
                        circle(xx - 6, 864, 3, fill="#ffffff"), circle(xx + 6, 864, 3, fill="#ffffff")]
            d.extend(tiled(star, x, 35))
        for x in spread(14, rnd):
            h = rnd.uniform(120, 220)
            d.extend(tiled(lambda xx, h=h: [path(smooth_path([(xx, 905), (xx - 20, 900 - h * 0.5), (xx + 10, 900 - h)],
                                                             closed=False), fill="none", stroke="#1a7a4a", stroke_width=16,
                                                 stroke_linecap="round")], x, 30))
        # caustic ripples at the very top
        for i in range(16):
            x = i * 200 + 100
            d.extend(tiled(lambda xx: [path(f"M{xx - 90} 20 q45 -18 90 0 q45 18 90 0", fill="none", stroke="#ffffff",
                                            stroke_width=5, opacity=0.35, stroke_linecap="round")], x, 100))
    return d


# ================================================================ STRATOSPHERE


def strato(layer):
    d = Doc(LW, LH, prefix="strato" + layer)
    rnd = Rand(606)
    if layer == "far":
        sky(d, [(0, "#0a1a5a"), (0.45, "#2a6ad8"), (0.8, "#8ad0ff"), (1, "#e8f6ff")])
        for _ in range(60):
            x, y = rnd.uniform(0, LW), rnd.uniform(0, 250)
            d.extend(tiled(lambda xx, y=y: [circle(xx, y, 2, fill="#ffffff", opacity=0.7)], x, 2))
        # the curve of the earth is a very flat ridge with whole periods
        d.add(path(ridge(820, [(24, 1, 1.57)]), fill="#bfe6ff", opacity=0.9))
        d.add(path(ridge(850, [(20, 1, 1.57)]), fill="#ffffff"))
        for x in spread(10, rnd):
            y = rnd.uniform(300, 500)
            d.extend(tiled(lambda xx, y=y: [ellipse(xx, y, 220, 8, fill="#ffffff", opacity=0.5),
                                            ellipse(xx + 80, y + 14, 140, 5, fill="#ffffff", opacity=0.4)], x, 230))
    elif layer == "mid":
        for x in spread(7, rnd):
            y = rnd.uniform(380, 600)
            s = rnd.uniform(1.8, 2.6)
            d.extend(tiled(lambda xx, y=y, s=s: cloud(xx, y, s, "#ffffff", 1.0, "#d4e8fb"), x, 200 * s))
        for x in spread(5, rnd):
            y = rnd.uniform(120, 240)
            d.extend(tiled(lambda xx, y=y: cloud(xx, y, 1.0, "#ffffff", 0.7), x, 110))
    else:
        d.add(path(ridge(820, [(26, 6, 0.2), (14, 13, 1.1), (8, 27, 0.5)]), fill="#ffffff"))
        d.add(path(ridge(850, [(16, 8, 1.0), (10, 17, 0.3)]), fill="#e0efff"))
        for x in spread(6, rnd):
            d.extend(tiled(lambda xx: [ellipse(xx, 60, 260, 10, fill="#ffffff", opacity=0.35)], x, 270))
    return d


# ================================================================ INNER SPACE


def space(layer):
    d = Doc(LW, LH, prefix="space" + layer)
    rnd = Rand(707)
    if layer == "far":
        sky(d, [(0, "#05021a"), (0.5, "#140a3a"), (1, "#2a0a4a")])
        for x, y, r, col in ((600, 300, 420, "#b03ad8"), (1800, 600, 380, "#3a6ad8"), (2700, 250, 300, "#d83a8a")):
            neb = d.radial(x, y, r, [(0, col, 0.45), (0.6, col, 0.15), (1, col, 0)])
            d.extend(tiled(lambda xx, y=y, r=r, neb=neb: [circle(xx, y, r, fill=neb)], x, r))
        for _ in range(320):
            x, y = rnd.uniform(0, LW), rnd.uniform(0, LH)
            r = rnd.uniform(1, 3.2)
            col = rnd.choice(["#ffffff", "#ffffff", "#bfe0ff", "#ffe7b0"])
            d.extend(tiled(lambda xx, y=y, r=r, col=col: [circle(xx, y, r, fill=col, opacity=0.9)], x, r))
        for x, y in ((400, 150), (1500, 90), (2600, 520)):
            d.extend(tiled(lambda xx, y=y: [polygon(star_pts(xx, y, 16, 3, 4), fill="#ffffff")], x, 16))
    elif layer == "mid":
        for x, y, r, col, ring in ((900, 320, 120, "#e8904a", True), (2500, 560, 80, "#4ad8c8", False)):
            def planet(xx, y=y, r=r, col=col, ring=ring):
                fill = d.radial(xx - r * 0.4, y - r * 0.4, r * 1.6, [(0, lighten(col, 0.4)), (0.5, col), (1, darken(col, 0.6))])
                items = []
                if ring:
                    items.append(path(f"M{xx - r * 1.9} {y} A{r * 1.9} {r * 0.45} 0 0 1 {xx + r * 1.9} {y}", fill="none",
                                      stroke="#ffd8a0", stroke_width=14, transform=f"rotate(-15 {xx} {y})"))
                items.append(circle(xx, y, r, fill=fill, stroke=INK, stroke_width=6))
                for k in range(3):
                    items.append(path(body_band_simple(xx, y, r - 4, y - r * 0.5 + k * r * 0.4, y - r * 0.4 + k * r * 0.4),
                                      fill=darken(col, 0.2), opacity=0.5))
                if ring:
                    items.append(path(f"M{xx - r * 1.9} {y} A{r * 1.9} {r * 0.45} 0 0 0 {xx + r * 1.9} {y}", fill="none",
                                      stroke="#ffd8a0", stroke_width=14, transform=f"rotate(-15 {xx} {y})"))
                return items
            d.extend(tiled(planet, x, r * 2))
        for x in spread(26, rnd):
            y = 450 + 200 * math.sin(2 * math.pi * 2 * x / LW) + rnd.uniform(-60, 60)
            s = rnd.uniform(14, 36)
            d.extend(tiled(lambda xx, y=y, s=s: [rock(xx, y, s, "#6a5a7a")], x, s * 1.3))
    else:
        for x in spread(9, rnd):
            top = rnd.next() > 0.5
            s = rnd.uniform(60, 110)
            y = -s * 0.3 if top else LH + s * 0.3
            d.extend(tiled(lambda xx, y=y, s=s: [rock(xx, y, s, "#4a3a5a"),
                                                 circle(xx - s * 0.3, y - s * 0.2, s * 0.18, fill="#3a2a4a")], x, s * 1.3))
        for x in spread(5, rnd):
            y = rnd.uniform(150, 700)
            d.extend(tiled(lambda xx, y=y: [rect(xx - 20, y - 8, 40, 16, fill="#8a94a8", stroke=INK, stroke_width=4,
                                                 transform=f"rotate(25 {xx} {y})"),
                                            rect(xx - 50, y - 4, 24, 8, fill="#4a8ad8", stroke=INK, stroke_width=3,
                                                 transform=f"rotate(25 {xx} {y})")], x, 60))
    return d


def body_band_simple(cx, cy, r, y1, y2):
    def half(y):
        return math.sqrt(max(0.0, r * r - (y - cy) ** 2))
    h1, h2 = half(y1), half(y2)
    return (f"M{_fmt(cx - h1)} {_fmt(y1)} A{_fmt(r)} {_fmt(r)} 0 0 0 {_fmt(cx - h2)} {_fmt(y2)} "
            f"L{_fmt(cx + h2)} {_fmt(y2)} A{_fmt(r)} {_fmt(r)} 0 0 0 {_fmt(cx + h1)} {_fmt(y1)} Z")


def rock(x, y, s, col):
    pts = []
    for i in range(9):
        a = 2 * math.pi * i / 9
        rr = s * (0.8 + 0.25 * math.sin(i * 2.3 + s))
        pts.append((x + math.cos(a) * rr * 1.2, y + math.sin(a) * rr))
    return g([polygon(pts, fill=col, stroke=INK, stroke_width=5, stroke_linejoin="round"),
              circle(x + s * 0.3, y + s * 0.1, s * 0.2, fill=darken(col, 0.3)),
              circle(x - s * 0.4, y - s * 0.3, s * 0.12, fill=lighten(col, 0.3))])


# ================================================================ THE ARCHITECT


def architect(layer):
    d = Doc(LW, LH, prefix="arch" + layer)
    rnd = Rand(808)
    blue = "#9ad0ff"
    if layer == "far":
        sky(d, [(0, "#0a1a3a"), (1, "#14305a")])
        for x in range(0, LW + 40, 40):
            d.add(line(x, 0, x, LH, stroke="#2a4a7a", stroke_width=1.5 if x % 200 else 3))
        for y in range(0, LH, 40):
            d.add(line(0, y, LW, y, stroke="#2a4a7a", stroke_width=1.5 if y % 200 else 3))
        # blueprint skyline in line art
        for x in spread(22, rnd, 0.2):
            w = rnd.uniform(80, 160)
            h = rnd.uniform(200, 520)
            spire = rnd.next() > 0.6

            def plan(xx, w=w, h=h, spire=spire):
                items = [rect(xx - w / 2, 820 - h, w, h, fill="#163a6a", fill_opacity=0.6, stroke=blue, stroke_width=3,
                              opacity=0.7)]
                for k in range(1, int(h // 50)):
                    items.append(line(xx - w / 2, 820 - h + k * 50, xx + w / 2, 820 - h + k * 50, stroke=blue,
                                      stroke_width=1.5, opacity=0.5))
                items.append(line(xx, 820 - h, xx, 820, stroke=blue, stroke_width=1.5, opacity=0.4))
                if spire:
                    items.append(polyline([(xx - w / 4, 820 - h), (xx, 820 - h - 90), (xx + w / 4, 820 - h)], fill="none",
                                          stroke=blue, stroke_width=3, opacity=0.7))
                return items
            d.extend(tiled(plan, x, w / 2 + 5))
        d.add(line(-10, 820, LW + 10, 820, stroke=blue, stroke_width=4, opacity=0.8))
        # dimension marks
        for i in range(8):
            x = i * 400 + 60
            d.add(line(x, 860, x + 280, 860, stroke=blue, stroke_width=2, opacity=0.6))
            d.add(line(x, 848, x, 872, stroke=blue, stroke_width=2, opacity=0.6))
            d.add(line(x + 280, 848, x + 280, 872, stroke=blue, stroke_width=2, opacity=0.6))
    elif layer == "mid":
        for i in range(4):
            x = i * 800 + 200

            def crane(xx):
                c = "#ffb43a"
                items = []
                for k in range(10):
                    y = 900 - k * 60
                    items.append(rect(xx - 20, y - 60, 40, 60, fill="none", stroke=c, stroke_width=6))
                    items.append(line(xx - 20, y, xx + 20, y - 60, stroke=c, stroke_width=4))
                items.append(rect(xx - 140, 280, 520, 24, fill=c, stroke=INK, stroke_width=4))
                for k in range(13):
                    items.append(line(xx - 140 + k * 40, 304, xx - 120 + k * 40, 280, stroke=INK, stroke_width=3))
                items.append(rect(xx - 150, 300, 70, 60, fill="#5a6a7a", stroke=INK, stroke_width=4))
                items.append(line(xx + 300, 304, xx + 300, 560, stroke="#2a2a3a", stroke_width=4))
                items.append(rect(xx + 270, 560, 60, 30, fill="#d84a3a", stroke=INK, stroke_width=4))
                items.append(rect(xx - 30, 250, 60, 40, fill="#ffd86a", stroke=INK, stroke_width=4))
                return items
            d.extend(tiled(crane, x, 400))
        for x in spread(6, rnd):
            h = rnd.uniform(160, 300)

            def frame(xx, h=h):
                c = "#6a7a9a"
                items = [rect(xx - 100, 900 - h, 200, h + 10, fill="none", stroke=c, stroke_width=10)]
                for k in range(1, int(h // 80) + 1):
                    items.append(line(xx - 100, 900 - k * 80, xx + 100, 900 - k * 80, stroke=c, stroke_width=8))
                items.append(line(xx, 900 - h, xx, 900, stroke=c, stroke_width=8))
                return items
            d.extend(tiled(frame, x, 110))
    else:
        d.add(rect(-10, 850, LW + 20, 60, fill="#2a2a3a", stroke=INK, stroke_width=5))
        for i in range(0, LW + 80, 80):
            d.add(polygon([(i, 850), (i + 40, 850), (i + 10, 900), (i - 30, 900)], fill="#ffc83a"))
        d.add(rect(-10, 836, LW + 20, 16, fill="#8a94a8", stroke=INK, stroke_width=4))
        for i in range(0, LW, 100):
            d.add(circle(i + 50, 844, 5, fill="#4a5468"))
        for i in range(4):
            x = i * 800 + 600

            def girder(xx):
                c = "#d84a3a"
                items = [rect(xx - 16, -10, 32, 120, fill=c, stroke=INK, stroke_width=4),
                         rect(xx - 160, 100, 320, 30, fill=c, stroke=INK, stroke_width=4)]
                for k in range(8):
                    items.append(line(xx - 160 + k * 40, 130, xx - 140 + k * 40, 100, stroke=INK, stroke_width=3))
                for bx in (-140, 140):
                    items.append(circle(xx + bx, 115, 5, fill="#ffd86a"))
                return items
            d.extend(tiled(girder, x, 170))
        for x in spread(5, rnd):
            def cone(xx):
                return [polygon([(xx - 26, 840), (xx, 770), (xx + 26, 840)], fill="#ff7a2a", stroke=INK, stroke_width=4,
                                stroke_linejoin="round"),
                        polygon([(xx - 15, 812), (xx + 15, 812), (xx + 10, 798), (xx - 10, 798)], fill="#ffffff")]
            d.extend(tiled(cone, x, 30))
    return d


STAGES = [
    ("TOWN_OUTSKIRTS", town, "rainy dusk on the edge of town: storm clouds and a far skyline; coloured houses "
                             "and power lines; a wooden fence, puddles and a street lamp"),
    ("RADIANT_CASTLE", castle, "golden morning: a radiant sun and a far castle on lilac hills; a stone wall with "
                               "blue-roofed towers and banners; a parapet with flower boxes and pennant strings"),
    ("MAGICAL_ACADEMY", academy, "starry violet twilight with a crescent moon and floating islands; academy halls "
                                 "with spires, a clock and floating books; hedges, crystal lanterns, sparkles"),
    ("LUSH_FOREST", forest, "sunny green: soft clouds, far hills and pines; big round-canopy trees; ferns, "
                            "red mushrooms and hanging vines"),
    ("OCEAN_PARADISE", ocean, "under the sea: light shafts over deep reef ridges; kelp and coral on a sandy bank; "
                              "shells, starfish, sea grass and surface ripples"),
    ("STRATOSPHERE", strato, "high above the clouds: deep-blue sky with a few stars and the curve of the earth; "
                             "big bright cloud banks; cloud tops along the bottom"),
    ("INNER_SPACE", space, "deep space: nebulae and stars; a ringed planet, a small teal planet and an "
                           "asteroid belt; big asteroids at the edges and drifting debris"),
    ("THE_ARCHITECT", architect, "the Architect's blueprint: a grid with a line-art skyline; tower cranes and "
                                 "steel frames; a hazard-striped floor, a walkway and hanging girders"),
]

PARALLAX = {"far": 0.85, "mid": 0.55, "near": 0.2}

# Aerial perspective: each layer's colours (outlines too) are pulled towards the stage's air
# colour, more for the far layers, so the fighters and hazards stay the most vivid things on screen.
HAZE = {"TOWN_OUTSKIRTS": "#5a5f8e", "RADIANT_CASTLE": "#ffe3b8", "MAGICAL_ACADEMY": "#5a3a8a",
        "LUSH_FOREST": "#cfeed8", "OCEAN_PARADISE": "#1a7ac0", "STRATOSPHERE": "#bfe6ff",
        "INNER_SPACE": "#140a3a", "THE_ARCHITECT": "#14305a"}
HAZE_AMOUNT = {"far": 0.22, "mid": 0.3, "near": 0.12}


def hazed(doc, colour, amount):
    def sub(m):
        return mix(m.group(0), colour, amount)
    pat = re.compile(r"#[0-9a-fA-F]{6}\b")
    doc.defs = [pat.sub(sub, x) for x in doc.defs]
    doc.body = [pat.sub(sub, x) for x in doc.body]
    return doc


def layer_doc(name, fn, layer):
    return hazed(fn(layer), HAZE[name], HAZE_AMOUNT[layer])


def generate(w):
    for name, fn, desc in STAGES:
        for layer in ("far", "mid", "near"):
            w.write(f"Stages/{name}/{layer}", layer_doc(name, fn, layer))
        w.write(f"Stages/{name}", stage_preview(name, fn))
        w.note(f"Stages/{name}", "layers 35.56 x 10 u each (two screens wide)",
               f"{desc}. Layers far (opaque sky, parallax effect {PARALLAX['far']}), mid ({PARALLAX['mid']}), "
               f"near ({PARALLAX['near']}) tile horizontally; {name}.svg is one screen of all three for menus")


def stage_preview(name, fn):
    """One screen (1600 x 900) with the three layers stacked, for the stage-select card."""
    parts = []
    defs = []
    for layer in ("far", "mid", "near"):
        d = layer_doc(name, fn, layer)
        defs += d.defs
        parts += d.body
    out = Doc(1600, 900)
    out.defs = defs
    out.body = parts
    return out
