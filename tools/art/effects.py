"""Hazards, pick-ups, skill objects, one-shot effects and particle sprites.

Scale: 100 px of view box per world unit, so a 240 x 240 picture is 2.4 x 2.4 units.
Animated effects are written as P/0.svg, P/1.svg ... with P.svg holding the key frame.
"""

import math

from svglib import (Doc, circle, ellipse, rect, path, line, polygon, polyline, g, smooth_path,
                    pts_path, star_pts, burst_pts, ring_path, mix, lighten, darken, Rand, _fmt)
from lettering import lettering
from zorlins import INK, SW, BY_NAME, zorlin_doc

U = 100  # px per world unit


def glow(d, x, y, r, col, a=0.7):
    return circle(x, y, r, fill=d.radial(x, y, r, [(0, col, a), (0.5, col, a * 0.4), (1, col, 0)]))


# ================================================================ killers


def chainsaw(frame, up=True):
    """Orange motor housing with a grip, a steel bar and a running chain; 1.2 x 2.6 u."""
    d = Doc(120, 260, prefix=f"saw{int(up)}{frame}")
    items = []
    steel = d.linear(30, 0, 90, 0, [(0, "#8a94a8"), (0.5, "#e8eef8"), (1, "#8a94a8")])
    # bar with rounded nose at the top
    items.append(path("M34 170 L34 40 A26 26 0 0 1 86 40 L86 170 Z", fill=steel, stroke=INK, stroke_width=5))
    items.append(line(60, 30, 60, 160, stroke="#6a7488", stroke_width=3))
    # chain teeth along the edge, shifted every frame
    off = frame * 9
    for i in range(16):
        t = (i * 18 + off) % 288
        if t < 130:
            x, y, ang = 30, 170 - t, 180
        elif t < 158:
            a = math.pi * (t - 130) / 28
            x, y, ang = 60 - 30 * math.cos(a), 40 - 30 * math.sin(a), 180 + math.degrees(a)
        else:
            x, y, ang = 90, 40 + (t - 158), 0
            if y > 170:
                continue
        items.append(polygon([(x - 5, y - 5), (x + 6, y), (x - 5, y + 5)], fill="#3a3e4a", stroke=INK, stroke_width=2,
                             transform=f"rotate({ang:.1f} {x:.1f} {y:.1f})"))
    if not up:
        d.add(g(items, transform="translate(0 260) scale(1 -1)"))
        items = []
    # housing (drawn upright either way, so its face is never upside down)
    hy = 0 if up else -150
    body = d.linear(0, 160 + hy, 0, 250 + hy, [(0, "#ffb03a"), (1, "#e86a1a")])
    items_h = []
    grip = "M30 230 L30 252 L90 252 L90 230" if up else "M30 30 L30 8 L90 8 L90 30"
    items_h.append(path(grip, fill="none", stroke=INK, stroke_width=10, stroke_linejoin="round"))
    items_h.append(path(grip, fill="none", stroke="#3a3e4a", stroke_width=5, stroke_linejoin="round"))
    items_h.append(rect(14, 160 + hy, 92, 70, rx=18, fill=body, stroke=INK, stroke_width=SW))
    items_h.append(rect(24, 172 + hy, 40, 14, rx=6, fill="#ffffff", opacity=0.35))
    for k in range(3):
        items_h.append(line(70, 196 + hy + k * 9, 96, 196 + hy + k * 9, stroke="#a8461a", stroke_width=4,
                            stroke_linecap="round"))
    # angry little face on the housing (the hazards are characters too)
    items_h.append(path(f"M30 {196 + hy} l14 6", stroke=INK, stroke_width=4, stroke_linecap="round"))
    items_h.append(circle(40, 208 + hy, 5, fill=INK))
    items_h.append(path(f"M30 {222 + hy} q10 -6 20 0", fill="none", stroke=INK, stroke_width=3.5, stroke_linecap="round"))
    d.extend(items + items_h)
    return d


def warning():
    d = Doc(120, 120, prefix="warn")
    d.add(glow(d, 60, 64, 60, "#ff3a3a", 0.6))
    fill = d.linear(0, 10, 0, 110, [(0, "#ffe14a"), (1, "#ffa21a")])
    d.add(path("M60 12 L110 100 Q112 108 104 108 L16 108 Q8 108 10 100 Z", fill=fill, stroke=INK, stroke_width=7,
               stroke_linejoin="round"))
    d.add(path("M60 26 L98 96 L22 96 Z", fill="none", stroke="#ff3a3a", stroke_width=5, stroke_linejoin="round"))
    d.extend(lettering("!", 60 - 8, 42, 52, INK, weight=0.24, outline_w=0.0, outline=INK))
    return d


def eye_of_doom(look):
    """A huge veined eye in a purple fleshy lid ring; 3 x 3 u; look is 'lookUp', 'lookMid', 'lookDown'."""
    d = Doc(300, 300, prefix="eye" + look)
    dy = {"lookUp": -34, "lookMid": 0, "lookDown": 34}[look]
    d.add(glow(d, 150, 150, 150, "#d83aff", 0.55))
    # spikes around
    d.add(polygon(burst_pts(150, 150, 140, 100, 14, rot=8, jitter=[1, 0.9, 1.05, 0.95]), fill="#4a1a6a", stroke=INK,
                  stroke_width=6, stroke_linejoin="round"))
    lid = d.radial(150, 130, 130, [(0, "#b04ad8"), (1, "#4a1a6a")])
    d.add(ellipse(150, 150, 120, 96, fill=lid, stroke=INK, stroke_width=7))
    ball = d.radial(140, 140, 110, [(0, "#ffffff"), (0.7, "#ffe8ec"), (1, "#e8a8b8")])
    d.add(ellipse(150, 150, 100, 76, fill=ball, stroke=INK, stroke_width=5))
    rnd = Rand(9)
    for i in range(9):
        a = i * 40 + rnd.uniform(-10, 10)
        t = math.radians(a)
        x0, y0 = 150 + math.cos(t) * 96, 150 + math.sin(t) * 72
        x1, y1 = 150 + math.cos(t) * 60, 150 + math.sin(t) * 44
        d.add(path(f"M{_fmt(x0)} {_fmt(y0)} Q{_fmt((x0 + x1) / 2 + 8)} {_fmt((y0 + y1) / 2 - 6)} {_fmt(x1)} {_fmt(y1)}",
                   fill="none", stroke="#e84a5a", stroke_width=2.5, opacity=0.8))
    iris = d.radial(150 - 10, 150 + dy - 10, 50, [(0, "#ffe14a"), (0.35, "#ff5a1a"), (1, "#a8001a")])
    d.add(circle(150 - 6, 150 + dy, 44, fill=iris, stroke=INK, stroke_width=5))
    d.add(ellipse(150 - 6, 150 + dy, 10, 34, fill=INK))
    d.add(circle(132, 132 + dy, 10, fill="#ffffff", opacity=0.9))
    # lids follow the look: narrow from the far side
    if look == "lookUp":
        d.add(path("M50 150 Q150 250 250 150 Q150 214 50 150 Z", fill=lid, stroke=INK, stroke_width=5))
    elif look == "lookDown":
        d.add(path("M50 150 Q150 50 250 150 Q150 86 50 150 Z", fill=lid, stroke=INK, stroke_width=5))
    else:
        d.add(path("M50 150 Q150 70 250 150 Q150 78 50 150 Z", fill=lid, stroke=INK, stroke_width=5))
    return d


def lazurs(frame):
    """Twin laser beams out of the eye to both screen edges; 20 x 1 u, centred on the eye."""
    d = Doc(2000, 100, prefix=f"laz{frame}")
    w = 34 if frame == 0 else 26
    outer = d.linear(0, 50 - w, 0, 50 + w, [(0, "#ff2a6a", 0), (0.3, "#ff2a6a", 0.8), (0.5, "#ffffff", 1),
                                           (0.7, "#ff2a6a", 0.8), (1, "#ff2a6a", 0)])
    d.add(rect(0, 50 - w, 2000, 2 * w, fill=outer))
    d.add(rect(0, 50 - w * 0.25, 2000, w * 0.5, fill="#ffffff"))
    rnd = Rand(31 + frame)
    for _ in range(24):
        x = rnd.uniform(0, 2000)
        d.add(circle(x, 50 + rnd.uniform(-w, w), rnd.uniform(2, 5), fill="#ffd0e0", opacity=0.9))
    return d


def missile(frame):
    """A stubby red rocket flying right with a face and a flickering exhaust; 1.8 x 0.8 u."""
    d = Doc(180, 80, prefix=f"mis{frame}")
    fl = [(40, 22), (52, 16), (44, 20)][frame]
    flame = d.linear(0, 0, 60, 0, [(0, "#ffd24a", 0), (0.5, "#ffb03a"), (1, "#ff5a1a")])
    d.add(path(f"M48 28 Q{48 - fl[0]} {40 - fl[1]} {48 - fl[0] - 10} 40 Q{48 - fl[0]} {40 + fl[1]} 48 52 Z", fill=flame))
    d.add(path(f"M48 33 Q{48 - fl[0] * 0.6} 40 48 47 Z", fill="#ffffff", opacity=0.8))
    body = d.linear(0, 18, 0, 62, [(0, "#ff7a6a"), (0.5, "#e8323a"), (1, "#a81a2a")])
    d.add(polygon([(60, 20), (40, 4), (72, 20)], fill="#3a6ad8", stroke=INK, stroke_width=4, stroke_linejoin="round"))
    d.add(polygon([(60, 60), (40, 76), (72, 60)], fill="#3a6ad8", stroke=INK, stroke_width=4, stroke_linejoin="round"))
    d.add(path("M50 20 L140 20 Q174 28 176 40 Q174 52 140 60 L50 60 Q44 40 50 20 Z", fill=body, stroke=INK,
               stroke_width=SW, stroke_linejoin="round"))
    d.add(path("M140 20 Q174 28 176 40 Q174 52 140 60 Q150 40 140 20 Z", fill="#f2f4fa", stroke=INK, stroke_width=4))
    d.add(rect(60, 26, 70, 6, rx=3, fill="#ffffff", opacity=0.45))
    d.add(circle(112, 38, 8, fill="#ffffff", stroke=INK, stroke_width=3.5))
    d.add(circle(115, 38, 4, fill=INK))
    d.add(line(100, 28, 122, 30, stroke=INK, stroke_width=4, stroke_linecap="round"))
    d.add(path("M104 50 q10 5 22 0", fill="none", stroke=INK, stroke_width=3.5, stroke_linecap="round"))
    return d


# ================================================================ pick-ups


def health_card():
    d = Doc(90, 110, prefix="hc")
    d.add(glow(d, 45, 55, 55, "#ff6a8a", 0.5))
    card = d.linear(0, 8, 0, 102, [(0, "#ffffff"), (1, "#ffe0e8")])
    d.add(rect(10, 8, 70, 94, rx=10, fill=card, stroke=INK, stroke_width=5, transform="rotate(-6 45 55)"))
    d.add(rect(16, 14, 58, 82, rx=6, fill="none", stroke="#ff6a8a", stroke_width=2.5, transform="rotate(-6 45 55)"))
    from zorlins import heart
    d.add(g([heart(45, 52, 20, "#ff3a5a"),
             rect(40, 38, 10, 28, rx=2, fill="#ffffff"), rect(31, 47, 28, 10, rx=2, fill="#ffffff")],
            transform="rotate(-6 45 55)"))
    d.add(g([heart(22, 26, 6, "#ff3a5a", 2.5), heart(68, 86, 6, "#ff3a5a", 2.5)], transform="rotate(-6 45 55)"))
    return d


def chomplet():
    """The burger: sesame bun, lettuce, cheese, patty, with a cheeky face; 0.9 u."""
    d = Doc(100, 90, prefix="chomp")
    d.add(glow(d, 50, 46, 50, "#ffd24a", 0.45))
    bun = d.radial(42, 20, 50, [(0, "#ffd89a"), (1, "#d8862a")])
    d.add(rect(12, 60, 76, 18, rx=9, fill="#e8a04a", stroke=INK, stroke_width=4.5))
    d.add(rect(10, 48, 80, 16, rx=8, fill="#7a3a1a", stroke=INK, stroke_width=4.5))
    d.add(polygon([(12, 48), (88, 48), (80, 58), (70, 50), (60, 60), (48, 50), (36, 58), (24, 50)], fill="#ffd23a",
                  stroke=INK, stroke_width=3.5, stroke_linejoin="round"))
    d.add(path("M8 46 q10 -8 20 0 q10 -8 22 0 q10 -8 22 0 q10 -8 20 0", fill="none", stroke="#4ab84a", stroke_width=7,
               stroke_linecap="round"))
    d.add(path("M10 44 Q10 10 50 10 Q90 10 90 44 Z", fill=bun, stroke=INK, stroke_width=5, stroke_linejoin="round"))
    for (x, y) in ((30, 22), (46, 16), (62, 20), (70, 32), (38, 32)):
        d.add(ellipse(x, y, 3.5, 2, fill="#fff6dc", transform=f"rotate(20 {x} {y})"))
    d.add(circle(40, 36, 3.5, fill=INK))
    d.add(circle(60, 36, 3.5, fill=INK))
    d.add(path("M44 40 q6 5 12 0", fill="none", stroke=INK, stroke_width=3, stroke_linecap="round"))
    return d


def hot_fudge():
    """The sundae: glass cup, vanilla scoops, dripping fudge, cherry; 0.9 x 1.1 u."""
    d = Doc(100, 120, prefix="fudge")
    d.add(glow(d, 50, 60, 55, "#ff9ad0", 0.45))
    glass = d.linear(20, 0, 80, 0, [(0, "#bfe6ff", 0.7), (0.5, "#ffffff", 0.9), (1, "#bfe6ff", 0.7)])
    d.add(path("M44 86 L44 104 L28 110 L72 110 L56 104 L56 86 Z", fill=glass, stroke=INK, stroke_width=4,
               stroke_linejoin="round"))
    d.add(path("M14 56 L86 56 Q82 90 50 90 Q18 90 14 56 Z", fill=glass, stroke=INK, stroke_width=4.5))
    d.add(circle(34, 50, 18, fill="#fff6dc", stroke=INK, stroke_width=4.5))
    d.add(circle(66, 50, 18, fill="#ffd0e0", stroke=INK, stroke_width=4.5))
    d.add(circle(50, 36, 20, fill="#fff6dc", stroke=INK, stroke_width=4.5))
    d.add(path("M28 36 Q50 16 72 36 L72 46 Q66 40 64 52 Q60 42 54 48 Q50 38 44 50 Q40 40 34 48 Q30 40 28 46 Z",
               fill="#6a2a1a", stroke=INK, stroke_width=3.5, stroke_linejoin="round"))
    d.add(path("M36 30 q8 -6 16 -4", fill="none", stroke="#b86a4a", stroke_width=3, stroke_linecap="round"))
    d.add(path("M52 16 q4 -10 12 -12", fill="none", stroke="#3a8a3a", stroke_width=3, stroke_linecap="round"))
    d.add(circle(50, 16, 8, fill="#e8323a", stroke=INK, stroke_width=3.5))
    d.add(circle(47, 13, 2.5, fill="#ffffff"))
    for (x, y, c) in ((30, 62, "#ff5a8a"), (42, 66, "#4ad8f0"), (60, 64, "#ffd24a"), (70, 60, "#6ad84a")):
        d.add(rect(x, y, 6, 2.5, rx=1, fill=c, transform=f"rotate({x * 3} {x} {y})"))
    return d


# ================================================================ explosions and bursts


def explosion(frame, n, palette, size, prefix):
    """A cartoon explosion, frames 0..n-1: flash, fireball, puffing smoke, fading rings."""
    d = Doc(size, size, prefix=f"{prefix}{frame}")
    c = size / 2
    t = frame / (n - 1)
    hot, mid, cool, smoke = palette
    if frame == 0:
        d.add(glow(d, c, c, c * 0.9, "#ffffff", 0.95))
        d.add(polygon(burst_pts(c, c, c * 0.6, c * 0.25, 10, rot=10), fill="#ffffff"))
        return d
    r = c * (0.45 + 0.5 * min(1.0, t * 1.5))
    fade = 1.0 if t < 0.6 else max(0.3, 1 - (t - 0.6) / 0.4)
    d.add(circle(c, c, r * 1.05, fill="none", stroke=lighten(mid, 0.5), stroke_width=size * 0.02 * (1 - t) + 1,
                 opacity=0.8 * (1 - t)))
    rnd = Rand(77)
    puffs = [(rnd.uniform(0, 360), rnd.uniform(0.35, 0.75), rnd.uniform(0.3, 0.42)) for _ in range(9)]
    for a, dist, pr in puffs:
        ta = math.radians(a)
        x, y = c + math.cos(ta) * r * dist, c + math.sin(ta) * r * dist - t * c * 0.15
        col = mix(mid, smoke, min(1.0, max(0.0, (t - 0.3) * 1.6)))
        d.add(circle(x, y, r * pr, fill=col, stroke=INK, stroke_width=size * 0.012, opacity=fade))
    core_r = r * 0.55 * (1 - t * 0.8)
    if core_r > 2:
        d.add(circle(c, c, core_r, fill=cool if t > 0.4 else hot, opacity=fade))
        d.add(polygon(burst_pts(c, c, core_r * 1.2, core_r * 0.6, 8, rot=frame * 17), fill=hot, opacity=fade))
        d.add(circle(c, c, core_r * 0.45, fill="#ffffff", opacity=fade))
    if t < 0.7:
        for k in range(8):
            a = math.radians(k * 45 + 20)
            rr = r * (1.0 + t * 0.5)
            d.add(circle(c + math.cos(a) * rr, c + math.sin(a) * rr, size * 0.02 * (1 - t), fill=hot, opacity=fade))
    return d


def comic_burst(size, cols, spikes=10, jitter=None, prefix="b", ring=False, inner=0.55):
    d = Doc(size, size, prefix=prefix)
    c = size / 2
    d.add(glow(d, c, c, c, cols[0], 0.55))
    d.add(polygon(burst_pts(c, c, c * 0.92, c * 0.92 * inner, spikes, rot=7, jitter=jitter), fill=cols[1], stroke=INK,
                  stroke_width=size * 0.025, stroke_linejoin="round"))
    d.add(polygon(burst_pts(c, c, c * 0.62, c * 0.62 * inner, spikes, rot=25, jitter=jitter), fill=cols[2]))
    d.add(circle(c, c, c * 0.2, fill="#ffffff"))
    if ring:
        d.add(circle(c, c, c * 0.8, fill="none", stroke="#ffffff", stroke_width=size * 0.02, opacity=0.8))
    return d


def spark_star(size, col, prefix):
    d = Doc(size, size, prefix=prefix)
    c = size / 2
    d.add(glow(d, c, c, c, col, 0.7))
    d.add(polygon(star_pts(c, c, c * 0.95, c * 0.16, 4), fill="#ffffff"))
    d.add(polygon(star_pts(c, c, c * 0.55, c * 0.12, 4, rot=-45), fill=lighten(col, 0.5)))
    return d


def circle_wave(col):
    d = Doc(200, 200, prefix="cw")
    d.add(path(ring_path(100, 100, 98, 70), fill=d.radial(100, 100, 98, [(0, col, 0), (0.7, col, 0), (0.85, col, 0.9),
                                                                       (1, col, 0)]), fill_rule="evenodd"))
    d.add(circle(100, 100, 84, fill="none", stroke=lighten(col, 0.6), stroke_width=5))
    return d


def hit_pow():
    d = comic_burst(220, ("#ffe14a", "#ff3a3a", "#ffd24a"), spikes=12, jitter=[1, 0.8, 1.1, 0.9, 1.05], prefix="pow",
                    inner=0.62)
    d.add(g(lettering("POW!", 110, 80, 62, "#ffffff", weight=0.22, outline_w=0.1, center=True),
            transform="rotate(-10 110 110)"))
    return d


def flash(frame):
    d = Doc(200, 200, prefix=f"fl{frame}")
    s = [1.0, 0.75, 0.45][frame]
    d.add(glow(d, 100, 100, 100 * s, "#ffffff", 0.9))
    d.add(polygon(burst_pts(100, 100, 96 * s, 20 * s, 8, rot=frame * 11), fill="#ffffff", opacity=0.9))
    d.add(circle(100, 100, 70 * s, fill="none", stroke="#bfe6ff", stroke_width=6, opacity=0.8))
    return d


def fire(frame):
    d = Doc(80, 120, prefix=f"fire{frame}")
    if frame == 0:
        outer = d.linear(0, 10, 0, 116, [(0, "#ffd24a"), (1, "#ff3a1a")])
        d.add(path("M40 6 C52 34 74 48 70 80 C67 104 52 116 40 116 C28 116 12 104 10 80 C8 58 28 50 40 6 Z",
                   fill=outer, stroke="#c8321a", stroke_width=3))
        d.add(path("M40 44 C48 62 58 72 56 90 C54 104 46 110 40 110 C34 110 24 104 24 90 C24 74 36 66 40 44 Z",
                   fill="#fff2a0"))
    else:
        d.add(glow(d, 40, 60, 40, "#ff9a2a", 0.9))
        d.add(circle(40, 60, 9, fill="#ffe7a0"))
    return d


def smoke_puff(size, col, prefix, opacity=0.85):
    d = Doc(size, size, prefix=prefix)
    c = size / 2
    for dx, dy, r in ((-0.22, 0.08, 0.26), (0.18, 0.1, 0.28), (0, -0.12, 0.32), (-0.05, 0.18, 0.26)):
        d.add(circle(c + dx * size, c + dy * size, r * size, fill=col, opacity=opacity))
    for dx, dy, r in ((-0.12, -0.16, 0.1), (0.12, -0.2, 0.06)):
        d.add(circle(c + dx * size, c + dy * size, r * size, fill="#ffffff", opacity=0.35))
    return d


def soul():
    d = Doc(60, 80, prefix="soul")
    d.add(glow(d, 30, 40, 30, "#8af0ff", 0.8))
    body = d.radial(26, 34, 30, [(0, "#ffffff"), (1, "#8ad8ff")])
    d.add(path("M30 14 C46 14 50 30 48 44 C46 60 40 70 30 72 C34 64 26 62 28 56 C20 60 14 52 12 44 C10 28 16 14 30 14 Z",
               fill=body, stroke="#3a8ac8", stroke_width=3))
    d.add(circle(24, 36, 3.2, fill=INK))
    d.add(circle(36, 36, 3.2, fill=INK))
    d.add(path("M26 44 q4 4 8 0", fill="none", stroke=INK, stroke_width=2.2, stroke_linecap="round"))
    return d


def electric(frame, size=120, col="#fff46a", prefix="spk"):
    d = Doc(size, size, prefix=f"{prefix}{frame}")
    c = size / 2
    d.add(glow(d, c, c, c, col, 0.55))
    rnd = Rand(40 + frame * 7)
    for k in range(5):
        a = math.radians(k * 72 + frame * 23)
        pts = [(c, c)]
        for s in range(1, 5):
            rr = c * 0.9 * s / 4
            aj = a + rnd.uniform(-0.45, 0.45)
            pts.append((c + math.cos(aj) * rr, c + math.sin(aj) * rr))
        d.add(polyline(pts, fill="none", stroke=INK, stroke_width=size * 0.06, stroke_linejoin="round",
                       stroke_linecap="round", opacity=0.6))
        d.add(polyline(pts, fill="none", stroke=col, stroke_width=size * 0.035, stroke_linejoin="round",
                       stroke_linecap="round"))
        d.add(polyline(pts, fill="none", stroke="#ffffff", stroke_width=size * 0.012, stroke_linejoin="round"))
    d.add(circle(c, c, size * 0.08, fill="#ffffff"))
    return d


# ================================================================ skills


def aura(frame, col, prefix):
    d = Doc(220, 220, prefix=f"{prefix}{frame}")
    d.add(glow(d, 110, 120, 108, col, 0.55))
    for i in range(12):
        a = math.radians(-90 + (i - 5.5) * 26)
        h = 36 + ((i * 5 + frame * 3) % 4) * 9
        bx, by = 110 + math.cos(a) * 70, 120 + math.sin(a) * 70
        tx, ty = 110 + math.cos(a) * (70 + h), 120 + math.sin(a) * (70 + h) - 16
        w = 15
        fd = (f"M{_fmt(bx - w)} {_fmt(by + 6)} Q{_fmt(bx - w * 0.5)} {_fmt(by - 20)} {_fmt(tx)} {_fmt(ty)} "
              f"Q{_fmt(bx + w * 0.5)} {_fmt(by - 20)} {_fmt(bx + w)} {_fmt(by + 6)} Z")
        d.add(path(fd, fill=col, opacity=0.7))
        d.add(path(fd, fill="#ffffff", opacity=0.35, transform=f"translate({_fmt((110 - bx) * 0.15)} 6)"))
    d.add(circle(110, 120, 74, fill="none", stroke=lighten(col, 0.6), stroke_width=4, opacity=0.7))
    return d


def bahu(frame):
    """ORREK's cutting stance: a whirl of katana arcs around him; 2.4 u."""
    d = Doc(240, 240, prefix=f"bahu{frame}")
    d.add(glow(d, 120, 120, 120, "#ff3a3a", 0.35))
    for k in range(3):
        a0 = k * 120 + frame * 40
        a1 = a0 + 80
        r = 100
        x0, y0 = 120 + r * math.cos(math.radians(a0)), 120 + r * math.sin(math.radians(a0))
        x1, y1 = 120 + r * math.cos(math.radians(a1)), 120 + r * math.sin(math.radians(a1))
        d.add(path(f"M{_fmt(x0)} {_fmt(y0)} A{r} {r} 0 0 1 {_fmt(x1)} {_fmt(y1)}", fill="none", stroke="#ffffff",
                   stroke_width=12, stroke_linecap="round", opacity=0.9))
        d.add(path(f"M{_fmt(x0)} {_fmt(y0)} A{r} {r} 0 0 1 {_fmt(x1)} {_fmt(y1)}", fill="none", stroke="#ff5a5a",
                   stroke_width=4, stroke_linecap="round"))
        # blade glint at the leading end
        d.add(polygon(star_pts(x1, y1, 16, 4, 4), fill="#ffffff"))
    d.add(circle(120, 120, 60, fill="none", stroke="#f2c14e", stroke_width=3, stroke_dasharray="12 10", opacity=0.8))
    return d


def splat(size, prefix, col="#c8203a"):
    d = Doc(size, size, prefix=prefix)
    c = size / 2
    rnd = Rand(size)
    pts = []
    n = 16
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = c * (0.42 if i % 2 else rnd.uniform(0.55, 0.8))
        pts.append((c + math.cos(a) * rr, c + math.sin(a) * rr * 0.8))
    d.add(path(smooth_path(pts), fill=col, stroke=darken(col, 0.4), stroke_width=size * 0.015))
    for _ in range(7):
        a = rnd.uniform(0, 2 * math.pi)
        rr = rnd.uniform(0.72, 0.92) * c
        d.add(circle(c + math.cos(a) * rr, c + math.sin(a) * rr * 0.8, rnd.uniform(0.04, 0.08) * size, fill=col))
    d.add(ellipse(c - c * 0.18, c - c * 0.14, c * 0.16, c * 0.08, fill="#ffffff", opacity=0.35))
    return d


def bomb(frame):
    d = Doc(100, 110, prefix=f"bomb{frame}")
    body = d.radial(40, 52, 50, [(0, "#8a86a0"), (0.4, "#3d3b4d"), (1, "#141220")])
    d.add(rect(38, 16, 24, 18, rx=4, fill="#6b6a80", stroke=INK, stroke_width=4))
    d.add(path("M52 16 q14 -12 6 -26" if frame == 0 else "M52 16 q12 -10 8 -22", fill="none", stroke="#c9a06a",
               stroke_width=4.5, stroke_linecap="round"))
    sx, sy = (58, -8) if frame == 0 else (60, -4)
    sy = max(sy, 8)
    d.add(polygon(burst_pts(sx, sy, 11 if frame == 0 else 8, 4, 7, rot=frame * 20), fill="#ffdd4a", stroke="#ff7a1a",
                  stroke_width=2))
    d.add(circle(50, 66, 40, fill=body, stroke=INK, stroke_width=5))
    d.add(path("M24 52 A30 30 0 0 1 44 32", fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round",
               opacity=0.55))
    d.add(circle(40, 66, 5, fill="#ffffff"))
    d.add(circle(62, 66, 5, fill="#ffffff"))
    d.add(circle(41, 67, 2.5, fill=INK))
    d.add(circle(63, 67, 2.5, fill=INK))
    d.add(path("M44 80 q7 6 14 0", fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round"))
    return d


def building():
    """GRANDEL's tower: a gold-capped blue skyscraper that rises, slides and topples; 2.6 x 9 u."""
    d = Doc(260, 900, prefix="bld")
    body = d.linear(20, 0, 240, 0, [(0, "#2a5ab8"), (0.5, "#4a8af0"), (1, "#1f3f8a")])
    d.add(rect(20, 120, 220, 780, fill=body, stroke=INK, stroke_width=8))
    d.add(rect(50, 60, 160, 70, fill="#3a6ad8", stroke=INK, stroke_width=7))
    d.add(polygon([(70, 60), (130, 0), (190, 60)], fill="#f2c14e", stroke=INK, stroke_width=7, stroke_linejoin="round"))
    d.add(line(130, 0, 130, -40, stroke=INK, stroke_width=6))
    for row in range(15):
        y = 150 + row * 48
        for col in range(4):
            x = 40 + col * 50
            lit = (row * 3 + col * 5) % 7 in (0, 3)
            d.add(rect(x, y, 30, 30, rx=3, fill="#ffe7a0" if lit else "#9ad0ff", stroke=INK, stroke_width=3.5))
            d.add(line(x + 4, y + 26, x + 16, y + 4, stroke="#ffffff", stroke_width=2.5, opacity=0.6))
    d.add(rect(20, 120, 220, 18, fill="#f2c14e", stroke=INK, stroke_width=5))
    d.add(rect(90, 830, 80, 70, fill="#1a2a5a", stroke=INK, stroke_width=5))
    # the crown emblem and an angry facade face: it is the boss's building
    d.add(polygon([(100, 92), (112, 72), (124, 90), (136, 70), (148, 90), (160, 72), (162, 100), (100, 100)],
                  fill="#f2c14e", stroke=INK, stroke_width=4, stroke_linejoin="round"))
    return d


def call_me():
    d = Doc(130, 130, prefix="callme")
    d.add(glow(d, 60, 66, 64, "#ffd27a", 0.5))
    for r, o in ((34, 0.9), (48, 0.6), (62, 0.35)):
        d.add(path(f"M{60 + r * 0.7:.1f} {60 - r * 0.7:.1f} A{r} {r} 0 0 1 {60 + r * 0.7:.1f} {60 + r * 0.7:.1f}",
                   fill="none", stroke="#ff5a8a", stroke_width=6, stroke_linecap="round", opacity=o,
                   transform="translate(10 4)"))
    d.add(rect(34, 26, 46, 82, rx=10, fill="#3a3450", stroke=INK, stroke_width=5, transform="rotate(-14 57 67)"))
    d.add(rect(40, 36, 34, 56, rx=4, fill="#8ad8ff", transform="rotate(-14 57 67)"))
    d.add(g([circle(57, 60, 10, fill="#ffffff"), path("M50 74 q7 -8 14 0", fill="#ffffff")],
            transform="rotate(-14 57 67)"))
    d.add(g(lettering("CALL ME", 65, 106, 16, "#ffffff", weight=0.24, outline_w=0.12, center=True)))
    return d


def crane(frame):
    """OSKO's giant paper crane, flying right; 1.4 x 1.0 u."""
    d = Doc(140, 100, prefix=f"crane{frame}")
    c, light, dark = "#e8443a", "#ff7a6a", "#b8262a"
    up = frame == 0
    wing_b = [(58, 52), (40, 4 if up else 90), (78, 52)]
    wing_f = [(62, 52), (88, 2 if up else 96), (84, 54)]
    d.add(polygon([(30, 56), (4, 24), (44, 60)], fill=dark, stroke=INK, stroke_width=4, stroke_linejoin="round"))
    d.add(polygon(wing_b, fill=dark, stroke=INK, stroke_width=4, stroke_linejoin="round"))
    d.add(polygon([(28, 58), (70, 44), (104, 58), (70, 70)], fill=c, stroke=INK, stroke_width=4.5, stroke_linejoin="round"))
    d.add(polygon([(96, 56), (122, 22), (128, 24), (106, 60)], fill=c, stroke=INK, stroke_width=4, stroke_linejoin="round"))
    d.add(polygon([(120, 22), (138, 30), (126, 30)], fill=dark, stroke=INK, stroke_width=3.5, stroke_linejoin="round"))
    d.add(polygon(wing_f, fill=light, stroke=INK, stroke_width=4, stroke_linejoin="round"))
    d.add(line(70, 44, 70, 70, stroke=dark, stroke_width=2.5))
    return d


def crow(frame):
    """A round black crow flying left; 1.2 x 0.9 u."""
    d = Doc(120, 90, prefix=f"crow{frame}")
    up = frame == 0
    d.add(polygon([(96, 46), (118, 36), (116, 58)], fill="#2a2440", stroke=INK, stroke_width=4, stroke_linejoin="round"))
    d.add(polygon([(60, 40), (84, 2 if up else 86), (90, 46)], fill="#3a3450", stroke=INK, stroke_width=4,
                  stroke_linejoin="round"))
    d.add(ellipse(64, 50, 38, 24, fill="#2a2440", stroke=INK, stroke_width=5))
    d.add(circle(34, 38, 18, fill="#2a2440", stroke=INK, stroke_width=5))
    d.add(polygon([(18, 36), (2, 44), (18, 46)], fill="#ffb43a", stroke=INK, stroke_width=3.5, stroke_linejoin="round"))
    d.add(circle(30, 34, 6, fill="#ffffff"))
    d.add(circle(28, 34, 3, fill=INK))
    d.add(line(22, 26, 36, 30, stroke=INK, stroke_width=3.5, stroke_linecap="round"))
    d.add(polygon([(48, 44), (60, 4 if up else 84), (74, 46)], fill="#4a4266", stroke=INK, stroke_width=4,
                  stroke_linejoin="round"))
    return d


def glimwell(frame):
    """DAVO's black hole: a dark core with a swirling violet accretion disc; 3 u."""
    d = Doc(300, 300, prefix=f"glim{frame}")
    d.add(glow(d, 150, 150, 150, "#9b7bff", 0.6))
    for k in range(5):
        a = k * 72 + frame * 18
        pts = []
        for s in range(30):
            t = s / 29
            r = 140 * (1 - t) + 30 * t
            ang = math.radians(a + t * 260)
            pts.append((150 + math.cos(ang) * r, 150 + math.sin(ang) * r * 0.85))
        d.add(polyline(pts, fill="none", stroke="#c8a8ff", stroke_width=10, stroke_linecap="round", opacity=0.6))
        d.add(polyline(pts, fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round", opacity=0.7))
    d.add(circle(150, 150, 46, fill="#05020f", stroke="#ffd27a", stroke_width=5))
    d.add(circle(150, 150, 54, fill="none", stroke="#b07bff", stroke_width=4, opacity=0.8))
    return d


def haro_warudo(frame):
    """AZO's time stop: a grey-green dome of stopped time bursts out and fades; 12 u at its widest."""
    d = Doc(1200, 1200, prefix=f"haro{frame}")
    r = [120, 320, 540, 600, 600][frame]
    op = [1.0, 0.9, 0.75, 0.5, 0.25][frame]
    d.add(circle(600, 600, r, fill=d.radial(600, 600, r, [(0, "#e8ffe0", 0.2 * op), (0.8, "#8ad8a0", 0.45 * op),
                                                         (1, "#2a6a4a", 0.8 * op)])))
    d.add(circle(600, 600, r, fill="none", stroke="#ffe98a", stroke_width=14, opacity=op))
    d.add(circle(600, 600, r * 0.86, fill="none", stroke="#ffffff", stroke_width=5, opacity=op * 0.8))
    for i in range(12):
        a = math.radians(i * 30)
        d.add(line(600 + math.cos(a) * r * 0.86, 600 + math.sin(a) * r * 0.86, 600 + math.cos(a) * r * 0.76,
                   600 + math.sin(a) * r * 0.76, stroke="#ffe98a", stroke_width=10, opacity=op, stroke_linecap="round"))
    d.add(line(600, 600, 600, 600 - r * 0.6, stroke="#ffe98a", stroke_width=14, opacity=op, stroke_linecap="round"))
    d.add(line(600, 600, 600 + r * 0.4, 600 + r * 0.1, stroke="#ffe98a", stroke_width=18, opacity=op,
               stroke_linecap="round"))
    return d


def meteor():
    d = Doc(160, 160, prefix="met")
    d.add(glow(d, 80, 80, 80, "#ff7a2a", 0.7))
    for i in range(10):
        a = math.radians(i * 36)
        tx, ty = 80 + math.cos(a) * 74, 80 + math.sin(a) * 74
        bx1, by1 = 80 + math.cos(a - 0.35) * 44, 80 + math.sin(a - 0.35) * 44
        bx2, by2 = 80 + math.cos(a + 0.35) * 44, 80 + math.sin(a + 0.35) * 44
        d.add(polygon([(bx1, by1), (tx, ty), (bx2, by2)], fill="#ffb03a" if i % 2 else "#ff5a1a"))
    rockf = d.radial(70, 70, 60, [(0, "#a08a7a"), (1, "#4a3a3a")])
    pts = [(80 + math.cos(2 * math.pi * i / 9) * (46 + 6 * math.sin(i * 2.1)),
            80 + math.sin(2 * math.pi * i / 9) * (46 + 6 * math.sin(i * 2.1))) for i in range(9)]
    d.add(polygon(pts, fill=rockf, stroke=INK, stroke_width=5, stroke_linejoin="round"))
    for (x, y, r) in ((66, 64, 10), (96, 90, 8), (70, 100, 6)):
        d.add(circle(x, y, r, fill="#3a2a2a", stroke="#2a1a1a", stroke_width=2))
    d.add(path("M52 60 q10 -16 26 -18", fill="none", stroke="#ffffff", stroke_width=4, opacity=0.5,
               stroke_linecap="round"))
    return d


def nani():
    d = Doc(150, 110, prefix="nani")
    d.add(path(smooth_path([(10, 50), (30, 10), (120, 8), (142, 46), (120, 86), (72, 90), (50, 106), (50, 88), (24, 84)]),
               fill="#ffffff", stroke=INK, stroke_width=5, stroke_linejoin="round"))
    d.extend(lettering("NANI?!", 75, 30, 34, "#7cff4a", weight=0.22, outline_w=0.12, center=True, sx=0.85))
    for (x, y) in ((20, 14), (132, 90)):
        d.add(path(f"M{x} {y} m-8 0 a8 8 0 1 1 8 8", fill="none", stroke="#7cff4a", stroke_width=3, stroke_linecap="round"))
    return d


def ora_fist():
    """SOLWICK's punch: a glove with its knuckles to the left, speed lines trailing right; 0.8 u."""
    d = Doc(100, 80, prefix="ora")
    for y, l in ((22, 30), (40, 40), (58, 28)):
        d.add(line(60, y, 60 + l, y, stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.85))
    d.add(glow(d, 36, 40, 40, "#b56bff", 0.5))
    d.add(rect(48, 26, 22, 28, rx=6, fill="#ffffff", stroke=INK, stroke_width=4))
    d.add(ellipse(34, 40, 26, 24, fill="#e8332f", stroke=INK, stroke_width=5))
    d.add(ellipse(40, 52, 12, 9, fill="#c8201f", stroke=INK, stroke_width=3.5))
    d.add(path("M16 30 q6 -8 16 -8", fill="none", stroke="#ffffff", stroke_width=4, opacity=0.6, stroke_linecap="round"))
    return d


def poop():
    """WUFFO's 'annoying cream': a soft-serve swirl with a smug face; 0.75 u."""
    d = Doc(90, 90, prefix="poop")
    cream = d.radial(38, 30, 60, [(0, "#fffaf0"), (1, "#ecd3a8")])
    d.add(ellipse(45, 78, 38, 9, fill="#000000", opacity=0.15))
    d.add(path("M8 76 Q8 58 24 58 L66 58 Q82 58 82 76 Z", fill=cream, stroke=INK, stroke_width=4.5))
    d.add(path("M16 58 Q16 42 30 42 L60 42 Q74 42 74 58 Z", fill=cream, stroke=INK, stroke_width=4.5))
    d.add(path("M26 42 Q26 28 40 26 Q44 10 56 6 Q50 18 58 26 Q66 30 64 42 Z", fill=cream, stroke=INK, stroke_width=4.5,
               stroke_linejoin="round"))
    d.add(path("M32 64 q4 -4 8 0", fill="none", stroke=INK, stroke_width=3.5, stroke_linecap="round"))
    d.add(path("M50 64 q4 -4 8 0", fill="none", stroke=INK, stroke_width=3.5, stroke_linecap="round"))
    d.add(path("M38 70 q8 6 14 0", fill="none", stroke=INK, stroke_width=3.5, stroke_linecap="round"))
    d.add(circle(30, 50, 3, fill="#ffffff"))
    return d


def pew():
    d = Doc(40, 40, prefix="pew")
    d.add(glow(d, 20, 20, 20, "#ffb347", 0.9))
    d.add(circle(20, 20, 8, fill="#fff2a0", stroke="#ff7a1a", stroke_width=3))
    d.add(circle(18, 18, 3, fill="#ffffff"))
    return d


def pewpew(frame):
    d = Doc(140, 140, prefix=f"pp{frame}")
    d.add(glow(d, 70, 70, 70, "#ffe14a", 0.9))
    d.add(circle(70, 70, 40, fill=d.radial(70, 70, 40, [(0, "#ffffff"), (0.6, "#fff2a0"), (1, "#ffb03a")]),
                 stroke="#ff9a2a", stroke_width=4))
    rnd = Rand(5 + frame)
    for k in range(6):
        a = math.radians(k * 60 + frame * 30)
        pts = [(70 + math.cos(a) * 38, 70 + math.sin(a) * 38)]
        for s in (1, 2):
            aj = a + rnd.uniform(-0.4, 0.4)
            pts.append((70 + math.cos(aj) * (38 + s * 14), 70 + math.sin(aj) * (38 + s * 14)))
        d.add(polyline(pts, fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round",
                       stroke_linejoin="round"))
    return d


def slashu(frame):
    d = Doc(220, 220, prefix=f"sl{frame}")
    sweep = [70, 140, 170][frame]
    op = [1.0, 0.9, 0.5][frame]
    a0 = -150
    a1 = a0 + sweep
    r = 96
    x0, y0 = 110 + r * math.cos(math.radians(a0)), 110 + r * math.sin(math.radians(a0))
    x1, y1 = 110 + r * math.cos(math.radians(a1)), 110 + r * math.sin(math.radians(a1))
    r2 = 70
    x2, y2 = 110 + r2 * math.cos(math.radians(a1 - 10)), 110 + r2 * math.sin(math.radians(a1 - 10))
    x3, y3 = 110 + r2 * math.cos(math.radians(a0 + 20)), 110 + r2 * math.sin(math.radians(a0 + 20))
    large = 1 if sweep > 180 else 0
    d.add(path(f"M{_fmt(x0)} {_fmt(y0)} A{r} {r} 0 {large} 1 {_fmt(x1)} {_fmt(y1)} L{_fmt(x2)} {_fmt(y2)} "
               f"A{r2} {r2} 0 {large} 0 {_fmt(x3)} {_fmt(y3)} Z", fill="#ffffff", stroke="#ff3a5a", stroke_width=4,
               stroke_linejoin="round", opacity=op))
    d.add(polygon(star_pts(x1, y1, 20, 4, 4), fill="#ffffff", opacity=op))
    return d


def sipon():
    """DROSS's snot glue on a fighter: a green goo coat with drips; 1.4 u."""
    d = Doc(140, 140, prefix="sipon")
    goo = d.radial(60, 50, 90, [(0, "#eaffb0", 0.9), (1, "#7ac83a", 0.85)])
    d.add(path(smooth_path([(20, 60), (40, 18), (90, 14), (124, 50), (120, 92), (112, 124), (104, 96), (88, 112),
                            (78, 134), (68, 106), (50, 116), (40, 100), (24, 110), (22, 88)]),
               fill=goo, stroke="#4a8a1a", stroke_width=4, stroke_linejoin="round"))
    for (x, y, r) in ((56, 40, 8), (92, 60, 6), (44, 76, 5)):
        d.add(circle(x, y, r, fill="#ffffff", opacity=0.7))
    return d


def sipon_boom(frame):
    d = Doc(240, 240, prefix=f"sb{frame}")
    t = frame / 3
    r = 50 + 60 * t
    op = 1.0 if frame < 3 else 0.6
    d.add(glow(d, 120, 120, r * 1.3, "#c6ff5a", 0.6 * op))
    d.add(polygon(burst_pts(120, 120, r, r * 0.6, 12, rot=frame * 9, jitter=[1, 0.85, 1.1, 0.9]), fill="#9ccf5a",
                  stroke="#4a8a1a", stroke_width=5, stroke_linejoin="round", opacity=op))
    d.add(circle(120, 120, r * 0.45, fill="#eaffb0", opacity=op))
    rnd = Rand(12)
    for _ in range(10):
        a = rnd.uniform(0, 2 * math.pi)
        rr = r * rnd.uniform(1.0, 1.4)
        d.add(circle(120 + math.cos(a) * rr, 120 + math.sin(a) * rr, rnd.uniform(5, 11), fill="#b8e86a",
                     stroke="#4a8a1a", stroke_width=2.5, opacity=op))
    return d


def vel_bear(frame):
    """VELKO's partner: a stitched teddy bear in a tiny hat, pistol out; 0.9 u, faces right."""
    d = Doc(100, 100, prefix=f"bear{frame}")
    bob = 0 if frame == 0 else 3
    items = []
    fur = "#c8864a"
    items.append(circle(28, 26, 12, fill=fur, stroke=INK, stroke_width=4))
    items.append(circle(72, 26, 12, fill=fur, stroke=INK, stroke_width=4))
    items.append(circle(28, 26, 5, fill="#f2c49a"))
    items.append(circle(72, 26, 5, fill="#f2c49a"))
    items.append(ellipse(50, 78, 24, 18, fill=fur, stroke=INK, stroke_width=4))
    items.append(circle(50, 46, 28, fill=fur, stroke=INK, stroke_width=4.5))
    items.append(ellipse(54, 56, 12, 9, fill="#f2c49a"))
    items.append(circle(54, 52, 4, fill=INK))
    items.append(circle(42, 42, 4, fill=INK))
    items.append(circle(62, 42, 4, fill=INK))
    items.append(path("M30 36 l6 6 m0 -6 l-6 6", stroke="#8a4a2a", stroke_width=2))
    items.append(rect(72, 66, 22, 8, rx=2, fill="#3a3450", stroke=INK, stroke_width=3))
    items.append(rect(74, 70, 6, 10, fill="#3a3450", stroke=INK, stroke_width=2.5))
    items.append(circle(70, 72, 6, fill=fur, stroke=INK, stroke_width=3))
    items.append(path("M26 24 Q50 2 74 24 Z", fill="#8a5a2b", stroke=INK, stroke_width=4))
    items.append(rect(16, 20, 68, 6, rx=3, fill="#8a5a2b", stroke=INK, stroke_width=3.5))
    d.add(g(items, transform=f"translate(0 {bob})"))
    return d


def vorla_clone():
    """VORLA's decoy: a green see-through hologram of her with scan lines; 1.5 u."""
    d = zorlin_doc(BY_NAME["VORLA"], "SPECIAL")
    inner = "".join(d.body)
    d.body = [g(inner, opacity=0.55)]
    for y in range(30, 290, 12):
        d.add(rect(40, y, 220, 3, fill="#4dff9a", opacity=0.35))
    return d


def zubi_smash(frame):
    d = Doc(220, 220, prefix=f"zs{frame}")
    r = [60, 90, 104][frame]
    op = [1.0, 0.9, 0.55][frame]
    d.add(glow(d, 110, 110, r * 1.1, "#e33fd0", 0.6 * op))
    d.add(polygon(burst_pts(110, 110, r, r * 0.45, 9, rot=frame * 13, jitter=[1, 0.8, 1.1]), fill="#3ff0ff",
                  stroke=INK, stroke_width=5, stroke_linejoin="round", opacity=op))
    d.add(polygon(burst_pts(110, 110, r * 0.6, r * 0.3, 9, rot=frame * 13 + 20), fill="#e33fd0", opacity=op))
    rnd = Rand(21 + frame)
    for _ in range(14):
        x, y = 110 + rnd.uniform(-r, r), 110 + rnd.uniform(-r, r)
        s = rnd.uniform(6, 14)
        d.add(rect(x, y, s, s, fill=rnd.choice(["#3ff0ff", "#e33fd0", "#ffffff"]), opacity=op))
    return d


def crack():
    """ZUBI's broken screen: shattered glass radiating from the impact; 8 x 8 u."""
    d = Doc(800, 800, prefix="crack")
    rnd = Rand(55)
    c = 400
    spokes = []
    for k in range(14):
        a = 2 * math.pi * k / 14 + rnd.uniform(-0.12, 0.12)
        pts = [(c, c)]
        rr = 0
        while rr < 390:
            rr += rnd.uniform(50, 90)
            aj = a + rnd.uniform(-0.08, 0.08)
            pts.append((c + math.cos(aj) * rr, c + math.sin(aj) * rr))
        spokes.append(pts)
        d.add(polyline(pts, fill="none", stroke="#1a1030", stroke_width=7, stroke_linejoin="round", opacity=0.6))
        d.add(polyline(pts, fill="none", stroke="#ffffff", stroke_width=3, stroke_linejoin="round"))
    for ring in (60, 150, 260):
        for k in range(14):
            p0 = min(spokes[k], key=lambda p: abs(math.hypot(p[0] - c, p[1] - c) - ring))
            p1 = min(spokes[(k + 1) % 14], key=lambda p: abs(math.hypot(p[0] - c, p[1] - c) - ring))
            if rnd.next() < 0.75:
                d.add(line(p0[0], p0[1], p1[0], p1[1], stroke="#ffffff", stroke_width=2.5, opacity=0.9))
    d.add(circle(c, c, 24, fill="#ffffff", opacity=0.8))
    return d


def hacked(frame):
    d = Doc(170, 170, prefix=f"hk{frame}")
    d.add(circle(85, 85, 80, fill="none", stroke="#3dff9a", stroke_width=5, stroke_dasharray="14 8", opacity=0.9,
                 transform=f"rotate({frame * 15} 85 85)"))
    d.add(circle(85, 85, 66, fill="#3dff9a", fill_opacity=0.12, stroke="#3dff9a", stroke_width=2))
    rnd = Rand(71 + frame)
    for k in range(18):
        a = 2 * math.pi * k / 18
        x, y = 85 + math.cos(a) * 73, 85 + math.sin(a) * 73
        if rnd.next() < 0.5:
            d.add(rect(x - 3, y - 5, 6, 10, fill="#3dff9a"))
        else:
            d.add(circle(x, y, 4.5, fill="none", stroke="#3dff9a", stroke_width=2.5))
    # padlock over the top
    d.add(path("M72 22 v-8 a13 13 0 0 1 26 0 v8", fill="none", stroke="#3dff9a", stroke_width=5))
    d.add(rect(64, 20, 42, 30, rx=5, fill="#16324a", stroke="#3dff9a", stroke_width=4))
    d.add(circle(85, 33, 4.5, fill="#3dff9a"))
    return d


def kidlat(frame):
    """A lightning bolt from the top of the screen to the bottom; 1.6 x 10 u."""
    d = Doc(160, 1000, prefix=f"kid{frame}")
    rnd = Rand(91 + frame * 13)
    pts = [(80, -10)]
    y = -10
    while y < 1000:
        y += rnd.uniform(60, 110)
        pts.append((80 + rnd.uniform(-50, 50), min(y, 1010)))
    d.add(rect(0, 0, 160, 1000, fill=d.linear(0, 0, 160, 0, [(0, "#bfe6ff", 0), (0.5, "#bfe6ff", 0.35),
                                                                (1, "#bfe6ff", 0)]), opacity=[1, 0.6, 0.3][frame]))
    d.add(polyline(pts, fill="none", stroke="#7ab8ff", stroke_width=30, stroke_linejoin="round", opacity=0.5))
    d.add(polyline(pts, fill="none", stroke=INK, stroke_width=18, stroke_linejoin="round"))
    d.add(polyline(pts, fill="none", stroke="#fff46a", stroke_width=12, stroke_linejoin="round"))
    d.add(polyline(pts, fill="none", stroke="#ffffff", stroke_width=4, stroke_linejoin="round"))
    for i in range(2, len(pts) - 1, 3):
        x, y = pts[i]
        side = 1 if i % 2 else -1
        br = [(x, y), (x + side * 30, y + 40), (x + side * 22, y + 70)]
        d.add(polyline(br, fill="none", stroke="#fff46a", stroke_width=6, stroke_linejoin="round"))
    return d


def knaifu():
    """AZO's throwing knife, blade pointing up; 0.3 x 0.9 u."""
    d = Doc(30, 90, prefix="knife")
    blade = d.linear(6, 0, 24, 0, [(0, "#b8c0d0"), (0.5, "#ffffff"), (1, "#8a94a8")])
    d.add(path("M15 2 L24 46 L6 46 Z", fill=blade, stroke=INK, stroke_width=3, stroke_linejoin="round"))
    d.add(line(15, 8, 15, 44, stroke="#8a94a8", stroke_width=1.5))
    d.add(rect(2, 46, 26, 7, rx=3, fill="#f2c14e", stroke=INK, stroke_width=3))
    d.add(rect(10, 53, 10, 28, rx=3, fill="#5a3a2a", stroke=INK, stroke_width=3))
    d.add(circle(15, 84, 5, fill="#f2c14e", stroke=INK, stroke_width=2.5))
    return d


def laser_stick():
    """GUMBRO's homing laser stick, flying along its up direction; 0.3 x 1.4 u."""
    d = Doc(40, 140, prefix="ls")
    d.add(rect(0, 0, 40, 110, rx=20, fill=d.linear(0, 0, 40, 0, [(0, "#7dffe0", 0), (0.5, "#7dffe0", 0.7),
                                                                 (1, "#7dffe0", 0)])))
    d.add(rect(12, 6, 16, 100, rx=8, fill="#e8fff8", stroke="#4fd9b2", stroke_width=4))
    d.add(rect(8, 100, 24, 36, rx=6, fill="#3a3450", stroke=INK, stroke_width=3.5))
    d.add(rect(12, 108, 16, 4, fill="#ff7fb8"))
    d.add(rect(12, 118, 16, 4, fill="#ff7fb8"))
    return d


def shogyo(frame):
    d = Doc(220, 220, prefix=f"sho{frame}")
    d.add(glow(d, 110, 110, 110, "#ff7ac0", 0.55))
    d.add(circle(110, 110, 86, fill="none", stroke="#ff7ac0", stroke_width=6, opacity=0.8))
    rnd = Rand(61 + frame)
    for k in range(8):
        a = math.radians(k * 45 + frame * 20)
        pts = []
        for s in range(4):
            rr = 70 + s * 12
            aj = a + rnd.uniform(-0.2, 0.2)
            pts.append((110 + math.cos(aj) * rr, 110 + math.sin(aj) * rr))
        d.add(polyline(pts, fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round", stroke_linejoin="round"))
        d.add(polyline(pts, fill="none", stroke="#ff4fa8", stroke_width=2, stroke_linejoin="round"))
    for (x, y) in ((40, 40), (180, 50), (170, 180), (44, 170)):
        d.add(polygon(star_pts(x, y, 10, 3, 4), fill="#ffffff"))
    return d


def static(frame):
    """ZUBI's frozen screen: full-view TV static with rolling bars; 17.78 x 10 u."""
    d = Doc(1600, 900, prefix=f"st{frame}")
    d.add(rect(0, 0, 1600, 900, fill="#3a3a48", opacity=0.88))
    rnd = Rand(300 + frame * 97)
    for _ in range(900):
        x, y = rnd.uniform(0, 1600), rnd.uniform(0, 900)
        w, h = rnd.uniform(8, 40), rnd.uniform(3, 8)
        v = int(rnd.uniform(90, 255))
        d.add(rect(x, y, w, h, fill="#%02x%02x%02x" % (v, v, v), opacity=0.8))
    for k in range(3):
        y = (frame * 240 + k * 300) % 900
        d.add(rect(0, y, 1600, 36, fill="#ffffff", opacity=0.18))
    for k in range(6):
        y = rnd.uniform(0, 900)
        d.add(rect(0, y, 1600, 4, fill=rnd.choice(["#3ff0ff", "#e33fd0"]), opacity=0.5))
    return d


# ================================================================ overlays


def wrapped(x, y, w, h, margin):
    """The copies of a point on a w x h tile, shifted a tile either way, that fall within margin
    of it: drawing each makes the tile seamless in both directions."""
    for dx in (-w, 0, w):
        for dy in (-h, 0, h):
            X, Y = x + dx, y + dy
            if -margin < X < w + margin and -margin < Y < h + margin:
                yield X, Y


def rain_tile():
    """Slanted rain streaks; tiles in both directions (scroll down-left for falling rain)."""
    d = Doc(800, 900, prefix="rain")
    rnd = Rand(13)
    for _ in range(140):
        x, y = rnd.uniform(0, 800), rnd.uniform(0, 900)
        l = rnd.uniform(30, 60)
        o = rnd.uniform(0.35, 0.7)
        for X, Y in wrapped(x, y, 800, 900, 80):
            d.add(line(X, Y, X - l * 0.3, Y + l, stroke="#cfe0ff", stroke_width=2.5, stroke_linecap="round",
                       opacity=o))
    return d


def bubble_tile():
    d = Doc(800, 900, prefix="bub")
    rnd = Rand(17)
    for _ in range(34):
        x, y = rnd.uniform(0, 800), rnd.uniform(0, 900)
        r = rnd.uniform(5, 18)
        for X, Y in wrapped(x, y, 800, 900, 30):
            d.add(circle(X, Y, r, fill="#ffffff", fill_opacity=0.12, stroke="#e8fbff", stroke_width=2.2,
                         opacity=0.8))
            d.add(circle(X - r * 0.35, Y - r * 0.35, r * 0.25, fill="#ffffff", opacity=0.8))
    return d


def bubble(size=40):
    d = Doc(size, size, prefix="b1")
    c = size / 2
    d.add(circle(c, c, c - 2, fill="#bfefff", fill_opacity=0.2, stroke="#ffffff", stroke_width=2.5))
    d.add(circle(c - c * 0.35, c - c * 0.35, c * 0.22, fill="#ffffff"))
    return d


def raindrop():
    d = Doc(20, 60, prefix="drop")
    d.add(line(14, 4, 6, 56, stroke="#cfe0ff", stroke_width=4, stroke_linecap="round", opacity=0.8))
    return d


def splash():
    d = Doc(60, 30, prefix="spl")
    d.add(ellipse(30, 24, 26, 5, fill="none", stroke="#cfe0ff", stroke_width=2.5, opacity=0.8))
    for dx in (-14, 0, 14):
        d.add(line(30 + dx * 0.6, 20, 30 + dx, 6, stroke="#cfe0ff", stroke_width=2.5, stroke_linecap="round"))
    return d


def activate(col, prefix):
    d = Doc(220, 220, prefix=prefix)
    d.add(glow(d, 110, 110, 110, col, 0.5))
    d.add(circle(110, 110, 92, fill="none", stroke=lighten(col, 0.5), stroke_width=6, opacity=0.9))
    for k in range(8):
        a = math.radians(k * 45)
        x, y = 110 + math.cos(a) * 92, 110 + math.sin(a) * 92
        d.add(polygon(star_pts(x, y, 14 if k % 2 else 9, 3, 4), fill="#ffffff"))
    return d


def generate(w):
    def frames(p, fn, n, key=0):
        for i in range(n):
            w.write(f"{p}/{i}", fn(i))
        w.write(p, fn(key))

    # killers
    frames("Killers/ChainsawUp", lambda f: chainsaw(f, True), 2)
    frames("Killers/ChainsawDown", lambda f: chainsaw(f, False), 2)
    w.write("Killers/Warning", warning())
    for look in ("lookUp", "lookMid", "lookDown"):
        w.write(f"Killers/EyeOfDoom/{look}", eye_of_doom(look))
    w.write("Killers/EyeOfDoom", eye_of_doom("lookMid"))
    for i in (0, 1):
        w.write(f"Killers/EyeOfDoom/lazurs/{i}", lazurs(i))
    w.write("Killers/EyeOfDoom/lazurs", lazurs(0))
    frames("Killers/MissileFromLeft", missile, 3)
    # pick-ups
    w.write("PowerUp/HealthCard", health_card())
    w.write("PowerUp/Chomplet", chomplet())
    w.write("PowerUp/HotFudge", hot_fudge())
    # effects
    w.write("Effects/AFK", afk())
    frames("Effects/Airplane", airplane, 2)
    frames("Effects/Aura", lambda f: aura(f, "#ffb03a", "au"), 3)
    frames("Effects/AuraViolet", lambda f: aura(f, "#a86bff", "av"), 3)
    frames("Effects/BAHU", bahu, 3)
    w.write("Effects/BloodSplat", splat(250, "bs"))
    w.write("Effects/BloodSplatSmol", splat(120, "bss"))
    frames("Effects/Bomb", bomb, 2)
    fire_pal = ("#fff2a0", "#ff7a1a", "#ffd24a", "#5a4a5a")
    frames("Effects/Boom", lambda f: explosion(f, 6, fire_pal, 350, "boom"), 6, key=2)
    energy_pal = ("#ffffff", "#ffd24a", "#fff2a0", "#8a7a9a")
    frames("Effects/Boom2", lambda f: explosion(f, 6, energy_pal, 250, "boomb"), 6, key=2)
    w.write("Effects/Building", building())
    w.write("Effects/CALLME", call_me())
    frames("Effects/CRANE", crane, 2)
    frames("Effects/Crow", crow, 2)
    frames("Effects/GLIMWELL", glimwell, 4)
    frames("Effects/HaroWarudoe", haro_warudo, 5, key=2)
    w.write("Effects/Meteor", meteor())
    w.write("Effects/NANI", nani())
    w.write("Effects/ORA", ora_fist())
    w.write("Effects/POOP", poop())
    w.write("Effects/Pew", pew())
    frames("Effects/PewPew", pewpew, 2)
    frames("Effects/SLASHU", slashu, 3)
    w.write("Effects/Sipon", sipon())
    frames("Effects/SiponBoom", sipon_boom, 4)
    frames("Effects/VelBear", vel_bear, 2)
    w.write("Effects/VorlaClone", vorla_clone())
    frames("Effects/ZubiSmash", zubi_smash, 3)
    w.write("Effects/crack", crack())
    frames("Effects/hacked", hacked, 2)
    frames("Effects/kidlat", kidlat, 3)
    w.write("Effects/knaifu", knaifu())
    w.write("Effects/laserStick", laser_stick())
    frames("Effects/shogyo", shogyo, 3)
    frames("Effects/static", static, 3)
    # particles
    w.write("Particles/ACTIVATE", activate("#ffd24a", "act"))
    w.write("Particles/ACTIVATE/0", spark_star(60, "#ffd24a", "acts"))
    w.write("Particles/ACTIVATEBLUE", activate("#4ad8ff", "actb"))
    w.write("Particles/ACTIVATEBLUE/0", spark_star(60, "#4ad8ff", "actbs"))
    w.write("Particles/BUBBLES", bubble_tile())
    w.write("Particles/BUBBLES/0", bubble(40))
    w.write("Particles/BUBBLES/1", bubble(20))
    for name, col in (("Green", "#4dff9a"), ("Pink", "#ff7ac0"), ("Red", "#ff3a3a"), ("White", "#ffffff")):
        w.write(f"Particles/CircleWave{name}", circle_wave(col))
    frames("Particles/FLASH", flash, 3)
    frames("Particles/Fire", fire, 2)
    w.write("Particles/HITPOW", hit_pow())
    w.write("Particles/SMOKE", smoke_puff(200, "#b8a8d8", "smk", 0.9))
    w.write("Particles/Smoke", smoke_puff(80, "#d8d4e0", "smkl", 0.75))
    w.write("Particles/Souls", soul())
    frames("Particles/Spark", lambda f: electric(f), 3)
    w.write("Particles/ULAN", rain_tile())
    w.write("Particles/ULAN/0", raindrop())
    w.write("Particles/ULAN/1", splash())
    w.write("Particles/hit", spark_star(80, "#fff2a0", "hit"))
    w.write("Particles/hitheavy", comic_burst(150, ("#ffb03a", "#ff7a1a", "#ffe14a"), spikes=9, prefix="hh"))
    w.write("Particles/hitheavy3", comic_burst(240, ("#ff3a3a", "#ffffff", "#ff3a5a"), spikes=14,
                                               jitter=[1, 0.8, 1.1, 0.85, 1.05], prefix="hh3", ring=True))
    notes(w)


def afk():
    d = Doc(120, 100, prefix="afk")
    d.add(path(smooth_path([(10, 40), (24, 8), (96, 6), (114, 38), (98, 70), (50, 72), (30, 94), (32, 70), (14, 62)]),
               fill="#ffffff", stroke=INK, stroke_width=5, stroke_linejoin="round"))
    d.extend(lettering("AFK", 62, 22, 34, "#7a4a2a", weight=0.24, outline_w=0.1, center=True))
    for (x, y, s) in ((100, 14, 10), (112, 2, 7)):
        d.extend(lettering("Z", x, y, s * 1.6, "#5a8ad8", weight=0.22, outline_w=0.08))
    return d


def airplane(frame):
    """A chubby propeller plane flying right, pilot waving; 3 x 1.3 u."""
    d = Doc(300, 130, prefix=f"air{frame}")
    body = d.linear(0, 30, 0, 100, [(0, "#ffffff"), (1, "#c8d8ea")])
    d.add(polygon([(30, 56), (10, 14), (48, 14), (72, 56)], fill="#e8443a", stroke=INK, stroke_width=5,
                  stroke_linejoin="round"))
    d.add(path("M24 56 Q30 36 80 36 L230 40 Q272 48 276 70 Q272 92 230 96 L80 96 Q30 96 24 76 Z", fill=body, stroke=INK,
               stroke_width=SW, stroke_linejoin="round"))
    d.add(polygon([(120, 70), (180, 70), (150, 124), (104, 124)], fill="#e8443a", stroke=INK, stroke_width=5,
                  stroke_linejoin="round"))
    for x in (100, 130, 160, 190):
        d.add(circle(x, 58, 8, fill="#8ad8ff", stroke=INK, stroke_width=3))
    d.add(path("M210 40 Q222 20 244 28 L250 44 Z", fill="#8ad8ff", stroke=INK, stroke_width=4, opacity=0.9))
    d.add(circle(228, 36, 9, fill="#ffd27a", stroke=INK, stroke_width=3))
    d.add(rect(40, 76, 180, 6, fill="#e8443a"))
    d.add(circle(278, 70, 8, fill="#3a3450", stroke=INK, stroke_width=3))
    if frame == 0:
        d.add(ellipse(284, 70, 6, 52, fill="#8a94a8", stroke=INK, stroke_width=3))
    else:
        d.add(ellipse(284, 70, 4, 14, fill="#8a94a8", stroke=INK, stroke_width=3))
        d.add(ellipse(284, 70, 8, 56, fill="#dfe6f2", opacity=0.4))
    return d


def notes(w):
    n = w.note
    n("Killers/ChainsawUp", "1.2 x 2.6 u", "grumpy orange chainsaw, steel bar pointing up; frames 0/1 run the chain "
      "(swap at 20 fps); spins only when the game rotates it")
    n("Killers/ChainsawDown", "1.2 x 2.6 u", "the same chainsaw flipped, bar pointing down; frames 0/1 run the chain")
    n("Killers/Warning", "1.2 x 1.2 u", "yellow hazard triangle with a red inner edge and a black '!', red glow; the "
      "game blinks it (hide/show every 0.02 s)")
    n("Killers/EyeOfDoom", "3 x 3 u", "a huge veined eye with a fiery slit iris in a spiky purple lid; EyeOfDoom/lookUp, "
      "lookMid, lookDown are the three looks (iris and lids move); EyeOfDoom/lazurs/0-1 are the laser beams "
      "(20 x 1 u, centred on the eye, flicker 0/1 at 15 fps, rotate the child to the chosen band)")
    n("Killers/MissileFromLeft", "1.8 x 0.8 u", "red cartoon rocket with blue fins and a squinting face, nose to the "
      "right; frames 0-2 flicker the exhaust at 15 fps")
    n("PowerUp/HealthCard", "0.9 x 1.1 u", "white playing card with a red heart and white cross, pink glow; bob gently")
    n("PowerUp/Chomplet", "1.0 x 0.9 u", "Chomplet the burger: sesame bun, lettuce, cheese, patty, cheeky face, "
      "golden glow")
    n("PowerUp/HotFudge", "1.0 x 1.2 u", "HotFudge the sundae: glass cup, vanilla and strawberry scoops, fudge drips, "
      "cherry, sprinkles, pink glow")
    n("Effects/AFK", "1.2 x 1.0 u", "speech bubble saying AFK with little z's, over MOREL's victim for 1 s")
    n("Effects/Airplane", "3.0 x 1.3 u", "chubby white-and-red propeller plane flying right, pilot in the cockpit; "
      "frames 0/1 spin the propeller at 20 fps")
    n("Effects/Aura", "2.2 x 2.2 u", "orange flame aura ringing a fighter (TAVRO's charge); frames 0-2 flicker at 12 fps, "
      "centre on the fighter")
    n("Effects/AuraViolet", "2.2 x 2.2 u", "the same aura in violet (SOLWICK, DARK_G); frames 0-2 at 12 fps")
    n("Effects/BAHU", "2.4 x 2.4 u", "ORREK's cutting stance: three white-red katana arcs whirling with glints around a "
      "gold dashed ring; frames 0-2 step the whirl 40 deg each, 12 fps, loop")
    n("Effects/BloodSplat", "2.5 x 2.5 u", "big crimson cartoon splat with droplets, left where a fighter is killed; "
      "fade out over its last 2 s")
    n("Effects/BloodSplatSmol", "1.2 x 1.2 u", "small splat (hazard hit, squashed fly); fade out over its last 2 s")
    n("Effects/Bomb", "1.0 x 1.1 u", "PELLA's bomb: black round bomb with a smiley face and a lit fuse; frames 0/1 spark "
      "the fuse at 10 fps")
    n("Effects/Boom", "3.5 x 3.5 u", "big orange explosion, frames 0-5 over 0.6 s: white flash, fireball, puffs turning "
      "to smoke, fading ring")
    n("Effects/Boom2", "2.5 x 2.5 u", "smaller golden energy blast (TAVRO's beam), frames 0-5 over 0.5 s")
    n("Effects/Building", "2.6 x 9.0 u", "GRANDEL's blue glass skyscraper with a gold roof and crown; anchor bottom-centre; "
      "it rises from below, slides right and tips over clockwise (moved by its behaviour)")
    n("Effects/CALLME", "1.3 x 1.3 u", "ringing phone with pink ring waves and CALL ME lettering, on MOREL for 1 s")
    n("Effects/CRANE", "1.4 x 1.0 u", "OSKO's giant red paper crane flying right; frames 0/1 flap the wings at 8 fps")
    n("Effects/Crow", "1.2 x 0.9 u", "round black crow with an orange beak flying left; frames 0/1 flap at 8 fps")
    n("Effects/GLIMWELL", "3 x 3 u", "DAVO's black hole: dark core with a gold rim and a violet spiral disc; frames 0-3 "
      "turn the spiral, 12 fps, loop (or spin the still at 180 deg/s)")
    n("Effects/HaroWarudoe", "12 x 12 u at most", "AZO's time stop: a grey-green dome with a gold clock face bursts out "
      "from AZO; frames 0-4 over 0.5 s, then it is gone")
    n("Effects/Meteor", "1.6 x 1.6 u", "cratered rock in a ring of flames, round so it can spin at 260 deg/s")
    n("Effects/NANI", "1.5 x 1.1 u", "speech bubble with green NANI?! and dizzy swirls over the confused fighter; wobble "
      "it +-8 deg")
    n("Effects/ORA", "1.0 x 0.8 u", "SOLWICK's punch: red glove, knuckles to the left, speed lines trailing right")
    n("Effects/POOP", "0.9 x 0.9 u", "WUFFO's 'annoying cream': a smug soft-serve swirl of cream")
    n("Effects/Pew", "0.4 x 0.4 u", "VELKO's shot: a glowing golden pellet")
    n("Effects/PewPew", "1.4 x 1.4 u", "TAVRO's energy beam: a white-hot orb with crackling bolts; frames 0/1 at 15 fps")
    n("Effects/SLASHU", "2.2 x 2.2 u", "white crescent slash with a red edge and a glint; frames 0-2 sweep over 0.2 s")
    n("Effects/Sipon", "1.4 x 1.4 u", "DROSS's snot glue: a glossy green goo coat with drips, over the stuck fighter")
    n("Effects/SiponBoom", "2.4 x 2.4 u", "the sneeze: a green splash burst with flying droplets; frames 0-3 over 0.35 s")
    n("Effects/VelBear", "1.0 x 1.0 u", "VELKO's partner: a stitched teddy bear in a cowboy hat with a tiny pistol, "
      "facing right; frames 0/1 bob at 4 fps")
    n("Effects/VorlaClone", "1.5 x 1.5 u", "VORLA's decoy: her special pose as a see-through green hologram with scan lines")
    n("Effects/ZubiSmash", "2.2 x 2.2 u", "ZUBI's smash: a cyan-magenta glitch burst with pixel shards; frames 0-2 over "
      "0.3 s, the sprite is mirrored by the skill")
    n("Effects/crack", "8 x 8 u", "ZUBI's broken screen: white shattered-glass cracks radiating from the impact")
    n("Effects/hacked", "1.7 x 1.7 u", "CORVEN's hack: green data ring with a padlock over the victim; frames 0/1 turn "
      "the ring at 6 fps")
    n("Effects/kidlat", "1.6 x 10 u", "lightning bolt, top to bottom of the screen, with side forks and a pale flash "
      "band; frames 0-2 over 0.2 s (bright, dimmer, fading)")
    n("Effects/knaifu", "0.3 x 0.9 u", "AZO's throwing knife, blade up (the game turns its up axis at the target)")
    n("Effects/laserStick", "0.4 x 1.4 u", "GUMBRO's homing laser stick: a glowing mint blade on a grip, tip up")
    n("Effects/shogyo", "2.2 x 2.2 u", "ZEPH's shock burst: pink ring with white-pink lightning; frames 0-2 at 15 fps")
    n("Effects/static", "17.78 x 10 u (full view)", "ZUBI's frozen screen: grey TV static with rolling bars and "
      "cyan/magenta glitch lines; frames 0-2, swap every real-time 0.05 s")
    n("Particles/ACTIVATE", "2.2 x 2.2 u", "full-gauge effect: a golden ring of sparkles around the fighter (pulse "
      "scale 0.9-1.1); ACTIVATE/0 is the sparkle sprite (0.6 u) for a particle system: emit 10/s from the ring, "
      "drift up 1 u/s, shrink and fade over 0.8 s")
    n("Particles/ACTIVATEBLUE", "2.2 x 2.2 u", "the same in ice blue (UZ, ZUBI); ACTIVATEBLUE/0 its sparkle")
    n("Particles/BUBBLES", "8.89 x 10 u tile", "ocean overlay: sparse bubbles; the tile repeats both ways, scroll it up "
      "at 0.8 u/s; BUBBLES/0 (0.4 u) and BUBBLES/1 (0.2 u) are single bubbles for a particle system rising "
      "with a slight wobble")
    for name in ("Green", "Pink", "Red", "White"):
        n(f"Particles/CircleWave{name}", "2 x 2 u at scale 1", f"{name.lower()} shock ring; grow from scale 0.2 to "
          "2.5 while fading to 0 over 0.6 s")
    n("Particles/FLASH", "2 x 2 u", "brake flash: white starburst and a pale ring; frames 0-2 over 0.15 s")
    n("Particles/Fire", "0.8 x 1.2 u", "flame particle: Fire/0 a flame tongue (rise 1.5 u/s, shrink, fade over 0.5 s), "
      "Fire/1 a glowing ember")
    n("Particles/HITPOW", "2.2 x 2.2 u", "comic POW! burst on ZUBI's victim: pop in at scale 0.5-1.1, hold, fade at 0.6 s")
    n("Particles/SMOKE", "2 x 2 u", "MOREL's lilac smoke puff; expand 1-1.6 and fade over 0.8 s")
    n("Particles/Smoke", "0.8 x 0.8 u", "small grey puff sprite; emit 6-10, drift outward, grow and fade over 0.6 s")
    n("Particles/Souls", "0.6 x 0.8 u", "a soul: a cheerful pale-cyan wisp with a face; pulse its glow while it flies to "
      "the gauge corner")
    n("Particles/Spark", "1.2 x 1.2 u", "electric zap (jellyfish, lightning): yellow-white forks; frames 0-2 at 20 fps")
    n("Particles/ULAN", "8.89 x 10 u tile", "town rain overlay: slanted pale streaks; the tile repeats both ways, scroll "
      "it down-left at (-3, -14) u/s; ULAN/0 a single drop and ULAN/1 a splash for a particle system")
    n("Particles/hit", "0.8 x 0.8 u", "small white-gold sparkle hit; pop to scale 1.2 and fade over 0.25 s")
    n("Particles/hitheavy", "1.5 x 1.5 u", "orange comic impact burst; pop 0.6-1.2 and fade over 0.35 s")
    n("Particles/hitheavy3", "2.4 x 2.4 u", "SMASH impact: white-red jagged burst with a ring; pop 0.6-1.3, spin 30 deg, "
      "fade over 0.5 s")
