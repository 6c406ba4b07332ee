"""The twenty-five Zorlins: one parametric body, per-character colours, face and accessories.

Every character picture shares one frame so poses can be swapped without the sprite jumping:
a 300 x 300 view box, the round body centred at (150, 172) with radius 94 (about 0.94 of the
1.5 world units the sprite spans), facing right (the game mirrors it to face left).
"""

import math

from svglib import (Doc, circle, ellipse, rect, path, line, polygon, polyline, g, smooth_path,
                    pts_path, star_pts, burst_pts, mix, lighten, darken, _fmt)

W = H = 300
CX, CY, R = 150.0, 172.0, 94.0
INK = "#23173a"  # outline colour shared by the whole cast
SW = 6.5  # outline width

# ---------------------------------------------------------------- cast

CAST = [
    # name, base colour, accent, glow (special), iris, features, default mouth, brows
    dict(name="ZEPH", base="#3aa8ff", accent="#ff5fa2", glow="#ff7ac0", iris="#1d5fb8",
         back=["scarf_tails"], front=["tuft", "scarf"], mouth="smile", brows="normal"),
    dict(name="TAVRO", base="#ff9330", accent="#e8322f", glow="#ffe14a", iris="#7a3b0c",
         back=["headband_tails", "spiky_hair"], front=["headband"], mouth="grin", brows="angry"),
    dict(name="KESSA", base="#b89cff", accent="#ff6fb0", glow="#ff8fd0", iris="#6b3fc7",
         back=["orbs"], front=["bow", "lashes"], mouth="smile", brows=None),
    dict(name="DROSS", base="#9ccf5a", accent="#ff6a5c", glow="#c6ff5a", iris="#4f6b1c",
         back=["lumps", "hair3"], front=["nose", "drip"], mouth="smile", brows=None,
         eyes="sleepy"),
    dict(name="VELKO", base="#ee4a4a", accent="#ffc93a", glow="#ffb347", iris="#6d1717",
         back=[], front=["freckles", "bandana", "cowboy_hat"], mouth="smirk", brows="normal"),
    dict(name="GUMBRO", base="#ff7fb8", accent="#4fd9b2", glow="#7dffe0", iris="#8a2359",
         back=[], front=["cap_back", "gum"], mouth="gum", brows="normal"),
    dict(name="TEEL", base="#1fb8aa", accent="#ff5b3a", glow="#ff8a3a", iris="#0d5c55",
         back=["cat_ears"], front=["heart_mark", "lashes"], mouth="cat", brows=None),
    dict(name="UZ", base="#b5835a", accent="#8a8f99", glow="#ff4a3a", iris="#4d2f16",
         back=[], front=["rock_helmet", "tusks"], mouth="frown", brows="heavy",
         hands="rock"),
    dict(name="SOLWICK", base="#ffe04d", accent="#e8332f", glow="#b56bff", iris="#8a5a00",
         back=["sun_rays"], front=["cheeks"], mouth="grin", brows="normal", hands="gloves"),
    dict(name="NESSARA", base="#4b3e93", accent="#ff4fa8", glow="#a58bff", iris="#ff4fa8",
         back=["ninja_tails"], front=["ninja_band", "ninja_mask"], mouth="none",
         brows="angry"),
    dict(name="CORVEN", base="#6a7a92", accent="#3dff9a", glow="#3dff9a", iris="#16324a",
         back=["hood_back"], front=["hood_rim", "visor", "headset"], mouth="smirk",
         brows=None),
    dict(name="DAVO", base="#283680", accent="#ffcf5a", glow="#9b7bff", iris="#ffffff",
         back=["ring_back"], front=["cosmos", "ring_front"], mouth="smile", brows=None,
         pattern_on_body=True),
    dict(name="WUFFO", base="#ffe4b5", accent="#a4683a", glow="#fff0c0", iris="#5a3414",
         back=["tail"], front=["eye_patch", "dog_nose", "floppy_ears"], mouth="tongue",
         brows=None),
    dict(name="TOMLO", base="#cfe83f", accent="#3a2a55", glow="#7cff4a", iris="#3c5a0e",
         back=["antennae"], front=["bug_spots", "glasses"], mouth="buck", brows=None),
    dict(name="VORLA", base="#26a884", accent="#f2e6c4", glow="#4dff9a", iris="#0e4a38",
         back=["hood_vorla"], front=["half_mask"], mouth="smirk", brows=None),
    dict(name="GORMO", base="#9a5fc4", accent="#f0d6f2", glow="#ff5a5a", iris="#3a1a55",
         back=["small_horns"], front=["big_belly", "underbite"], mouth="none",
         brows="heavy", body=(110, 96, 176), eyes="small"),
    dict(name="ZUBI", base="#e33fd0", accent="#3ff0ff", glow="#3ff0ff", iris="#3ff0ff",
         back=["tv_antenna"], front=["glitch"], mouth="zigzag", brows="angry"),
    dict(name="PELLA", base="#3d3b4d", accent="#ff8a2a", glow="#ffb03a", iris="#ff8a2a",
         back=["fuse"], front=["bomb_shine", "goggles_up", "cheeks"], mouth="grin",
         brows=None, hands="gloves_orange"),
    dict(name="SEVRIN", base="#b7b3d8", accent="#5a4b8f", glow="#d6c8ff", iris="#5a4b8f",
         back=["hood_sevrin"], front=[], mouth="smile", brows=None, eyes="three"),
    dict(name="ORREK", base="#9e2436", accent="#f2c14e", glow="#ff3a3a", iris="#2a0a10",
         back=["topknot"], front=["kabuto"], mouth="frown", brows="angry"),
    dict(name="MOREL", base="#f5b98a", accent="#7a4a2a", glow="#ffd27a", iris="#5a3414",
         back=[], front=["morel_cap", "cheeks"], mouth="smile", brows=None),
    dict(name="OSKO", base="#eef2f7", accent="#e8443a", glow="#8ad4ff", iris="#24406e",
         back=[], front=["folds", "crane_hat"], mouth="smile", brows="normal"),
    dict(name="GRANDEL", base="#2f6fd6", accent="#f2c14e", glow="#ffd86b", iris="#0f2a5e",
         back=["cape_blue"], front=["moustache", "tower_crown", "monocle"], mouth="none",
         brows="heavy", boss=True, hands="white_gloves"),
    dict(name="DARK_G", base="#2a1f3d", accent="#b23cff", glow="#b23cff", iris="#ff2a3a",
         back=["dark_flames", "cape_dark"], front=["moustache_dark", "dark_crown"],
         mouth="fangs", brows="angry", boss=True, eyes="glow", hands="claws"),
    dict(name="AZO", base="#f3bf3a", accent="#1f8a5a", glow="#ffe98a", iris="#1f8a5a",
         back=["clock_halo", "cape_red"], front=["azo_band", "clock_belly"], mouth="fangs",
         brows="angry", boss=True, hands="gold"),
]

BY_NAME = {c["name"]: c for c in CAST}

PROFILE_LINES = {
    "ZEPH": "sky-blue hero with a swept tuft and pink scarf; pink shock burst special",
    "TAVRO": "orange brawler, spiky hair, red headband; charges an energy beam",
    "KESSA": "lavender, pink bow, two floating anti-gravity orbs",
    "DROSS": "pea-green, lumpy, sleepy eyes, big red nose with a drip; atomic sneeze",
    "VELKO": "red gunslinger, cowboy hat and yellow bandana",
    "GUMBRO": "bubblegum-pink, backwards mint cap, blowing a gum bubble",
    "TEEL": "teal with orange cat-ear headband and heart mark; burning love",
    "UZ": "stone-brown bruiser with a rock helmet, tusks and rock fists",
    "SOLWICK": "sun-yellow with a ring of sun rays and red boxing gloves",
    "NESSARA": "indigo ninja: pink mask, headband plate, long scarf tails",
    "CORVEN": "slate hacker: crow-beak hood, green code visor, headset",
    "DAVO": "cosmic navy with stars inside and a tilted planet ring",
    "WUFFO": "cream puppy: floppy ears, eye patch, tongue out, wagging tail",
    "TOMLO": "lemon-lime bug: antennae, dark spots, round glasses, buck teeth",
    "VORLA": "jade trickster in a dark hood behind a white masquerade mask",
    "GORMO": "wide purple heavyweight: little horns, big belly, underbite",
    "ZUBI": "magenta glitch with a TV antenna and cyan scan-line tears",
    "PELLA": "charcoal bomb with a lit fuse, goggles up, orange gloves",
    "SEVRIN": "silver-lilac hooded figure with three eyes",
    "ORREK": "crimson samurai: black kabuto with gold crest, topknot",
    "MOREL": "peach mushroom sprite under a brown honeycomb morel cap",
    "OSKO": "paper-white origami folder with a red paper-crane hat",
    "GRANDEL": "BOSS: royal-blue architect king, skyscraper crown, monocle, moustache, cape",
    "DARK_G": "BOSS: shadow Grandel, jagged dark crown, red eyes, violet flames, torn cape",
    "AZO": "BOSS: golden time-lord with a clock halo and clock belly, red cape, fangs",
}

# ---------------------------------------------------------------- poses

POSES = {
    "IDLE": dict(sx=1.0, sy=1.0, eyes="open", hands="side", extras=[]),
    "JUMP": dict(sx=0.93, sy=1.07, eyes="determined", mouth="grin", hands="up",
                 extras=["puffs"]),
    "FALL": dict(sx=1.06, sy=0.95, eyes="wide", mouth="o", hands="flail",
                 extras=["fall_lines"]),
    "OUCH": dict(sx=1.1, sy=0.9, eyes="hurt", mouth="wobble", hands="low",
                 extras=["dizzy", "sweat"], tint="#ff3040"),
    "SPECIAL": dict(sx=1.03, sy=1.03, eyes="fierce", mouth="shout", hands="power",
                    extras=["aura", "sparkles"]),
    "BODY": dict(sx=1.0, sy=1.0, eyes="open", hands="wave", extras=["hover"]),
}


class P:
    """Geometry and paints of one character in one pose."""

    def __init__(self, doc, ch, pose):
        self.doc, self.ch, self.pose = doc, ch, pose
        rx, ry, cy = ch.get("body", (R, R, CY))
        self.rx, self.ry, self.cy = rx, ry, cy
        self.cx = CX
        base = ch["base"]
        self.base = base
        self.light = lighten(base, 0.45)
        self.dark = darken(base, 0.35)
        self.deep = darken(base, 0.6)
        self.belly = lighten(base, 0.35)
        self.fill = doc.radial(self.cx - rx * 0.38, cy - ry * 0.42, max(rx, ry) * 1.55,
                               [(0, lighten(base, 0.55)), (0.35, base), (0.8, darken(base, 0.25)),
                                (1, darken(base, 0.45))])
        self.boss = ch.get("boss", False)
        # eye centres, shifted right to face the opponent
        self.ex = (self.cx - 26 + 8, self.cx + 26 + 8)
        self.ey = cy - 14 if not ch.get("body") else cy - 20
        self.my = cy + 34


# ---------------------------------------------------------------- helpers


def body_band(cx, cy, r, y1, y2):
    """Horizontal band of the circle between y1 < y2, as a path that stays inside it."""
    def half(y):
        dy = y - cy
        return math.sqrt(max(0.0, r * r - dy * dy))
    h1, h2 = half(y1), half(y2)
    return (f"M{_fmt(cx - h1)} {_fmt(y1)} A{_fmt(r)} {_fmt(r)} 0 0 0 {_fmt(cx - h2)} {_fmt(y2)} "
            f"L{_fmt(cx + h2)} {_fmt(y2)} A{_fmt(r)} {_fmt(r)} 0 0 0 {_fmt(cx + h1)} {_fmt(y1)} Z")


def cap_above(cx, cy, r, y):
    """The part of the circle above the chord at y (a helmet or hood edge)."""
    dy = y - cy
    h = math.sqrt(max(0.0, r * r - dy * dy))
    large = 1 if y > cy else 0
    return (f"M{_fmt(cx - h)} {_fmt(y)} A{_fmt(r)} {_fmt(r)} 0 {large} 1 {_fmt(cx + h)} {_fmt(y)} Z")


def outlined(shape_fn, **kw):
    return shape_fn(stroke=INK, stroke_width=SW, stroke_linejoin="round", **kw)


def hand(doc, x, y, colour, style=None, r=17, ang=0):
    out = []
    if style == "gloves" or style == "gloves_orange":
        col = "#e8332f" if style == "gloves" else "#ff8a2a"
        out.append(ellipse(x, y, r * 1.45, r * 1.3, fill=col, stroke=INK, stroke_width=SW))
        out.append(ellipse(x - r * 0.9, y + r * 0.2, r * 0.5, r * 0.7, fill=darken(col, 0.15),
                           stroke=INK, stroke_width=SW * 0.8))
        out.append(ellipse(x + r * 0.2, y - r * 0.6, r * 0.6, r * 0.3, fill="#ffffff",
                           opacity=0.45))
        out.append(rect(x - r * 0.9, y + r * 0.9, r * 1.8, r * 0.6, rx=4, fill="#ffffff",
                        stroke=INK, stroke_width=SW * 0.7))
        return out
    if style == "rock":
        pts = [(x - r * 1.2, y - r * 0.4), (x - r * 0.5, y - r * 1.2), (x + r * 0.6, y - r * 1.1),
               (x + r * 1.25, y - r * 0.2), (x + r * 0.9, y + r * 1.0), (x - r * 0.7, y + r * 1.1)]
        out.append(polygon(pts, fill="#9a9fa8", stroke=INK, stroke_width=SW,
                           stroke_linejoin="round"))
        out.append(polyline([(x - r * 0.2, y - r * 0.9), (x, y), (x + r * 0.6, y + r * 0.3)],
                            fill="none", stroke="#5c6069", stroke_width=3))
        return out
    if style == "white_gloves":
        colour = "#f6f4ff"
    elif style == "gold":
        colour = "#ffd45a"
    elif style == "claws":
        colour = "#3a2c52"
        for k in (-1, 0, 1):
            a = math.radians(-90 + k * 35 + ang)
            tip = (x + math.cos(a) * r * 1.9, y + math.sin(a) * r * 1.9)
            b1 = (x + math.cos(a - 0.35) * r * 0.9, y + math.sin(a - 0.35) * r * 0.9)
            b2 = (x + math.cos(a + 0.35) * r * 0.9, y + math.sin(a + 0.35) * r * 0.9)
            out.append(polygon([b1, tip, b2], fill="#e9e2ff", stroke=INK, stroke_width=4,
                               stroke_linejoin="round"))
    out.append(circle(x, y, r, fill=colour, stroke=INK, stroke_width=SW))
    out.append(circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill="#ffffff", opacity=0.5))
    return out


# ---------------------------------------------------------------- back features


def f_scarf_tails(p):
    c = p.ch["accent"]
    y = p.cy + 58
    d1 = smooth_path([(p.cx - 60, y), (p.cx - 100, y - 8), (p.cx - 135, y + 6), (p.cx - 118, y + 22),
                      (p.cx - 82, y + 16)], closed=True)
    d2 = smooth_path([(p.cx - 58, y + 12), (p.cx - 95, y + 26), (p.cx - 122, y + 48),
                      (p.cx - 98, y + 52), (p.cx - 70, y + 30)], closed=True)
    return [path(d2, fill=darken(c, 0.2), stroke=INK, stroke_width=SW, stroke_linejoin="round"),
            path(d1, fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round")]


def f_tuft(p):
    top = p.cy - p.ry
    col = darken(p.base, 0.25)
    d = smooth_path([(p.cx - 40, top + 14), (p.cx - 30, top - 26), (p.cx + 4, top - 52),
                     (p.cx + 52, top - 50), (p.cx + 22, top - 36), (p.cx + 40, top - 22),
                     (p.cx + 8, top - 20), (p.cx + 14, top + 10)], closed=True)
    return [path(d, fill=col, stroke=INK, stroke_width=SW, stroke_linejoin="round"),
            path(smooth_path([(p.cx - 20, top - 14), (p.cx + 4, top - 38), (p.cx + 34, top - 44)],
                             closed=False), fill="none", stroke=lighten(col, 0.4), stroke_width=4,
                 stroke_linecap="round")]


def f_scarf(p):
    c = p.ch["accent"]
    y = p.cy + 60
    band = body_band(p.cx, p.cy, p.rx + 3, y, y + 20)
    knot = ellipse(p.cx - 62, y + 12, 14, 12, fill=darken(c, 0.1), stroke=INK, stroke_width=SW)
    return [path(band, fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round"),
            path(body_band(p.cx, p.cy, p.rx - 2, y + 4, y + 8), fill=lighten(c, 0.4), opacity=0.7),
            knot]


def f_headband_tails(p):
    c = p.ch["accent"]
    y = p.cy - 52
    d1 = smooth_path([(p.cx - 80, y), (p.cx - 118, y - 16), (p.cx - 142, y - 6), (p.cx - 120, y + 6),
                      (p.cx - 86, y + 12)])
    d2 = smooth_path([(p.cx - 82, y + 8), (p.cx - 116, y + 24), (p.cx - 134, y + 44),
                      (p.cx - 110, y + 38), (p.cx - 84, y + 20)])
    return [path(d2, fill=darken(c, 0.2), stroke=INK, stroke_width=SW, stroke_linejoin="round"),
            path(d1, fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round")]


def f_spiky_hair(p):
    top = p.cy - p.ry
    col = "#4a2a14"
    pts = [(p.cx - 70, top + 40), (p.cx - 84, top - 4), (p.cx - 44, top + 10), (p.cx - 36, top - 40),
           (p.cx - 6, top - 2), (p.cx + 14, top - 50), (p.cx + 30, top - 4), (p.cx + 66, top - 30),
           (p.cx + 58, top + 18), (p.cx + 84, top + 20), (p.cx + 70, top + 44)]
    return [polygon(pts, fill=col, stroke=INK, stroke_width=SW, stroke_linejoin="round"),
            polyline([(p.cx - 30, top - 22), (p.cx - 12, top + 2)], stroke="#7a4a28", stroke_width=4,
                     stroke_linecap="round", fill="none"),
            polyline([(p.cx + 14, top - 34), (p.cx + 20, top - 2)], stroke="#7a4a28", stroke_width=4,
                     stroke_linecap="round", fill="none")]


def f_headband(p):
    c = p.ch["accent"]
    y = p.cy - 60
    return [path(body_band(p.cx, p.cy, p.rx + 2, y, y + 20), fill=c, stroke=INK, stroke_width=SW,
                 stroke_linejoin="round"),
            ellipse(p.cx - 76, y + 10, 10, 12, fill=darken(c, 0.15), stroke=INK, stroke_width=5),
            path(body_band(p.cx, p.cy, p.rx - 4, y + 4, y + 7), fill="#ffffff", opacity=0.35)]


def f_orbs(p):
    out = []
    for (x, y, r) in ((p.cx - 112, p.cy - 70, 17), (p.cx + 116, p.cy - 92, 13)):
        halo = p.doc.radial(x, y, r * 2.2, [(0, p.ch["glow"], 0.8), (1, p.ch["glow"], 0)])
        out.append(circle(x, y, r * 2.2, fill=halo))
        out.append(circle(x, y, r, fill=lighten(p.ch["accent"], 0.3), stroke=INK, stroke_width=5))
        out.append(circle(x - r * 0.35, y - r * 0.35, r * 0.32, fill="#ffffff"))
        out.append(ellipse(x, y, r * 1.7, r * 0.45, fill="none", stroke=p.ch["accent"],
                           stroke_width=3, opacity=0.8, transform=f"rotate(-20 {x} {y})"))
    return out


def f_bow(p):
    c = p.ch["accent"]
    x, y = p.cx + 48, p.cy - p.ry + 8
    l = smooth_path([(x, y), (x - 40, y - 34), (x - 50, y + 6), (x - 10, y + 10)])
    r = smooth_path([(x, y), (x + 38, y - 38), (x + 52, y + 2), (x + 12, y + 12)])
    return [path(l, fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round"),
            path(r, fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round"),
            circle(x, y + 2, 12, fill=darken(c, 0.15), stroke=INK, stroke_width=SW),
            circle(x - 26, y - 10, 5, fill="#ffffff", opacity=0.6),
            circle(x + 28, y - 12, 5, fill="#ffffff", opacity=0.6)]


def f_lashes(p):
    out = []
    if p.pose["eyes"] in ("hurt",):
        return out
    for ex in p.ex:
        side = 1 if ex > p.cx + 8 else -1
        ox = ex + side * 16
        oy = p.ey - 20
        out.append(path(f"M{_fmt(ox)} {_fmt(oy)} q{_fmt(side * 10)} -6 {_fmt(side * 14)} -16",
                        fill="none", stroke=INK, stroke_width=4.5, stroke_linecap="round"))
    return out


def f_lumps(p):
    out = []
    for (a, r) in ((-120, 22), (-80, 18), (-30, 20), (150, 16)):
        t = math.radians(a)
        x, y = p.cx + math.cos(t) * (p.rx - 6), p.cy + math.sin(t) * (p.ry - 6)
        out.append(circle(x, y, r, fill=p.fill, stroke=INK, stroke_width=SW))
    return out


def f_hair3(p):
    top = p.cy - p.ry
    out = []
    for dx, h in ((-14, 34), (2, 44), (18, 32)):
        out.append(path(f"M{_fmt(p.cx + dx)} {_fmt(top + 4)} q{_fmt(-8)} -{_fmt(h / 2)} {_fmt(6)} -{_fmt(h)}",
                        fill="none", stroke=INK, stroke_width=5, stroke_linecap="round"))
    return out


def f_nose(p):
    x, y = p.cx + 22, p.ey + 30
    return [ellipse(x, y, 24, 19, fill=p.ch["accent"], stroke=INK, stroke_width=SW),
            ellipse(x - 8, y - 7, 7, 5, fill="#ffffff", opacity=0.6),
            circle(x - 6, y + 7, 3.5, fill=INK), circle(x + 9, y + 7, 3.5, fill=INK)]


def f_drip(p):
    if p.pose["eyes"] in ("fierce",):
        return []
    x, y = p.cx + 12, p.ey + 48
    d = f"M{_fmt(x)} {_fmt(y)} q-9 16 0 24 q9 -8 0 -24 Z"
    return [path(d, fill="#d8ff8a", stroke=INK, stroke_width=4, stroke_linejoin="round"),
            circle(x - 2, y + 14, 2.5, fill="#ffffff")]


def f_freckles(p):
    out = []
    for ex in p.ex:
        for dx, dy in ((-8, 0), (0, 5), (8, 0)):
            out.append(circle(ex + dx, p.ey + 36 + dy, 2.6, fill=darken(p.base, 0.35)))
    return out


def f_bandana(p):
    c = p.ch["accent"]
    y = p.cy + 46
    tri = smooth_path([(p.cx - 70, y), (p.cx + 80, y), (p.cx + 20, y + 44)], tension=0.3)
    out = [path(body_band(p.cx, p.cy, p.rx + 3, y - 4, y + 14), fill=c, stroke=INK,
                stroke_width=SW, stroke_linejoin="round"),
           polygon([(p.cx - 34, y + 8), (p.cx + 70, y + 8), (p.cx + 22, y + 56)], fill=c, stroke=INK,
                   stroke_width=SW, stroke_linejoin="round")]
    del tri
    for (dx, dy) in ((-10, 16), (14, 18), (38, 16), (20, 34), (4, 4), (50, 4)):
        out.append(circle(p.cx + dx, y + dy, 3.2, fill="#ffffff", opacity=0.85))
    return out


def f_cowboy_hat(p):
    top = p.cy - p.ry
    brown, dk = "#8a5a2b", "#5e3a17"
    brim = smooth_path([(p.cx - 120, top + 36), (p.cx - 60, top + 18), (p.cx + 60, top + 16),
                        (p.cx + 126, top + 28), (p.cx + 112, top + 42), (p.cx, top + 38),
                        (p.cx - 110, top + 48)])
    crown = smooth_path([(p.cx - 54, top + 24), (p.cx - 50, top - 22), (p.cx - 20, top - 34),
                         (p.cx, top - 22), (p.cx + 22, top - 36), (p.cx + 52, top - 20),
                         (p.cx + 56, top + 24)], tension=0.8)
    return [path(crown, fill=brown, stroke=INK, stroke_width=SW, stroke_linejoin="round"),
            path(body_band(p.cx, top + 60, 56, top + 8, top + 20), fill=dk),
            path(brim, fill=brown, stroke=INK, stroke_width=SW, stroke_linejoin="round"),
            path(smooth_path([(p.cx - 90, top + 34), (p.cx, top + 27), (p.cx + 90, top + 26)],
                             closed=False), fill="none", stroke="#b57a40", stroke_width=4,
                 stroke_linecap="round"),
            star_shape(p.cx + 6, top + 6, 9, "#ffc93a")]


def star_shape(x, y, r, col, stroke=INK, sw=4):
    return polygon(star_pts(x, y, r, r * 0.45), fill=col, stroke=stroke, stroke_width=sw,
                   stroke_linejoin="round")


def f_cap_back(p):
    top = p.cy - p.ry
    c = p.ch["accent"]
    cap = cap_above(p.cx, p.cy, p.rx + 4, top + 44)
    return [path(cap, fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round"),
            path(smooth_path([(p.cx - 70, top + 40), (p.cx - 128, top + 38), (p.cx - 124, top + 56),
                              (p.cx - 66, top + 54)]), fill=darken(c, 0.25), stroke=INK,
                 stroke_width=SW, stroke_linejoin="round"),
            circle(p.cx, top - 2, 8, fill=darken(c, 0.25), stroke=INK, stroke_width=4),
            path(smooth_path([(p.cx - 40, top + 16), (p.cx, top + 4), (p.cx + 40, top + 14)],
                             closed=False), fill="none", stroke=lighten(c, 0.5), stroke_width=4,
                 stroke_linecap="round", opacity=0.8)]


def f_gum(p):
    if p.pose["mouth"] not in ("gum",):
        return []
    x, y = p.cx + 52, p.my + 6
    halo = p.doc.radial(x - 8, y - 8, 40, [(0, "#ffd0ea"), (1, "#ff5fae")])
    return [circle(x, y, 30, fill=halo, stroke=INK, stroke_width=5, opacity=0.95),
            ellipse(x - 10, y - 12, 9, 6, fill="#ffffff", opacity=0.75)]


def f_cat_ears(p):
    out = []
    top = p.cy - p.ry
    for side in (-1, 1):
        bx = p.cx + side * 52 + 6
        pts = [(bx - side * 30, top + 32), (bx + side * 10, top - 40), (bx + side * 36, top + 30)]
        inner = [(bx - side * 14, top + 26), (bx + side * 10, top - 18), (bx + side * 24, top + 26)]
        out.append(polygon(pts, fill=p.ch["accent"], stroke=INK, stroke_width=SW, stroke_linejoin="round"))
        out.append(polygon(inner, fill="#ffd06a"))
    out.append(path(body_band(p.cx, p.cy, p.rx + 1, top + 24, top + 34), fill=p.ch["accent"],
                    stroke=INK, stroke_width=5))
    return out


def f_heart_mark(p):
    x, y = p.cx + 8, p.cy + 62
    return [heart(x, y, 16, p.ch["accent"]), circle(x - 6, y - 5, 3, fill="#ffffff", opacity=0.8)]


def heart(x, y, s, col, sw=4.5):
    d = (f"M{_fmt(x)} {_fmt(y + s * 0.9)} C{_fmt(x - s * 1.4)} {_fmt(y)} {_fmt(x - s * 0.9)} "
         f"{_fmt(y - s * 1.1)} {_fmt(x)} {_fmt(y - s * 0.35)} C{_fmt(x + s * 0.9)} {_fmt(y - s * 1.1)} "
         f"{_fmt(x + s * 1.4)} {_fmt(y)} {_fmt(x)} {_fmt(y + s * 0.9)} Z")
    return path(d, fill=col, stroke=INK, stroke_width=sw, stroke_linejoin="round")


def f_rock_helmet(p):
    top = p.cy - p.ry
    pts = [(p.cx - 98, top + 66), (p.cx - 92, top + 24), (p.cx - 60, top - 6), (p.cx - 14, top - 18),
           (p.cx + 36, top - 14), (p.cx + 78, top + 4), (p.cx + 100, top + 40), (p.cx + 102, top + 66),
           (p.cx + 60, top + 58), (p.cx + 20, top + 64), (p.cx - 30, top + 58)]
    out = [polygon(pts, fill="#8e939c", stroke=INK, stroke_width=SW, stroke_linejoin="round"),
           polygon([(p.cx - 80, top + 30), (p.cx - 50, top + 4), (p.cx - 10, top - 6), (p.cx - 40, top + 18)],
                   fill="#b9bec6"),
           polyline([(p.cx + 30, top - 8), (p.cx + 18, top + 20), (p.cx + 34, top + 34), (p.cx + 26, top + 56)],
                    fill="none", stroke="#5c6069", stroke_width=4, stroke_linejoin="round"),
           polyline([(p.cx - 60, top + 40), (p.cx - 44, top + 52)], fill="none", stroke="#5c6069",
                    stroke_width=4)]
    return out


def f_tusks(p):
    out = []
    for dx in (-22, 34):
        x = p.cx + dx
        y = p.my + 4
        out.append(path(f"M{_fmt(x - 7)} {_fmt(y)} L{_fmt(x)} {_fmt(y - 20)} L{_fmt(x + 7)} {_fmt(y)} Z",
                        fill="#fffbe8", stroke=INK, stroke_width=4, stroke_linejoin="round"))
    return out


def f_sun_rays(p):
    out = []
    n = 12
    for i in range(n):
        a = math.radians(i * 360 / n - 90 + 15)
        r1, r2 = p.rx - 6, p.rx + (30 if i % 2 == 0 else 20)
        w = 0.2
        pts = [(p.cx + math.cos(a - w) * r1, p.cy + math.sin(a - w) * r1),
               (p.cx + math.cos(a) * r2, p.cy + math.sin(a) * r2),
               (p.cx + math.cos(a + w) * r1, p.cy + math.sin(a + w) * r1)]
        out.append(polygon(pts, fill="#ff9a2a" if i % 2 == 0 else "#ffc23a", stroke=INK,
                           stroke_width=5, stroke_linejoin="round"))
    return out


def f_cheeks(p):
    col = "#ff6f8a" if p.ch["name"] != "PELLA" else "#ff7a5a"
    return [ellipse(p.ex[0] - 10, p.ey + 30, 13, 7.5, fill=col, opacity=0.55),
            ellipse(p.ex[1] + 12, p.ey + 30, 11, 7, fill=col, opacity=0.55)]


def f_ninja_tails(p):
    c = p.ch["accent"]
    y = p.cy - 40
    d1 = smooth_path([(p.cx - 84, y), (p.cx - 124, y - 24), (p.cx - 146, y - 2), (p.cx - 122, y + 2),
                      (p.cx - 88, y + 14)])
    d2 = smooth_path([(p.cx - 84, y + 10), (p.cx - 118, y + 30), (p.cx - 140, y + 58),
                      (p.cx - 112, y + 48), (p.cx - 86, y + 24)])
    return [path(d2, fill=darken(c, 0.25), stroke=INK, stroke_width=SW, stroke_linejoin="round"),
            path(d1, fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round")]


def f_ninja_band(p):
    y = p.cy - 58
    c = "#2b2456"
    return [path(body_band(p.cx, p.cy, p.rx + 2, y, y + 18), fill=c, stroke=INK, stroke_width=SW),
            rect(p.cx - 12, y - 2, 44, 22, rx=5, fill="#c9cfe0", stroke=INK, stroke_width=4.5),
            path(f"M{_fmt(p.cx - 2)} {_fmt(y + 9)} l8 -6 l8 6 l8 -6 l8 6", fill="none", stroke="#6a7290",
                 stroke_width=2.5)]


def f_ninja_mask(p):
    c = p.ch["accent"]
    y = p.ey + 20
    return [path(body_band(p.cx, p.cy, p.rx + 2, y, p.cy + 74), fill=c, stroke=INK,
                 stroke_width=SW, stroke_linejoin="round"),
            path(f"M{_fmt(p.cx - 40)} {_fmt(y + 26)} q30 10 80 0", fill="none",
                 stroke=darken(c, 0.3), stroke_width=4, stroke_linecap="round"),
            path(f"M{_fmt(p.cx - 20)} {_fmt(y + 42)} q26 8 60 -2", fill="none",
                 stroke=darken(c, 0.3), stroke_width=4, stroke_linecap="round")]


def f_hood_back(p):
    top = p.cy - p.ry
    c = "#34364a"
    return [path(smooth_path([(p.cx - 100, p.cy + 10), (p.cx - 108, top + 20), (p.cx - 60, top - 20),
                              (p.cx + 10, top - 24), (p.cx + 60, top - 34), (p.cx + 80, top - 8),
                              (p.cx + 104, top + 30), (p.cx + 100, p.cy + 10)]),
                 fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round")]


def f_hood_rim(p):
    top = p.cy - p.ry
    c = "#4a4d66"
    rim = (f"M{_fmt(p.cx - 96)} {_fmt(p.cy)} C{_fmt(p.cx - 100)} {_fmt(top - 6)} {_fmt(p.cx + 100)} "
           f"{_fmt(top - 6)} {_fmt(p.cx + 96)} {_fmt(p.cy)} L{_fmt(p.cx + 82)} {_fmt(p.cy)} "
           f"C{_fmt(p.cx + 84)} {_fmt(top + 22)} {_fmt(p.cx - 84)} {_fmt(top + 22)} {_fmt(p.cx - 82)} "
           f"{_fmt(p.cy)} Z")
    beak = polygon([(p.cx + 4, top + 8), (p.cx + 44, top + 18), (p.cx + 6, top + 30)], fill="#ffb43a",
                   stroke=INK, stroke_width=5, stroke_linejoin="round")
    return [path(rim, fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round"), beak]


def f_visor(p):
    if p.pose["eyes"] == "hurt":
        alpha = 0.35
    else:
        alpha = 0.55
    x0, x1 = p.ex[0] - 30, p.ex[1] + 30
    y0 = p.ey - 22
    glass = p.doc.linear(0, y0, 0, y0 + 44, [(0, "#9dffce"), (1, "#16a35e")])
    out = [rect(x0, y0, x1 - x0, 44, rx=16, fill=glass, opacity=alpha, stroke=INK, stroke_width=SW)]
    for i in range(3):
        out.append(line(x0 + 10, y0 + 10 + i * 12, x0 + 26 + (i * 7) % 18, y0 + 10 + i * 12,
                        stroke="#d8ffe8", stroke_width=3, stroke_linecap="round", opacity=0.8))
    out.append(line(x0 - 2, y0 + 20, x0 - 16, y0 + 18, stroke=INK, stroke_width=5))
    return out


def f_headset(p):
    x = p.cx - 92
    y = p.ey + 6
    return [rect(x - 8, y - 16, 18, 32, rx=7, fill="#2a2c3a", stroke=INK, stroke_width=4.5),
            path(f"M{_fmt(x + 6)} {_fmt(y + 12)} q10 40 60 40", fill="none", stroke="#2a2c3a",
                 stroke_width=5, stroke_linecap="round"),
            circle(x + 68, y + 52, 6, fill=p.ch["accent"], stroke=INK, stroke_width=3)]


def f_ring_back(p):
    rx, ry = 140, 34
    return [path(f"M{_fmt(p.cx - rx)} {_fmt(p.cy + 10)} A{rx} {ry} 0 0 1 {_fmt(p.cx + rx)} {_fmt(p.cy + 10)}",
                 fill="none", stroke=INK, stroke_width=24, transform=f"rotate(-12 {p.cx} {p.cy})"),
            path(f"M{_fmt(p.cx - rx)} {_fmt(p.cy + 10)} A{rx} {ry} 0 0 1 {_fmt(p.cx + rx)} {_fmt(p.cy + 10)}",
                 fill="none", stroke=p.ch["accent"], stroke_width=12, transform=f"rotate(-12 {p.cx} {p.cy})")]


def f_ring_front(p):
    rx, ry = 140, 34
    return [path(f"M{_fmt(p.cx - rx)} {_fmt(p.cy + 10)} A{rx} {ry} 0 0 0 {_fmt(p.cx + rx)} {_fmt(p.cy + 10)}",
                 fill="none", stroke=INK, stroke_width=24, transform=f"rotate(-12 {p.cx} {p.cy})"),
            path(f"M{_fmt(p.cx - rx)} {_fmt(p.cy + 10)} A{rx} {ry} 0 0 0 {_fmt(p.cx + rx)} {_fmt(p.cy + 10)}",
                 fill="none", stroke=p.ch["accent"], stroke_width=12, transform=f"rotate(-12 {p.cx} {p.cy})"),
            path(f"M{_fmt(p.cx - rx + 20)} {_fmt(p.cy + 24)} A{rx} {ry} 0 0 0 {_fmt(p.cx + 20)} {_fmt(p.cy + 44)}",
                 fill="none", stroke="#fff3c4", stroke_width=3, transform=f"rotate(-12 {p.cx} {p.cy})",
                 opacity=0.8)]


def f_cosmos(p):
    out = []
    pts = [(-50, -50, 3), (-64, 10, 2.5), (40, -62, 2.5), (60, 40, 3), (-20, 60, 2), (10, -30, 1.8),
           (-70, 40, 2), (30, 70, 2.2), (70, -20, 2), (-30, -70, 2)]
    for dx, dy, r in pts:
        out.append(circle(p.cx + dx, p.cy + dy, r, fill="#ffffff", opacity=0.9))
    out.append(polygon(star_pts(p.cx - 46, p.cy + 40, 7, 2.5, 4), fill="#ffe98a"))
    out.append(polygon(star_pts(p.cx + 56, p.cy - 48, 6, 2, 4), fill="#bfe6ff"))
    neb = p.doc.radial(p.cx - 30, p.cy + 20, 60, [(0, "#b07bff", 0.45), (1, "#b07bff", 0)])
    out.insert(0, circle(p.cx - 30, p.cy + 20, 60, fill=neb))
    return out


def f_tail(p):
    d = smooth_path([(p.cx - 78, p.cy + 50), (p.cx - 112, p.cy + 30), (p.cx - 134, p.cy - 6),
                     (p.cx - 128, p.cy - 34), (p.cx - 110, p.cy - 30), (p.cx - 112, p.cy - 4),
                     (p.cx - 96, p.cy + 18), (p.cx - 74, p.cy + 26)], tension=0.9)
    tip = smooth_path([(p.cx - 134, p.cy - 10), (p.cx - 140, p.cy - 34), (p.cx - 124, p.cy - 46),
                       (p.cx - 108, p.cy - 34), (p.cx - 114, p.cy - 14)])
    return [path(d, fill=p.ch["base"], stroke=INK, stroke_width=SW, stroke_linejoin="round"),
            path(tip, fill=p.ch["accent"], stroke=INK, stroke_width=SW, stroke_linejoin="round")]


def f_eye_patch(p):
    x, y = p.ex[1], p.ey
    return [ellipse(x + 2, y - 2, 32, 34, fill=p.ch["accent"], opacity=0.85)]


def f_dog_nose(p):
    x, y = p.cx + 20, p.ey + 30
    return [ellipse(x, y, 14, 10, fill=INK),
            ellipse(x - 4, y - 4, 5, 3, fill="#ffffff", opacity=0.7)]


def f_floppy_ears(p):
    out = []
    top = p.cy - p.ry
    c = p.ch["accent"]
    for side in (-1, 1):
        x = p.cx + side * 62 + 6
        d = smooth_path([(x - side * 20, top + 16), (x + side * 30, top + 10), (x + side * 46, top + 60),
                         (x + side * 34, top + 104), (x + side * 12, top + 96), (x + side * 4, top + 46)])
        out.append(path(d, fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round"))
    return out


def f_antennae(p):
    out = []
    top = p.cy - p.ry
    for side in (-1, 1):
        bx = p.cx + side * 26 + 8
        tx, ty = bx + side * 36, top - 48
        out.append(path(f"M{_fmt(bx)} {_fmt(top + 10)} Q{_fmt(bx + side * 4)} {_fmt(top - 30)} {_fmt(tx)} {_fmt(ty)}",
                        fill="none", stroke=INK, stroke_width=6, stroke_linecap="round"))
        out.append(circle(tx, ty, 11, fill=p.ch["accent"], stroke=INK, stroke_width=4))
        out.append(circle(tx - 3, ty - 3, 3.5, fill="#ffffff", opacity=0.7))
    return out


def f_bug_spots(p):
    c = p.ch["accent"]
    out = []
    for dx, dy, r in ((-62, -30, 11), (-70, 22, 9), (60, 52, 10), (-40, 62, 8), (72, -2, 7)):
        out.append(circle(p.cx + dx, p.cy + dy, r, fill=c, opacity=0.85))
    return out


def f_glasses(p):
    out = []
    if p.pose["eyes"] == "hurt":
        return out
    for ex in p.ex:
        out.append(circle(ex, p.ey, 27, fill="#ffffff", fill_opacity=0.18, stroke=INK, stroke_width=5.5))
    out.append(path(f"M{_fmt(p.ex[0] + 27)} {_fmt(p.ey - 2)} q{_fmt((p.ex[1] - p.ex[0] - 54) / 2)} -8 "
                    f"{_fmt(p.ex[1] - p.ex[0] - 54)} 0", fill="none", stroke=INK, stroke_width=5))
    out.append(line(p.ex[0] - 27, p.ey - 4, p.cx - p.rx + 6, p.ey - 10, stroke=INK, stroke_width=5))
    out.append(path(f"M{_fmt(p.ex[1] - 14)} {_fmt(p.ey - 16)} l10 -6", stroke="#ffffff", stroke_width=4,
                    stroke_linecap="round", opacity=0.8))
    return out


def f_hood_vorla(p):
    top = p.cy - p.ry
    c = "#2a1f3a"
    hood = smooth_path([(p.cx - 104, p.cy + 40), (p.cx - 112, top + 30), (p.cx - 70, top - 16),
                        (p.cx + 20, top - 60), (p.cx + 30, top - 30), (p.cx + 90, top - 4),
                        (p.cx + 112, top + 40), (p.cx + 104, p.cy + 40)])
    out = [path(hood, fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round")]
    return out


def f_half_mask(p):
    """A masquerade mask across both eyes (the eyes are drawn over it)."""
    (x0, x1), y = p.ex, p.ey
    m = (x0 + x1) / 2
    d = smooth_path([(x0 - 50, y - 24), (x0 - 10, y - 34), (m, y - 22), (x1 + 10, y - 36), (x1 + 56, y - 30),
                     (x1 + 34, y + 20), (x1 + 4, y + 30), (m + 4, y + 14), (m - 4, y + 14), (x0 - 4, y + 30),
                     (x0 - 32, y + 18)], tension=0.8)
    return [path(d, fill=p.ch["accent"], stroke=INK, stroke_width=SW, stroke_linejoin="round"),
            path(smooth_path([(x0 - 40, y - 22), (x0 - 8, y - 30), (m, y - 18), (x1 + 10, y - 32), (x1 + 46, y - 27)],
                             closed=False), fill="none", stroke="#c9a24a", stroke_width=4, stroke_linecap="round"),
            polygon(star_pts(x1 + 44, y - 2, 7, 2.5, 4), fill="#c9a24a")]


def f_small_horns(p):
    out = []
    top = p.cy - p.ry
    for side in (-1, 1):
        bx = p.cx + side * 50 + 6
        pts = [(bx - 16, top + 22), (bx + side * 16, top - 26), (bx + 16, top + 20)]
        out.append(path(smooth_path([pts[0], (bx + side * 2, top - 6), pts[1], (bx + side * 14, top), pts[2]],
                                    closed=True, tension=0.6),
                        fill="#fff0c8", stroke=INK, stroke_width=SW, stroke_linejoin="round"))
    return out


def f_big_belly(p):
    return [ellipse(p.cx + 8, p.cy + 46, 70, 44, fill=p.ch["accent"], opacity=0.9),
            path(f"M{_fmt(p.cx - 40)} {_fmt(p.cy + 38)} q8 -6 16 0", fill="none", stroke=darken(p.ch['accent'], 0.3),
                 stroke_width=3.5, stroke_linecap="round"),
            ellipse(p.cx + 8, p.cy + 58, 5, 7, fill=darken(p.ch["accent"], 0.35))]


def f_underbite(p):
    x, y = p.cx + 10, p.my - 4
    mouth = path(f"M{_fmt(x - 34)} {_fmt(y)} Q{_fmt(x)} {_fmt(y + 20)} {_fmt(x + 34)} {_fmt(y)}",
                 fill="none", stroke=INK, stroke_width=SW, stroke_linecap="round")
    if p.pose["mouth"] in ("shout", "o", "wobble", "grin"):
        return []
    return [mouth,
            polygon([(x - 22, y + 6), (x - 16, y - 10), (x - 10, y + 8)], fill="#ffffff", stroke=INK,
                    stroke_width=3.5, stroke_linejoin="round"),
            polygon([(x + 12, y + 8), (x + 18, y - 10), (x + 24, y + 6)], fill="#ffffff", stroke=INK,
                    stroke_width=3.5, stroke_linejoin="round")]


def f_tv_antenna(p):
    top = p.cy - p.ry
    x = p.cx + 6
    return [line(x, top + 10, x - 40, top - 46, stroke=INK, stroke_width=6, stroke_linecap="round"),
            line(x, top + 10, x + 44, top - 40, stroke=INK, stroke_width=6, stroke_linecap="round"),
            circle(x - 40, top - 46, 8, fill=p.ch["accent"], stroke=INK, stroke_width=4),
            circle(x + 44, top - 40, 8, fill=p.ch["accent"], stroke=INK, stroke_width=4),
            ellipse(x, top + 8, 22, 10, fill="#4a4d66", stroke=INK, stroke_width=5)]


def f_glitch(p):
    c = p.ch["accent"]
    out = []
    for (y, x0, x1) in ((-56, -80, -30), (-8, 56, 92), (44, -90, -50), (66, 20, 70)):
        out.append(rect(p.cx + x0, p.cy + y, x1 - x0, 7, fill=c, opacity=0.85))
    for (y, x0, x1) in ((-40, 40, 76), (28, -76, -58), (80, -20, 10)):
        out.append(rect(p.cx + x0, p.cy + y, x1 - x0, 5, fill="#ffffff", opacity=0.6))
    # pixel chips breaking off the outline
    for (dx, dy) in ((100, -20), (112, -34), (96, 34), (-108, 10)):
        out.append(rect(p.cx + dx, p.cy + dy, 10, 10, fill=c, stroke=INK, stroke_width=3))
    return out


def f_fuse(p):
    top = p.cy - p.ry
    x = p.cx + 30
    out = [rect(x - 16, top - 12, 32, 26, rx=5, fill="#6b6a80", stroke=INK, stroke_width=SW,
                transform=f"rotate(18 {x} {top})"),
           path(f"M{_fmt(x + 8)} {_fmt(top - 12)} q20 -26 8 -44", fill="none", stroke="#c9a06a", stroke_width=6,
                stroke_linecap="round")]
    sx, sy = x + 16, top - 58
    out.append(polygon(burst_pts(sx, sy, 20, 8, 8), fill="#ffdd4a", stroke="#ff7a1a", stroke_width=3,
                       stroke_linejoin="round"))
    out.append(circle(sx, sy, 6, fill="#ffffff"))
    return out


def f_bomb_shine(p):
    return [path(f"M{_fmt(p.cx - 64)} {_fmt(p.cy - 20)} A70 70 0 0 1 {_fmt(p.cx - 20)} {_fmt(p.cy - 68)}",
                 fill="none", stroke="#ffffff", stroke_width=8, stroke_linecap="round", opacity=0.5)]


def f_goggles_up(p):
    y = p.cy - 62
    out = [path(body_band(p.cx, p.cy, p.rx + 2, y + 2, y + 14), fill="#7a4a2a", stroke=INK, stroke_width=5)]
    for dx in (-20, 30):
        out.append(circle(p.cx + dx, y + 6, 17, fill="#ffb03a", stroke=INK, stroke_width=SW))
        out.append(circle(p.cx + dx, y + 6, 10, fill="#ffe7a8"))
        out.append(circle(p.cx + dx - 4, y + 2, 3.5, fill="#ffffff"))
    return out


def f_hood_sevrin(p):
    top = p.cy - p.ry
    c = p.ch["accent"]
    hood = smooth_path([(p.cx - 104, p.cy + 50), (p.cx - 110, top + 20), (p.cx - 40, top - 30),
                        (p.cx + 6, top - 72), (p.cx + 40, top - 26), (p.cx + 110, top + 20),
                        (p.cx + 104, p.cy + 50)], tension=0.9)
    return [path(hood, fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round"),
            path(smooth_path([(p.cx - 60, top), (p.cx + 6, top - 50), (p.cx + 60, top)], closed=False),
                 fill="none", stroke=lighten(c, 0.3), stroke_width=4, stroke_linecap="round")]


def f_topknot(p):
    top = p.cy - p.ry
    return [ellipse(p.cx - 20, top - 22, 20, 14, fill="#1a1220", stroke=INK, stroke_width=SW),
            rect(p.cx - 28, top - 12, 16, 18, fill="#1a1220", stroke=INK, stroke_width=4),
            line(p.cx - 32, top - 6, p.cx - 8, top - 6, stroke=p.ch["accent"], stroke_width=4)]


def f_kabuto(p):
    top = p.cy - p.ry
    c = "#221a2a"
    helm = cap_above(p.cx, p.cy, p.rx + 5, top + 50)
    out = [path(helm, fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round")]
    # side flaps
    for side in (-1, 1):
        x = p.cx + side * (p.rx - 4)
        out.append(polygon([(x - side * 6, top + 40), (x + side * 22, top + 56), (x + side * 14, top + 76),
                            (x - side * 8, top + 66)], fill=c, stroke=INK, stroke_width=5, stroke_linejoin="round"))
    out.append(path(body_band(p.cx, p.cy, p.rx + 3, top + 40, top + 52), fill="#c0283c", stroke=INK,
                    stroke_width=4.5))
    # crescent crest
    a = p.accent_crest if hasattr(p, "accent_crest") else p.ch["accent"]
    crest = (f"M{_fmt(p.cx - 70)} {_fmt(top - 50)} Q{_fmt(p.cx - 40)} {_fmt(top + 10)} {_fmt(p.cx + 6)} {_fmt(top + 10)} "
             f"Q{_fmt(p.cx + 50)} {_fmt(top + 10)} {_fmt(p.cx + 84)} {_fmt(top - 50)} "
             f"Q{_fmt(p.cx + 44)} {_fmt(top - 6)} {_fmt(p.cx + 6)} {_fmt(top - 6)} "
             f"Q{_fmt(p.cx - 34)} {_fmt(top - 6)} {_fmt(p.cx - 70)} {_fmt(top - 50)} Z")
    out.append(path(crest, fill=a, stroke=INK, stroke_width=5, stroke_linejoin="round"))
    out.append(circle(p.cx + 6, top + 12, 10, fill=a, stroke=INK, stroke_width=4.5))
    return out


def f_morel_cap(p):
    top = p.cy - p.ry
    c = p.ch["accent"]
    cap = smooth_path([(p.cx - 102, p.cy - 18), (p.cx - 96, top + 4), (p.cx - 40, top - 50),
                       (p.cx + 10, top - 66), (p.cx + 60, top - 46), (p.cx + 104, top + 6),
                       (p.cx + 104, p.cy - 18), (p.cx, p.cy - 32)], tension=0.9)
    out = [path(cap, fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round")]
    # honeycomb pits
    cells = [(-60, -20), (-24, -34), (14, -40), (52, -26), (-76, 10), (-40, 2), (-2, -4), (36, 2), (74, 8),
             (-20, 30), (20, 30), (56, 34), (-58, 36)]
    for dx, dy in cells:
        out.append(ellipse(p.cx + dx, top + 10 + dy, 13, 10, fill=darken(c, 0.35),
                           transform=f"rotate({dx / 4} {p.cx + dx} {top + 10 + dy})"))
        out.append(ellipse(p.cx + dx - 3, top + 7 + dy, 5, 3, fill=lighten(c, 0.35), opacity=0.7))
    return out


def f_folds(p):
    c = "#c9d6e6"
    return [polygon([(p.cx - p.rx + 10, p.cy + 10), (p.cx - 20, p.cy + p.ry - 6), (p.cx - 60, p.cy + 60)],
                    fill=c, opacity=0.8),
            polygon([(p.cx + p.rx - 8, p.cy + 20), (p.cx + 30, p.cy + p.ry - 8), (p.cx + 64, p.cy + 58)],
                    fill="#dde6f2", opacity=0.9),
            line(p.cx - 60, p.cy + 60, p.cx - p.rx + 12, p.cy + 10, stroke="#9fb2cc", stroke_width=3)]


def f_crane_hat(p):
    """A red paper crane perched on the head: broad V wings, long neck and bent head to the right."""
    top = p.cy - p.ry
    c = p.ch["accent"]
    x, y = p.cx - 4, top + 14
    light, dark = lighten(c, 0.3), darken(c, 0.25)
    tail = [(x - 34, y + 2), (x - 104, y - 30), (x - 60, y + 10)]
    wing_back = [(x - 14, y - 6), (x - 62, y - 70), (x + 18, y - 10)]
    body = [(x - 50, y + 8), (x + 2, y - 18), (x + 50, y + 6), (x + 2, y + 20)]
    wing_front = [(x - 6, y - 8), (x + 20, y - 86), (x + 38, y - 4)]
    neck = [(x + 38, y + 2), (x + 84, y - 60), (x + 94, y - 56), (x + 56, y + 6)]
    head = [(x + 82, y - 62), (x + 112, y - 44), (x + 92, y - 48)]
    out = []
    for pts, col in ((tail, dark), (wing_back, dark), (body, c), (neck, c), (head, dark), (wing_front, light)):
        out.append(polygon(pts, fill=col, stroke=INK, stroke_width=4.5, stroke_linejoin="round"))
    out.append(line(x + 2, y - 18, x + 2, y + 20, stroke=dark, stroke_width=3))
    out.append(line(x + 8, y - 10, x + 22, y - 80, stroke=lighten(c, 0.6), stroke_width=3))
    out.append(circle(x + 90, y - 53, 2.6, fill=INK))
    return out


# ---- bosses


def f_cape(p, col, torn=False):
    top = p.cy - p.ry
    if torn:
        pts = [(p.cx - 70, top + 40), (p.cx - 130, p.cy + 40), (p.cx - 140, p.cy + 110), (p.cx - 110, p.cy + 90),
               (p.cx - 96, p.cy + 122), (p.cx - 70, p.cy + 96), (p.cx - 40, p.cy + 124), (p.cx, p.cy + 100),
               (p.cx + 40, p.cy + 124), (p.cx + 70, p.cy + 96), (p.cx + 100, p.cy + 120),
               (p.cx + 112, p.cy + 88), (p.cx + 138, p.cy + 104), (p.cx + 128, p.cy + 40), (p.cx + 70, top + 40)]
        d = pts_path(pts)
    else:
        d = smooth_path([(p.cx - 70, top + 40), (p.cx - 128, p.cy + 30), (p.cx - 142, p.cy + 116),
                         (p.cx - 60, p.cy + 104), (p.cx, p.cy + 120), (p.cx + 60, p.cy + 104),
                         (p.cx + 142, p.cy + 116), (p.cx + 128, p.cy + 30), (p.cx + 70, top + 40)], tension=0.8)
    inner = p.doc.linear(0, top, 0, p.cy + 120, [(0, darken(col, 0.4)), (1, col)])
    return [path(d, fill=inner, stroke=INK, stroke_width=SW, stroke_linejoin="round")]


def f_cape_blue(p):
    return f_cape(p, "#e8b23a")


def f_cape_dark(p):
    return f_cape(p, "#5a1a6a", torn=True)


def f_cape_red(p):
    return f_cape(p, "#c8283a")


def f_dark_flames(p):
    out = []
    fl = p.doc.radial(p.cx, p.cy + 30, 150, [(0, "#b23cff", 0.0), (0.55, "#b23cff", 0.35), (1, "#3a0a5a", 0)])
    out.append(circle(p.cx, p.cy + 10, 150, fill=fl))
    for i in range(9):
        a = math.radians(-90 + (i - 4) * 26)
        r1, r2 = p.rx + 4, p.rx + 46 + (i % 3) * 10
        bx, by = p.cx + math.cos(a) * r1, p.cy + math.sin(a) * r1
        tx, ty = p.cx + math.cos(a) * r2, p.cy + math.sin(a) * r2 - 10
        w = 16
        d = (f"M{_fmt(bx - w)} {_fmt(by + 6)} Q{_fmt(bx - w)} {_fmt(by - 30)} {_fmt(tx)} {_fmt(ty)} "
             f"Q{_fmt(bx + w)} {_fmt(by - 30)} {_fmt(bx + w)} {_fmt(by + 6)} Z")
        out.append(path(d, fill="#8a2ad6", opacity=0.75))
        out.append(path(d, fill="#d68aff", opacity=0.45, transform=f"translate({_fmt((p.cx - bx) * 0.08)} 8)"))
    return out


def f_moustache(p, col="#f2f0ff"):
    x, y = p.cx + 14, p.my - 8
    d = (f"M{_fmt(x)} {_fmt(y)} C{_fmt(x - 16)} {_fmt(y - 14)} {_fmt(x - 40)} {_fmt(y - 10)} {_fmt(x - 56)} {_fmt(y + 8)} "
         f"C{_fmt(x - 40)} {_fmt(y + 2)} {_fmt(x - 24)} {_fmt(y + 12)} {_fmt(x)} {_fmt(y + 6)} "
         f"C{_fmt(x + 24)} {_fmt(y + 12)} {_fmt(x + 40)} {_fmt(y + 2)} {_fmt(x + 56)} {_fmt(y + 8)} "
         f"C{_fmt(x + 40)} {_fmt(y - 10)} {_fmt(x + 16)} {_fmt(y - 14)} {_fmt(x)} {_fmt(y)} Z")
    out = []
    if p.pose["mouth"] in ("shout", "o", "wobble", "grin"):
        out += mouth_shape(p, p.pose["mouth"], dy=16)
    out.append(path(d, fill=col, stroke=INK, stroke_width=5, stroke_linejoin="round"))
    return out


def f_moustache_dark(p):
    return f_moustache(p, "#6a5a8a")


def f_tower_crown(p):
    top = p.cy - p.ry
    gold, dk = "#f2c14e", "#b8861e"
    out = [path(body_band(p.cx, p.cy, p.rx + 3, top + 22, top + 40), fill=gold, stroke=INK, stroke_width=SW)]
    towers = [(-52, 30, 48), (-18, 34, 82), (20, 30, 62), (52, 26, 40)]
    for dx, w, h in towers:
        x = p.cx + dx - w / 2
        y = top + 26 - h
        out.append(rect(x, y, w, h + 4, fill=gold, stroke=INK, stroke_width=5, stroke_linejoin="round"))
        for wy in range(int(y) + 10, int(top + 20), 14):
            out.append(rect(x + 7, wy, w - 14, 6, fill="#ffe9a8" if (wy // 14) % 2 else "#7ac8ff"))
        out.append(polygon([(x - 2, y), (x + w / 2, y - 14), (x + w + 2, y)], fill=dk, stroke=INK, stroke_width=4,
                           stroke_linejoin="round"))
    out.append(circle(p.cx + 2, top + 31, 8, fill="#ff4a6a", stroke=INK, stroke_width=4))
    return out


def f_monocle(p):
    x, y = p.ex[1], p.ey
    if p.pose["eyes"] == "hurt":
        return []
    return [circle(x, y, 27, fill="none", stroke="#f2c14e", stroke_width=6),
            circle(x, y, 27, fill="none", stroke=INK, stroke_width=2),
            path(f"M{_fmt(x + 20)} {_fmt(y + 18)} q16 30 -4 60", fill="none", stroke="#f2c14e", stroke_width=3)]


def f_dark_crown(p):
    top = p.cy - p.ry
    c = "#3a2c52"
    pts = [(p.cx - 80, top + 40), (p.cx - 92, top - 20), (p.cx - 56, top + 10), (p.cx - 36, top - 46),
           (p.cx - 8, top + 6), (p.cx + 12, top - 62), (p.cx + 30, top + 6), (p.cx + 58, top - 44),
           (p.cx + 68, top + 10), (p.cx + 102, top - 18), (p.cx + 88, top + 40)]
    out = [polygon(pts, fill=c, stroke=INK, stroke_width=SW, stroke_linejoin="round")]
    for x, y in ((p.cx - 36, top - 30), (p.cx + 12, top - 44), (p.cx + 58, top - 28)):
        out.append(polygon([(x, y - 8), (x + 6, y), (x, y + 8), (x - 6, y)], fill="#ff2a3a"))
    out.append(path(body_band(p.cx, p.cy, p.rx + 3, top + 26, top + 40), fill=c, stroke=INK, stroke_width=5))
    return out


def f_clock_halo(p):
    cx, cy = p.cx, p.cy - 20
    r = 128
    # See-through, so it reads as a halo behind the body rather than as more of the body.
    out = [circle(cx, cy, r, fill="#fff6d8", opacity=0.45, stroke="#c8902a", stroke_width=8),
           circle(cx, cy, r - 12, fill="none", stroke="#c8902a", stroke_width=3)]
    for i in range(12):
        a = math.radians(i * 30)
        x1, y1 = cx + math.cos(a) * (r - 14), cy + math.sin(a) * (r - 14)
        x2, y2 = cx + math.cos(a) * (r - (30 if i % 3 == 0 else 22)), cy + math.sin(a) * (r - (30 if i % 3 == 0 else 22))
        out.append(line(x1, y1, x2, y2, stroke="#7a5a1a", stroke_width=6 if i % 3 == 0 else 3.5,
                        stroke_linecap="round"))
    # hands, mostly hidden by the body: the long one shows above the head
    out.append(line(cx, cy, cx + 40, cy - 112, stroke="#7a5a1a", stroke_width=7, stroke_linecap="round"))
    out.append(line(cx, cy, cx - 80, cy - 60, stroke="#7a5a1a", stroke_width=9, stroke_linecap="round"))
    return out


def f_azo_band(p):
    top = p.cy - p.ry
    y = top + 26
    c = p.ch["accent"]
    out = [path(body_band(p.cx, p.cy, p.rx + 3, y, y + 18), fill=c, stroke=INK, stroke_width=SW)]
    out.append(heart(p.cx + 6, y + 6, 14, "#f2c14e", sw=4))
    return out


def f_clock_belly(p):
    x, y = p.cx + 6, p.cy + 52
    out = [circle(x, y, 24, fill="#fff6d8", stroke=INK, stroke_width=5),
           line(x, y, x, y - 16, stroke=INK, stroke_width=4, stroke_linecap="round"),
           line(x, y, x + 11, y + 4, stroke=INK, stroke_width=4, stroke_linecap="round"),
           circle(x, y, 3, fill="#c8283a")]
    for i in range(4):
        a = math.radians(i * 90)
        out.append(circle(x + math.cos(a) * 18, y + math.sin(a) * 18, 2.2, fill=INK))
    return out



# ---------------------------------------------------------------- signature props (BODY pose)


def prop_glow_ball(p, x, y, col, r=22):
    halo = p.doc.radial(x, y, r * 2.2, [(0, col, 0.9), (1, col, 0)])
    return [circle(x, y, r * 2.2, fill=halo), circle(x, y, r, fill=lighten(col, 0.6), stroke=INK, stroke_width=4),
            circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill="#ffffff")]


def prop_ZEPH(p, x, y):
    return [polygon(burst_pts(x, y - 40, 30, 12, 8, rot=10), fill="#ff7ac0", stroke=INK, stroke_width=4,
                    stroke_linejoin="round"), circle(x, y - 40, 9, fill="#ffffff")]


def prop_TAVRO(p, x, y):
    return prop_glow_ball(p, x, y - 38, "#ffe14a", 20)


def prop_KESSA(p, x, y):
    return [heart(x, y - 44, 16, "#ff6fb0"), ellipse(x, y - 44, 30, 8, fill="none", stroke="#ff6fb0", stroke_width=3,
                                                      opacity=0.8, transform=f"rotate(-15 {x} {y - 44})")]


def prop_VELKO(p, x, y):
    return [rect(x - 6, y - 62, 14, 40, rx=3, fill="#3a3450", stroke=INK, stroke_width=4),
            rect(x - 12, y - 28, 26, 16, rx=4, fill="#8a5a2b", stroke=INK, stroke_width=4),
            circle(x + 1, y - 64, 5, fill="#ffc93a", stroke=INK, stroke_width=2.5)]


def prop_GUMBRO(p, x, y):
    glowc = p.doc.linear(x - 14, 0, x + 14, 0, [(0, "#7dffe0", 0), (0.5, "#7dffe0", 0.8), (1, "#7dffe0", 0)])
    return [rect(x - 14, y - 110, 28, 100, rx=14, fill=glowc),
            rect(x - 6, y - 104, 12, 84, rx=6, fill="#e8fff8", stroke="#4fd9b2", stroke_width=3),
            rect(x - 8, y - 24, 16, 28, rx=4, fill="#3a3450", stroke=INK, stroke_width=3)]


def prop_TEEL(p, x, y):
    fl = p.doc.linear(0, y - 80, 0, y - 20, [(0, "#ffd24a"), (1, "#ff5b3a")])
    return [path(f"M{x} {y - 84} C{x + 18} {y - 60} {x + 24} {y - 44} {x} {y - 22} C{x - 24} {y - 44} {x - 18} {y - 60} "
                 f"{x} {y - 84} Z", fill=fl, stroke=INK, stroke_width=4), heart(x, y - 40, 8, "#ffffff", 2.5)]


def prop_NESSARA(p, x, y):
    return [polygon(star_pts(x, y - 40, 24, 7, 4, rot=-45), fill="#c9cfe0", stroke=INK, stroke_width=4,
                    stroke_linejoin="round"), circle(x, y - 40, 5, fill=INK)]


def prop_CORVEN(p, x, y):
    out = [rect(x - 34, y - 86, 68, 48, rx=6, fill="#3dff9a", fill_opacity=0.25, stroke="#3dff9a", stroke_width=3)]
    for i in range(3):
        out.append(line(x - 24, y - 74 + i * 12, x - 4 + (i * 13) % 24, y - 74 + i * 12, stroke="#d8ffe8",
                        stroke_width=3, stroke_linecap="round"))
    return out


def prop_DAVO(p, x, y):
    halo = p.doc.radial(x, y - 40, 40, [(0, "#9b7bff", 0.9), (1, "#9b7bff", 0)])
    return [circle(x, y - 40, 40, fill=halo), circle(x, y - 40, 14, fill="#05020f", stroke="#ffcf5a", stroke_width=3),
            ellipse(x, y - 40, 30, 7, fill="none", stroke="#c8a8ff", stroke_width=3, transform=f"rotate(-20 {x} {y - 40})")]


def prop_WUFFO(p, x, y):
    return [g([rect(x - 26, y - 46, 52, 12, rx=6, fill="#fffaf0", stroke=INK, stroke_width=4),
               circle(x - 26, y - 46, 9, fill="#fffaf0", stroke=INK, stroke_width=4),
               circle(x - 26, y - 34, 9, fill="#fffaf0", stroke=INK, stroke_width=4),
               circle(x + 26, y - 46, 9, fill="#fffaf0", stroke=INK, stroke_width=4),
               circle(x + 26, y - 34, 9, fill="#fffaf0", stroke=INK, stroke_width=4),
               rect(x - 24, y - 45, 48, 10, fill="#fffaf0")], transform=f"rotate(-30 {x} {y - 40})")]


def prop_TOMLO(p, x, y):
    return [ellipse(x, y - 34, 16, 13, fill="#e8323a", stroke=INK, stroke_width=4),
            line(x, y - 47, x, y - 21, stroke=INK, stroke_width=3),
            circle(x - 6, y - 36, 3, fill=INK), circle(x + 6, y - 30, 3, fill=INK),
            circle(x, y - 49, 6, fill=INK)]


def prop_VORLA(p, x, y):
    return [rect(x - 20, y - 80, 40, 56, rx=6, fill="#ffffff", stroke=INK, stroke_width=4,
                 transform=f"rotate(12 {x} {y - 52})"),
            polygon(star_pts(x + 2, y - 52, 12, 5, 4), fill="#26a884", transform=f"rotate(12 {x} {y - 52})")]


def prop_PELLA(p, x, y):
    body = p.doc.radial(x - 6, y - 46, 30, [(0, "#8a86a0"), (1, "#141220")])
    return [circle(x, y - 40, 22, fill=body, stroke=INK, stroke_width=4),
            path(f"M{x + 8} {y - 60} q10 -12 4 -22", fill="none", stroke="#c9a06a", stroke_width=4, stroke_linecap="round"),
            polygon(burst_pts(x + 12, y - 84, 10, 4, 7), fill="#ffdd4a", stroke="#ff7a1a", stroke_width=2)]


def prop_ORREK(p, x, y):
    return [polygon([(x - 4, y - 130), (x + 6, y - 136), (x + 8, y - 28), (x - 2, y - 28)], fill="#eef2f7", stroke=INK,
                    stroke_width=4, stroke_linejoin="round"),
            rect(x - 14, y - 30, 30, 8, rx=3, fill="#f2c14e", stroke=INK, stroke_width=3),
            rect(x - 4, y - 22, 10, 30, rx=3, fill="#221a2a", stroke=INK, stroke_width=3)]


def prop_MOREL(p, x, y):
    return [rect(x - 16, y - 76, 32, 54, rx=7, fill="#3a3450", stroke=INK, stroke_width=4),
            rect(x - 11, y - 70, 22, 38, rx=3, fill="#8ad8ff"),
            path(f"M{x + 22} {y - 72} q10 10 0 22 M{x + 30} {y - 80} q16 18 0 38", fill="none", stroke="#ff5a8a",
                 stroke_width=3.5, stroke_linecap="round")]


def prop_OSKO(p, x, y):
    c = "#e8443a"
    return [polygon([(x - 30, y - 24), (x + 2, y - 40), (x + 30, y - 24), (x, y - 16)], fill=c, stroke=INK, stroke_width=3.5,
                    stroke_linejoin="round"),
            polygon([(x - 2, y - 32), (x - 20, y - 76), (x + 12, y - 30)], fill=darken(c, 0.2), stroke=INK, stroke_width=3.5,
                    stroke_linejoin="round"),
            polygon([(x + 22, y - 26), (x + 40, y - 56), (x + 44, y - 54), (x + 30, y - 24)], fill=c, stroke=INK,
                    stroke_width=3, stroke_linejoin="round")]


def prop_GRANDEL(p, x, y):
    return [rect(x - 12, y - 96, 24, 80, rx=10, fill="#9ad0ff", stroke=INK, stroke_width=4,
                 transform=f"rotate(20 {x} {y - 56})"),
            line(x - 4, y - 90, x - 4, y - 22, stroke="#2f6fd6", stroke_width=2.5, transform=f"rotate(20 {x} {y - 56})"),
            line(x + 4, y - 90, x + 4, y - 22, stroke="#2f6fd6", stroke_width=2.5, transform=f"rotate(20 {x} {y - 56})")]


def prop_DARK_G(p, x, y):
    out = prop_glow_ball(p, x, y - 40, "#b23cff", 18)
    out.append(polyline([(x - 24, y - 60), (x - 8, y - 48), (x - 18, y - 40), (x, y - 30)], fill="none", stroke="#ffffff",
                        stroke_width=3, stroke_linejoin="round"))
    return out


def prop_AZO(p, x, y):
    out = []
    for a in (-28, 0, 28):
        out.append(g([polygon([(x, y - 96), (x + 7, y - 56), (x - 7, y - 56)], fill="#eef2f7", stroke=INK, stroke_width=3,
                              stroke_linejoin="round"),
                      rect(x - 10, y - 58, 20, 6, rx=2, fill="#f2c14e", stroke=INK, stroke_width=2.5),
                      rect(x - 4, y - 52, 8, 20, rx=2, fill="#5a3a2a", stroke=INK, stroke_width=2.5)],
                     transform=f"rotate({a} {x} {y - 30})"))
    return out


def back_prop_SEVRIN(p):
    """Two faint copies of himself: 'You Are Legion'."""
    out = []
    for dx in (-62, 62):
        out.append(ellipse(p.cx + dx, p.cy - 14, p.rx * 0.8, p.ry * 0.8, fill=p.ch["glow"], opacity=0.45, stroke=INK,
                           stroke_width=3, stroke_dasharray="8 6"))
        for ex in (-18, 18):
            out.append(circle(p.cx + dx + ex, p.cy - 30, 6, fill=INK, opacity=0.5))
    return out


FEATURES = {k[2:]: v for k, v in globals().items() if k.startswith("f_") and callable(v)}


# ---------------------------------------------------------------- face


def eyes(p, kind):
    out = []
    ch = p.ch
    style = ch.get("eyes", "round")
    iris = ch["iris"]
    ex0, ex1 = p.ex
    ey = p.ey
    rx, ry = (19, 24)
    if style == "small":
        rx, ry = 14, 17
    if p.boss:
        rx, ry = 20, 22
    if style == "three":
        centres = [(ex0 - 4, ey + 4, 0.8), (p.cx + 8, ey - 26, 0.8), (ex1 + 4, ey + 4, 0.8)]
    else:
        centres = [(ex0, ey, 1.0), (ex1, ey, 1.0)]

    if kind == "hurt":
        for (x, y, s) in centres:
            w = 14 * s
            out.append(polyline([(x - w, y - w * 0.9), (x + w * 0.6, y), (x - w, y + w * 0.9)] if x < p.cx + 8 else
                                [(x + w, y - w * 0.9), (x - w * 0.6, y), (x + w, y + w * 0.9)],
                                fill="none", stroke=INK, stroke_width=6, stroke_linecap="round",
                                stroke_linejoin="round"))
        return out

    glow = style == "glow"
    for i, (x, y, s) in enumerate(centres):
        erx, ery = rx * s, ry * s
        if kind == "wide":
            erx, ery = erx * 1.12, ery * 1.12
        white = "#ffffff" if not glow else "#ffd8dc"
        if glow:
            halo = p.doc.radial(x, y, erx * 2.2, [(0, "#ff2a3a", 0.7), (1, "#ff2a3a", 0)])
            out.append(circle(x, y, erx * 2.2, fill=halo))
        out.append(ellipse(x, y, erx, ery, fill=white, stroke=INK, stroke_width=SW * 0.85))
        pr = erx * (0.58 if kind != "wide" else 0.42)
        px = x + erx * 0.28
        py = y + (ery * 0.08)
        if kind == "fierce":
            pr = erx * 0.62
        ic = iris if kind != "fierce" else ch["glow"]
        if glow:
            ic = "#ff2a3a"
        out.append(circle(px, py, pr, fill=ic))
        out.append(circle(px, py, pr * 0.55, fill=INK if not glow else "#5a0010"))
        out.append(circle(px - pr * 0.38, py - pr * 0.42, pr * 0.32, fill="#ffffff"))
        out.append(circle(px + pr * 0.35, py + pr * 0.4, pr * 0.14, fill="#ffffff", opacity=0.8))
        lid = None
        if kind == "determined" or (kind == "open" and style == "sleepy"):
            cut = y - ery * (0.05 if style == "sleepy" else 0.35)
            lid = cap_above(x, y, erx + 3, cut) if style != "sleepy" else cap_above(x, y, erx + 3, y + 2)
        if kind == "fierce" or (kind == "open" and p.boss and ch.get("brows") == "angry"):
            # slanted upper lid: lower towards the centre of the face
            inner = 1 if x < p.cx + 8 else -1
            hi = y - ery - 6
            lo = y - ery * 0.15
            a = (x - erx - 4, hi if inner == 1 else lo)
            b = (x + erx + 4, lo if inner == 1 else hi)
            lid = pts_path([(a[0], a[1]), (b[0], b[1]), (b[0], y - ery - 12), (a[0], y - ery - 12)])
        if lid:
            out.append(path(lid, fill=p.fill))
            if kind == "fierce" or (kind == "open" and p.boss):
                pass
            out.append(path(lid, fill="none", stroke=INK, stroke_width=SW * 0.7, stroke_linejoin="round",
                            opacity=0.0))
        if kind == "determined" or kind == "fierce" or (kind == "open" and style == "sleepy"):
            # lid line
            if kind == "fierce" or (kind == "open" and p.boss):
                pass
    return out


def brows(p, kind):
    b = p.ch.get("brows")
    if kind == "hurt":
        b = "worried"
    elif kind == "fierce" or kind == "determined":
        b = "angry" if b != "heavy" else "heavy"
    elif kind == "wide":
        b = "raised"
    if not b:
        return []
    out = []
    for i, x in enumerate(p.ex):
        inner = 1 if i == 0 else -1  # +1: inner end to the right
        y = p.ey - 32
        if b == "normal":
            out.append(path(f"M{_fmt(x - 15)} {_fmt(y + 2)} q15 -9 30 0", fill="none", stroke=INK, stroke_width=6,
                            stroke_linecap="round"))
        elif b == "raised":
            out.append(path(f"M{_fmt(x - 15)} {_fmt(y - 6)} q15 -10 30 0", fill="none", stroke=INK, stroke_width=5.5,
                            stroke_linecap="round"))
        elif b == "angry":
            x_in, x_out = x + inner * 17, x - inner * 17
            out.append(line(x_out, y - 6, x_in, y + 6, stroke=INK, stroke_width=7, stroke_linecap="round"))
        elif b == "heavy":
            x_in, x_out = x + inner * 20, x - inner * 20
            out.append(polygon([(x_out, y - 8), (x_in, y + 2), (x_in, y + 10), (x_out, y + 2)], fill=INK,
                               stroke=INK, stroke_width=5, stroke_linejoin="round"))
        elif b == "worried":
            x_in, x_out = x + inner * 16, x - inner * 16
            out.append(line(x_out, y + 4, x_in, y - 6, stroke=INK, stroke_width=6, stroke_linecap="round"))
    return out


def mouth_shape(p, kind, dy=0):
    x, y = p.cx + 12, p.my + dy
    out = []
    if kind == "none":
        return out
    if kind == "smile":
        out.append(path(f"M{_fmt(x - 18)} {_fmt(y - 4)} Q{_fmt(x)} {_fmt(y + 14)} {_fmt(x + 18)} {_fmt(y - 4)}",
                        fill="none", stroke=INK, stroke_width=6, stroke_linecap="round"))
    elif kind == "smirk":
        out.append(path(f"M{_fmt(x - 16)} {_fmt(y + 2)} Q{_fmt(x + 4)} {_fmt(y + 10)} {_fmt(x + 20)} {_fmt(y - 8)}",
                        fill="none", stroke=INK, stroke_width=6, stroke_linecap="round"))
    elif kind == "frown":
        out.append(path(f"M{_fmt(x - 16)} {_fmt(y + 6)} Q{_fmt(x)} {_fmt(y - 4)} {_fmt(x + 16)} {_fmt(y + 6)}",
                        fill="none", stroke=INK, stroke_width=6, stroke_linecap="round"))
    elif kind in ("grin", "gum", "tongue", "buck", "fangs", "shout"):
        w = 24 if kind != "shout" else 22
        h = 20 if kind != "shout" else 30
        d = (f"M{_fmt(x - w)} {_fmt(y - 6)} Q{_fmt(x)} {_fmt(y - 2)} {_fmt(x + w)} {_fmt(y - 6)} "
             f"Q{_fmt(x + w * 0.8)} {_fmt(y + h)} {_fmt(x)} {_fmt(y + h)} Q{_fmt(x - w * 0.8)} {_fmt(y + h)} "
             f"{_fmt(x - w)} {_fmt(y - 6)} Z")
        if kind == "shout":
            d = (f"M{_fmt(x - w)} {_fmt(y - 8)} Q{_fmt(x)} {_fmt(y - 14)} {_fmt(x + w)} {_fmt(y - 8)} "
                 f"Q{_fmt(x + w)} {_fmt(y + h)} {_fmt(x)} {_fmt(y + h)} Q{_fmt(x - w)} {_fmt(y + h)} "
                 f"{_fmt(x - w)} {_fmt(y - 8)} Z")
        out.append(path(d, fill="#5a1230", stroke=INK, stroke_width=5.5, stroke_linejoin="round"))
        out.append(ellipse(x + 2, y + h * 0.7, w * 0.5, h * 0.28, fill="#ff6f8a"))
        if kind == "fangs":
            for fx in (x - w * 0.55, x + w * 0.55):
                out.append(polygon([(fx - 6, y - 5), (fx, y + 10), (fx + 6, y - 5)], fill="#ffffff", stroke=INK,
                                   stroke_width=2.5, stroke_linejoin="round"))
        if kind == "buck":
            out.append(rect(x - 10, y - 6, 20, 13, rx=2, fill="#ffffff", stroke=INK, stroke_width=3))
            out.append(line(x, y - 6, x, y + 7, stroke=INK, stroke_width=2.5))
        if kind == "tongue":
            out.append(path(f"M{_fmt(x - 10)} {_fmt(y + 8)} q0 26 12 26 q12 0 12 -26 Z", fill="#ff6f8a", stroke=INK,
                            stroke_width=4.5, stroke_linejoin="round"))
            out.append(line(x + 2, y + 12, x + 2, y + 26, stroke="#d8486a", stroke_width=3))
        if kind == "grin":
            out.append(path(f"M{_fmt(x - w + 4)} {_fmt(y - 4)} Q{_fmt(x)} {_fmt(y + 2)} {_fmt(x + w - 4)} {_fmt(y - 4)} "
                            f"L{_fmt(x + w - 8)} {_fmt(y + 3)} Q{_fmt(x)} {_fmt(y + 7)} {_fmt(x - w + 8)} {_fmt(y + 3)} Z",
                            fill="#ffffff"))
    elif kind == "o":
        out.append(ellipse(x, y + 4, 10, 13, fill="#5a1230", stroke=INK, stroke_width=5))
    elif kind == "wobble":
        pts = [(x - 22 + i * 7.3, y + 4 + (6 if i % 2 else -4)) for i in range(7)]
        out.append(polyline(pts, fill="none", stroke=INK, stroke_width=5.5, stroke_linecap="round",
                            stroke_linejoin="round"))
    elif kind == "zigzag":
        pts = [(x - 20 + i * 8, y + (5 if i % 2 else -3)) for i in range(6)]
        out.append(polyline(pts, fill="none", stroke=INK, stroke_width=5.5, stroke_linecap="round",
                            stroke_linejoin="round"))
    elif kind == "cat":
        out.append(path(f"M{_fmt(x - 18)} {_fmt(y - 2)} q9 12 18 0 q9 12 18 0", fill="none", stroke=INK, stroke_width=5.5,
                        stroke_linecap="round", stroke_linejoin="round"))
    return out


def mouth(p):
    kind = p.pose.get("mouth") or p.ch["mouth"]
    ch = p.ch
    if ch["name"] == "NESSARA" or ch["name"] == "GRANDEL" or ch["name"] == "DARK_G" and kind == "fangs_never":
        return []
    if ch["name"] == "GORMO" and kind in (None, "none"):
        return []
    if ch["name"] in ("GRANDEL",):
        return []
    if ch["name"] == "DARK_G":
        return []
    if ch["mouth"] == "gum" and kind == "gum":
        return mouth_shape(p, "o", -2)
    if ch["mouth"] == "fangs" and kind in ("grin", "shout"):
        out = mouth_shape(p, kind)
        x, y = p.cx + 12, p.my
        for fx in (x - 13, x + 13):
            out.append(polygon([(fx - 5, y - 6), (fx, y + 8), (fx + 5, y - 6)], fill="#ffffff", stroke=INK,
                               stroke_width=2.5, stroke_linejoin="round"))
        return out
    return mouth_shape(p, kind)


# ---------------------------------------------------------------- pose extras


def extra_aura(p):
    gl = p.ch["glow"]
    aura = p.doc.radial(p.cx, p.cy, 150, [(0, gl, 0.0), (0.55, gl, 0.55), (0.8, gl, 0.25), (1, gl, 0)])
    out = [circle(p.cx, p.cy, 150, fill=aura)]
    for i in range(10):
        a = math.radians(i * 36 + 8)
        r1, r2 = 108, 140 + (i % 3) * 4
        out.append(line(p.cx + math.cos(a) * r1, p.cy + math.sin(a) * r1, p.cx + math.cos(a) * r2,
                        p.cy + math.sin(a) * r2, stroke=lighten(gl, 0.5), stroke_width=5, stroke_linecap="round",
                        opacity=0.85))
    return out


def extra_sparkles(p):
    out = []
    for (x, y, s) in ((40, 60, 14), (262, 70, 11), (272, 250, 12), (30, 240, 9)):
        out.append(polygon(star_pts(x, y, s, s * 0.3, 4), fill="#ffffff", stroke=p.ch["glow"], stroke_width=2.5,
                           stroke_linejoin="round"))
    return out


def extra_puffs(p):
    out = []
    y = p.cy + p.ry + 4
    for dx, r in ((-30, 13), (0, 17), (30, 12)):
        out.append(circle(p.cx + dx, y + 14 + abs(dx) * 0.2, r, fill="#ffffff", opacity=0.85, stroke="#c9d4ea",
                          stroke_width=3))
    return out


def extra_fall_lines(p):
    out = []
    for dx, l in ((-60, 30), (-20, 40), (30, 34), (70, 26)):
        x = p.cx + dx
        out.append(line(x, 18, x, 18 + l, stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.8))
    return out


def extra_dizzy(p):
    out = []
    cx, cy = p.cx + 8, p.cy - p.ry - 10
    out.append(ellipse(cx, cy, 62, 14, fill="none", stroke="#ffe14a", stroke_width=3, opacity=0.7))
    for i, a in enumerate((200, 290, 20)):
        t = math.radians(a)
        out.append(polygon(star_pts(cx + math.cos(t) * 62, cy + math.sin(t) * 14, 13, 5.5), fill="#ffe14a",
                           stroke=INK, stroke_width=3.5, stroke_linejoin="round"))
    return out


def extra_sweat(p):
    x, y = p.cx + p.rx - 6, p.cy - 58
    return [path(f"M{_fmt(x)} {_fmt(y)} q-12 18 0 24 q12 -6 0 -24 Z", fill="#9fe6ff", stroke=INK, stroke_width=4,
                 stroke_linejoin="round")]


def extra_shadow(p):
    return []


def extra_hover(p):
    gl = p.doc.radial(p.cx, 286, 70, [(0, lighten(p.base, 0.4), 0.7), (1, lighten(p.base, 0.4), 0)])
    return [ellipse(p.cx, 286, 70, 12, fill=gl)]


EXTRAS_BACK = {"aura", "hover"}

# ---------------------------------------------------------------- hands


def hand_positions(p, kind):
    cx, cy, rx = p.cx, p.cy, p.rx
    if kind == "side":
        return [(cx - rx - 2, cy + 30), (cx + rx + 2, cy + 26)]
    if kind == "up":
        return [(cx - rx + 6, cy - 66), (cx + rx - 4, cy - 70)]
    if kind == "flail":
        return [(cx - rx - 14, cy - 36), (cx + rx + 12, cy - 50)]
    if kind == "low":
        return [(cx - rx + 16, cy + 66), (cx + rx - 14, cy + 68)]
    if kind == "power":
        return [(cx - rx - 6, cy - 52), (cx + rx + 18, cy + 4)]
    if kind == "wave":
        return [(cx - rx - 2, cy + 32), (cx + rx + 2, cy - 10)]
    return []


# ---------------------------------------------------------------- assemble


def zorlin_doc(ch, pose_name, size=(W, H)):
    doc = Doc(*size, prefix=ch["name"].lower().replace("_", "") + pose_name.lower())
    pose = dict(POSES[pose_name])
    if pose_name == "IDLE" or pose_name == "BODY":
        pose["mouth"] = ch["mouth"]
    p = P(doc, ch, pose)
    p.pose = pose
    sx, sy = pose["sx"], pose["sy"]
    tf = f"translate({_fmt(p.cx)} {_fmt(p.cy)}) scale({_fmt(sx)} {_fmt(sy)}) translate({_fmt(-p.cx)} {_fmt(-p.cy)})"

    back, front = [], []
    for e in pose["extras"]:
        fn = globals()["extra_" + e]
        (back if e in EXTRAS_BACK else front).extend(fn(p))
    doc.extend(back)

    char = []
    if pose_name == "BODY" and ("back_prop_" + ch["name"]) in globals():
        char += globals()["back_prop_" + ch["name"]](p)
    for f in ch.get("back", []):
        char += FEATURES[f](p)
    # hands behind for "low" and "side" poses sit over the body edge, so draw after the body
    hp = hand_positions(p, pose["hands"])
    body = []
    body.append(ellipse(p.cx, p.cy, p.rx, p.ry, fill=p.fill))
    if ch.get("name") not in ("PELLA", "DAVO", "GORMO"):
        body.append(ellipse(p.cx + 8, p.cy + 46, p.rx * 0.56, p.ry * 0.38, fill=p.belly, opacity=0.55))
    body.append(path(f"M{_fmt(p.cx - p.rx * 0.8)} {_fmt(p.cy - p.ry * 0.25)} A{_fmt(p.rx * 0.86)} {_fmt(p.ry * 0.86)} 0 0 1 "
                     f"{_fmt(p.cx - p.rx * 0.2)} {_fmt(p.cy - p.ry * 0.82)}", fill="none", stroke="#ffffff",
                     stroke_width=7, stroke_linecap="round", opacity=0.45))
    char += body
    front_feats = []
    for f in ch.get("front", []):
        front_feats.append(f)
    # body-surface features (patterns) go before the outline
    surface = {"cosmos", "bug_spots", "glitch", "folds", "bomb_shine", "big_belly", "eye_patch", "freckles",
               "cheeks", "heart_mark", "clock_belly", "half_mask"}
    for f in front_feats:
        if f in surface:
            char += FEATURES[f](p)
    if pose.get("tint"):
        char.append(ellipse(p.cx, p.cy, p.rx, p.ry, fill=pose["tint"], opacity=0.22))
    char.append(ellipse(p.cx, p.cy, p.rx, p.ry, fill="none", stroke=INK, stroke_width=SW))

    face = []
    face += eyes(p, pose["eyes"])
    face += brows(p, pose["eyes"])
    face += mouth(p)
    char += face
    for f in front_feats:
        if f not in surface:
            char += FEATURES[f](p)
    prop = globals().get("prop_" + ch["name"]) if pose_name == "BODY" else None
    for i, (x, y) in enumerate(hp):
        if prop and i == 1:
            char.append(g(prop(p, x, y), transform=f"translate({_fmt(x)} {_fmt(y)}) scale(1.25) "
                                                     f"translate({_fmt(-x)} {_fmt(-y)})"))
        char += hand(doc, x, y, lighten(p.base, 0.1) if ch.get("hands") is None else None, ch.get("hands"))

    doc.add(g(char, transform=tf))
    doc.extend(front)
    return doc


def generate(w):
    for ch in CAST:
        name = ch["name"]
        w.write(f"Zorlins/{name}", zorlin_doc(ch, "IDLE"))
        for pose in ("JUMP", "FALL", "OUCH", "SPECIAL", "BODY"):
            w.write(f"Zorlins/{name}X/{pose}", zorlin_doc(ch, pose))
        # the set's own sprite is the full-body picture (profile screen, selection carousel)
        w.write(f"Zorlins/{name}X", zorlin_doc(ch, "BODY"))
        w.note(f"Zorlins/{name}", "1.5 x 1.5 u (body 0.94 u across)",
               f"{name.title() if name != 'DARK_G' else 'Dark Grandel'} at rest, facing right: {PROFILE_LINES[name]}; "
               "fighter sprite and portrait")
        w.note(f"Zorlins/{name}X", "1.5 x 1.5 u, same frame as the picture",
               "animation set: JUMP (stretched, arms up, puffs below), FALL (squashed, flailing, wide eyes), "
               "OUCH (squashed, >< eyes, dizzy stars, red flush), SPECIAL (glow aura, fierce eyes, shout), "
               "BODY (full-body pose raising its signature prop, with a hover glow, for the profile and selection screens; also "
               "written as the set's own sprite NAMEX.svg)")
