"""The guided tutorial's nine page pictures (640 x 360 canvas px, shown at 560 x 315).

Each shows the control or rule its page teaches with the game's own art: the fighters, the seat
buttons, the chainsaw and the pick-ups are the very pictures the match draws, placed on a small
card. Where a page teaches an on-screen button, the card also shows its key and game-pad button.
"""

import math

from svglib import (Doc, circle, ellipse, rect, path, line, polygon, polyline, g, burst_pts, star_pts,
                    lighten, darken, _fmt)
from lettering import GLYPHS, lettering, text_width
from zorlins import INK, BY_NAME, zorlin_doc
import effects
import ui

W, H = 640, 360

# The few glyphs these cards need beyond the shared alphabet (left alone if it gains them).
for _ch, _glyph in {
    "B": (0.62, [("l", [(0.06, 0.05), (0.06, 0.95)]),
                 ("c", [(0.06, 0.05), (0.34, 0.05), (0.52, 0.14), (0.52, 0.3), (0.36, 0.47), (0.06, 0.48)]),
                 ("c", [(0.06, 0.48), (0.4, 0.49), (0.6, 0.62), (0.6, 0.78), (0.42, 0.94), (0.06, 0.95)])]),
    "G": (0.7, [("c", [(0.62, 0.2), (0.4, 0.05), (0.12, 0.2), (0.05, 0.5), (0.12, 0.8), (0.38, 0.95), (0.62, 0.84)]),
                ("l", [(0.64, 0.86), (0.64, 0.58), (0.42, 0.58)])]),
    "4": (0.62, [("l", [(0.46, 0.95), (0.46, 0.05), (0.05, 0.66), (0.6, 0.66)])]),
    "2": (0.6, [("c", [(0.08, 0.26), (0.26, 0.06), (0.5, 0.1), (0.54, 0.3), (0.4, 0.52)]),
                ("l", [(0.4, 0.52), (0.06, 0.95), (0.56, 0.95)])]),
    "%": (0.7, [("o", 0.17, 0.22, 0.11, 0.14), ("o", 0.53, 0.78, 0.11, 0.14), ("l", [(0.6, 0.06), (0.1, 0.94)])]),
    "+": (0.62, [("l", [(0.31, 0.2), (0.31, 0.8)]), ("l", [(0.04, 0.5), (0.58, 0.5)])]),
}.items():
    GLYPHS.setdefault(_ch, _glyph)

SKY = ("#e4f4ff", "#cfd3ff")
GOLD = "#ffd24a"
SEAT1 = "#3aa8ff"


# ---------------------------------------------------------------- composition


def embed(d, sub, x, y, s=1.0, rotate=0.0, opacity=None):
    """Draws another picture's document into `d`: its top-left corner at (x, y), scaled by s and
    turned by `rotate` degrees about its centre. Gradients shared by two copies are defined once."""
    for item in sub.defs:
        if item not in d.defs:
            d.defs.append(item)
    cx, cy = sub.w / 2, sub.h / 2
    tf = f"translate({_fmt(x)} {_fmt(y)}) scale({_fmt(s)})"
    if rotate:
        tf += f" rotate({_fmt(rotate)} {_fmt(cx)} {_fmt(cy)})"
    return g(sub.body, transform=tf, opacity=opacity)


def zorlin(d, name, pose, cx, cy, size, rotate=0.0, flip=False, opacity=None):
    """A fighter whose body (not its frame) is centred at (cx, cy) and `size` px across."""
    doc = zorlin_doc(BY_NAME[name], pose)
    s = size / 188.0  # the body is 188 px across in its 300 px frame
    x, y = cx - 150 * s, cy - 172 * s
    item = embed(d, doc, x, y, s, rotate, opacity)
    if flip:
        item = g(item, transform=f"translate({_fmt(2 * cx)} 0) scale(-1 1)")
    return item


def card(d, top=SKY[0], bottom=SKY[1]):
    d.add(rect(6, 10, W - 12, H - 14, rx=34, fill="#000000", opacity=0.18))
    d.add(rect(4, 4, W - 8, H - 12, rx=34, fill=d.linear(0, 4, 0, H - 8, [(0, top), (1, bottom)]), stroke=INK,
               stroke_width=6))
    for k in range(9):
        x = 40 + k * 72
        d.add(circle(x, 330 - (k % 2) * 10, 26, fill="#ffffff", opacity=0.35))


def seat_button(d, direction, x, y, size, pressed=False):
    return embed(d, ui.arrow_button(direction, pressed), x, y, size / 220.0)


def key_cap(label, x, y, w=64, h=60, pressed=False, lit=False):
    """A keyboard key with its letter; pressed keys sit lower and darker."""
    dy = 6 if pressed else 0
    face = GOLD if lit else "#f4f2ff"
    items = [rect(x, y + 8, w, h, rx=12, fill="#6a6490", stroke=INK, stroke_width=4),
             rect(x, y + dy, w, h - 2, rx=12, fill=face, stroke=INK, stroke_width=4)]
    lh = 26 if len(label) == 1 else 20
    items += lettering(label, x + w / 2, y + dy + (h - 2 - lh) / 2, lh, INK, outline=INK, weight=0.16,
                       outline_w=0.0, center=True)
    return g(items)


def dpad(cx, cy, s=54, lit=None):
    """A game pad's cross; `lit` ('left', 'right') glows the side being pressed."""
    a = s / 2
    b = s / 6
    cross = (f"M{_fmt(cx - b)} {_fmt(cy - a)} H{_fmt(cx + b)} V{_fmt(cy - b)} H{_fmt(cx + a)} V{_fmt(cy + b)} "
             f"H{_fmt(cx + b)} V{_fmt(cy + a)} H{_fmt(cx - b)} V{_fmt(cy + b)} H{_fmt(cx - a)} V{_fmt(cy - b)} "
             f"H{_fmt(cx - b)} Z")
    items = [circle(cx, cy, a + 10, fill="#3a3460", stroke=INK, stroke_width=4),
             path(cross, fill="#5a5480", stroke=INK, stroke_width=3.5, stroke_linejoin="round")]
    for side, sx in (("left", -1), ("right", 1)):
        tip = cx + sx * (a - 4)
        col = GOLD if lit == side else "#c8c4e8"
        items.append(polygon([(tip, cy), (tip - sx * b * 1.4, cy - b * 0.9), (tip - sx * b * 1.4, cy + b * 0.9)],
                             fill=col, stroke=INK, stroke_width=2))
    for sy in (-1, 1):
        tip = cy + sy * (a - 4)
        items.append(polygon([(cx, tip), (cx - b * 0.9, tip - sy * b * 1.4), (cx + b * 0.9, tip - sy * b * 1.4)],
                             fill="#c8c4e8", stroke=INK, stroke_width=2))
    return g(items)


def shoulder(label, x, y, w=112, h=52, lit=True):
    """A game pad's shoulder button."""
    items = [path(f"M{x} {y + h} L{x} {y + 18} Q{x} {y} {x + 24} {y} L{x + w - 24} {y} Q{x + w} {y} {x + w} {y + 18} "
                  f"L{x + w} {y + h} Z", fill=GOLD if lit else "#5a5480", stroke=INK, stroke_width=4,
                  stroke_linejoin="round"),
             rect(x + 12, y + 6, w - 24, 8, rx=4, fill="#ffffff", opacity=0.45)]
    items += lettering(label, x + w / 2, y + 14, 26, INK, outline=INK, weight=0.16, outline_w=0.0, center=True)
    return g(items)


def finger(x, y, s=1.0, rot=-20):
    """A fingertip pressing at (x, y), the hand coming from below right."""
    items = [path("M-14 0 Q-14 -16 0 -16 Q14 -16 14 0 L16 70 Q4 84 -16 72 Z", fill="#ffd8b8", stroke=INK,
                  stroke_width=4, stroke_linejoin="round"),
             path("M-7 -6 Q0 -11 7 -6 L6 6 Q0 9 -6 6 Z", fill="#fff2e8", stroke=INK, stroke_width=2.5),
             path("M-10 40 Q2 46 14 40", fill="none", stroke=INK, stroke_width=2.5, stroke_linecap="round",
                  opacity=0.6)]
    return g(items, transform=f"translate({_fmt(x)} {_fmt(y)}) rotate({_fmt(rot)}) scale({_fmt(s)})")


def rings(x, y, n, r0=18, step=12, col="#ffffff"):
    return g([circle(x, y, r0 + k * step, fill="none", stroke=col, stroke_width=5 - k, opacity=0.9 - k * 0.22)
              for k in range(n)])


def word(txt, x, y, h, fill="#ffffff", center=True):
    return g(lettering(txt, x, y, h, fill, weight=0.2, outline_w=0.1, center=center, shadow="#23173a"))


def dotted_arc(pts):
    (x0, y0), (qx, qy), (x1, y1) = pts
    d = f"M{_fmt(x0)} {_fmt(y0)} Q{_fmt(qx)} {_fmt(qy)} {_fmt(x1)} {_fmt(y1)}"
    return path(d, fill="none", stroke="#ffffff", stroke_width=8, stroke_linecap="round", stroke_dasharray="2 18")


def arrow_head(x, y, ang, s=18, col="#ffffff"):
    a = math.radians(ang)
    pts = [(x + math.cos(a) * s, y + math.sin(a) * s),
           (x + math.cos(a + 2.5) * s, y + math.sin(a + 2.5) * s),
           (x + math.cos(a - 2.5) * s, y + math.sin(a - 2.5) * s)]
    return polygon(pts, fill=col, stroke=INK, stroke_width=3, stroke_linejoin="round")


def speed_streaks(x0, x1, ys, col="#ffffff"):
    return g([line(x0 + (k % 2) * 24, y, x1 - (k % 3) * 20, y, stroke=col, stroke_width=6, stroke_linecap="round",
                   opacity=0.85) for k, y in enumerate(ys)])


def portrait(d, cx, cy, r, ready=False):
    """The seat's portrait as the match shows it: the sunburst disc, the face and its ring."""
    items = [embed(d, ui.portrait_back("1"), cx - r, cy - r, r / 100.0),
             zorlin(d, "ZEPH", "IDLE", cx, cy + r * 0.12, r * 1.25)]
    items.append(embed(d, ui.portrait_frame("1"), cx - r * 1.2, cy - r * 1.2, r * 2.4 / 240.0))
    if ready:
        # the ready ring: gold over the seat's own, with its sparkles
        items.append(circle(cx, cy, r * 1.03, fill="none", stroke=INK, stroke_width=r * 0.2))
        items.append(circle(cx, cy, r * 1.03, fill="none", stroke=GOLD, stroke_width=r * 0.13))
        for k in range(8):
            a = math.radians(k * 45 + 22)
            items.append(polygon(star_pts(cx + math.cos(a) * r * 1.03, cy + math.sin(a) * r * 1.03, r * 0.13,
                                          r * 0.04, 4), fill="#ffffff"))
    return g(items)


def gauge(d, x, y, txt, ready=False, w=170):
    """The gauge read-out beside the portrait: a pill with the lightning badge and its value."""
    col = GOLD if ready else "#6a4ad8"
    items = []
    if ready:
        items.append(rect(x - 10, y - 10, w + 20, 66, rx=33, fill=d.radial(x + w / 2, y + 23, w * 0.6,
                                                                           [(0, "#ffe14a", 0.7), (1, "#ffe14a", 0)])))
    items += [rect(x, y, w, 46, rx=23, fill="#241f40", stroke=INK, stroke_width=4),
              rect(x + 2, y + 2, w - 4, 42, rx=21, fill="none", stroke=col, stroke_width=3),
              circle(x + 24, y + 23, 17, fill=col, stroke=INK, stroke_width=3.5),
              polygon([(x + 27, y + 9), (x + 15, y + 26), (x + 23, y + 26), (x + 20, y + 38), (x + 33, y + 20),
                       (x + 25, y + 20), (x + 28, y + 9)], fill="#ffffff", stroke=INK, stroke_width=2)]
    items += lettering(txt, x + 48 + (w - 48) / 2, y + 11, 24, "#fff2a0" if not ready else GOLD, weight=0.17,
                       outline_w=0.06, center=True)
    return g(items)


def callout(x0, y0, x1, y1):
    """A curved pointer from a caption towards what it names."""
    mx, my = (x0 + x1) / 2 + 30, (y0 + y1) / 2 + 30
    ang = math.degrees(math.atan2(y1 - my, x1 - mx))
    return g([path(f"M{_fmt(x0)} {_fmt(y0)} Q{_fmt(mx)} {_fmt(my)} {_fmt(x1)} {_fmt(y1)}", fill="none", stroke=INK,
                   stroke_width=9, stroke_linecap="round"),
              path(f"M{_fmt(x0)} {_fmt(y0)} Q{_fmt(mx)} {_fmt(my)} {_fmt(x1)} {_fmt(y1)}", fill="none", stroke=GOLD,
                   stroke_width=5, stroke_linecap="round"),
              arrow_head(x1, y1, ang, 16, GOLD)])


# ---------------------------------------------------------------- the nine cards


def buttons():
    """0: the match screen in small: the seat's two buttons at the bottom edges, with their keys and
    the pad's cross, and the portrait with its gauge at the top."""
    d = Doc(W, H, prefix="tut0")
    card(d)
    d.add(portrait(d, 70, 66, 44))
    d.add(gauge(d, 128, 44, "42%"))
    d.add(callout(360, 62, 306, 66))
    d.add(word("GAUGE", 372, 44, 34, GOLD, center=False))
    d.add(zorlin(d, "ZEPH", "IDLE", 320, 196, 112))
    for sx in (-1, 1):
        d.add(arrow_head(320 + sx * 86, 196, 0 if sx > 0 else 180, 20))
    d.add(seat_button(d, "left", 22, 208, 126))
    d.add(seat_button(d, "right", 492, 208, 126))
    d.add(key_cap("A", 160, 262))
    d.add(key_cap("D", 416, 262))
    d.add(dpad(320, 300, 50, lit="right"))
    return d


def hop():
    """1: a tap hops once towards that side: a short arc up and over, the button tapped once."""
    d = Doc(W, H, prefix="tut1")
    card(d)
    d.add(zorlin(d, "ZEPH", "IDLE", 250, 240, 92, opacity=0.35))
    d.add(dotted_arc([(262, 190), (330, 60), (420, 120)]))
    d.add(arrow_head(424, 124, 40, 20))
    d.add(zorlin(d, "ZEPH", "JUMP", 470, 150, 100, rotate=28))
    d.add(seat_button(d, "right", 26, 200, 130))
    d.add(rings(91, 262, 2, r0=72, step=13))
    d.add(finger(122, 294, 1.0))
    d.add(word("TAP", 90, 40, 48, "#ffffff"))
    d.add(key_cap("D", 520, 262, lit=True))
    d.add(dpad(440, 296, 46, lit="right"))
    return d


def dash():
    """2: holding the button dashes: the fighter streaks away fast, the button held down."""
    d = Doc(W, H, prefix="tut2")
    card(d)
    trail = d.linear(150, 0, 440, 0, [(0, SEAT1, 0), (1, SEAT1, 0.8)])
    d.add(path("M150 250 Q300 200 430 110 L452 150 Q320 232 150 262 Z", fill=trail))
    d.add(speed_streaks(180, 330, [130, 168, 206]))
    d.add(zorlin(d, "ZEPH", "JUMP", 470, 118, 108, rotate=42))
    d.add(seat_button(d, "right", 26, 206, 130, pressed=True))
    d.add(rings(91, 268, 3, r0=72, step=11, col=GOLD))
    d.add(finger(122, 298, 1.0))
    d.add(word("HOLD", 100, 40, 48, "#ffffff"))
    d.add(key_cap("D", 520, 262, pressed=True, lit=True))
    d.add(dpad(440, 296, 46, lit="right"))
    return d


def chainsaw_hit():
    """3: the flying chainsaws hurt and, at zero health, kill: a fighter knocked into a saw."""
    d = Doc(W, H, prefix="tut3")
    card(d, "#ffe8e0", "#f0c8d8")
    d.add(embed(d, effects.chainsaw(0, False), 430, 20, 1.15, rotate=-18))
    d.add(polygon(burst_pts(430, 170, 70, 34, 12, rot=8, jitter=[1, 0.8, 1.1, 0.9]), fill="#fff2a0", stroke=INK,
                  stroke_width=5, stroke_linejoin="round"))
    d.add(speed_streaks(70, 200, [150, 190, 230], "#ffffff"))
    d.add(zorlin(d, "ZEPH", "OUCH", 300, 180, 130, rotate=-12))
    # the health bar dropping: the green fill gone, a red chunk left
    d.add(rect(210, 40, 200, 30, rx=15, fill="#2a2440", stroke=INK, stroke_width=4))
    d.add(rect(218, 47, 34, 16, rx=8, fill="#9dff7a"))
    d.add(rect(252, 47, 70, 16, rx=8, fill="#e8323a"))
    d.add(word("OUCH!", 120, 270, 46, "#ff5a6a", center=False))
    return d


def smash():
    """4: a hard hit is a smash: the player slams into the opponent, towards a chainsaw."""
    d = Doc(W, H, prefix="tut4")
    card(d, "#fff4d8", "#ffd8b0")
    d.add(embed(d, effects.chainsaw(1, True), 548, 70, 0.9, rotate=12))
    d.add(speed_streaks(40, 200, [130, 170, 210, 250]))
    d.add(zorlin(d, "DROSS", "OUCH", 420, 200, 128, rotate=18, flip=True))
    d.add(polygon(burst_pts(320, 180, 96, 52, 14, rot=0, jitter=[1, 0.78, 1.12, 0.9]), fill="#ffd24a", stroke=INK,
                  stroke_width=6, stroke_linejoin="round"))
    d.add(polygon(burst_pts(320, 180, 62, 36, 14, rot=12), fill="#fff6c0"))
    d.add(zorlin(d, "ZEPH", "JUMP", 230, 180, 130, rotate=60))
    d.add(word("SMASH!", 320, 28, 58, "#ffb03a"))
    return d


def aura():
    """5: a full gauge: the golden crackling ring around the fighter and the gauge reading ready."""
    d = Doc(W, H, prefix="tut5")
    card(d, "#2a2a5a", "#4a3a7a")
    d.add(circle(320, 200, 130, fill=d.radial(320, 200, 130, [(0, "#ffe14a", 0), (0.55, "#ffe14a", 0.15),
                                                               (0.78, "#ffe14a", 0.75), (1, "#ff9a2a", 0)])))
    for k in range(8):
        a = math.radians(k * 45 + 10)
        pts = [(320 + math.cos(a + j * 0.12) * (92 + j * 11), 200 + math.sin(a + j * 0.12) * (92 + j * 11))
               for j in range(4)]
        d.add(polyline(pts, fill="none", stroke="#fff6c0", stroke_width=5, stroke_linejoin="round",
                       stroke_linecap="round"))
    d.add(zorlin(d, "ZEPH", "SPECIAL", 320, 206, 150))
    d.add(gauge(d, 220, 30, "READY!", ready=True, w=200))
    for (x, y, s) in ((110, 110, 16), (530, 120, 20), (140, 290, 14), (520, 290, 16)):
        d.add(polygon(star_pts(x, y, s, s * 0.4, 4), fill="#fff6c0"))
    return d


def special():
    """6: firing the special: tapping the glowing portrait, or its key and pad button."""
    d = Doc(W, H, prefix="tut6")
    card(d)
    d.add(circle(190, 178, 130, fill=d.radial(190, 178, 130, [(0, "#ffe14a", 0.6), (1, "#ffe14a", 0)])))
    d.add(portrait(d, 190, 178, 96, ready=True))
    d.add(rings(190, 178, 2, r0=124, step=14))
    d.add(finger(262, 252, 1.35))
    d.add(key_cap("SPACE", 400, 70, w=196, h=62, lit=True))
    d.add(word("OR", 498, 160, 40, "#ffffff"))
    d.add(shoulder("LB", 442, 232))
    return d


def brake():
    """7: a press brakes: the dash stops dead with a splash, the fighter held upright."""
    d = Doc(W, H, prefix="tut7")
    card(d)
    d.add(speed_streaks(60, 220, [140, 180, 220]))
    d.add(polygon(burst_pts(330, 180, 120, 86, 16, rot=4), fill="#ffffff", opacity=0.8))
    d.add(circle(330, 180, 98, fill="none", stroke="#ffffff", stroke_width=6))
    d.add(zorlin(d, "ZEPH", "FALL", 330, 186, 130))
    d.add(word("STOP!", 540, 40, 44, "#ff5a6a"))
    d.add(key_cap("A", 500, 262, pressed=True))
    d.add(key_cap("D", 572, 262))
    return d


def pick_ups():
    """8: the pick-ups: the burger fills the gauge, the sundae heals."""
    d = Doc(W, H, prefix="tut8")
    card(d, "#fff0f8", "#e8e0ff")
    d.add(embed(d, effects.chomplet(), 80, 70, 1.9))
    d.add(embed(d, effects.hot_fudge(), 400, 40, 1.9))
    d.add(word("+", 150, 262, 44, GOLD))
    d.add(gauge(d, 178, 262, "42%", w=150))
    from zorlins import heart
    d.add(word("+", 454, 262, 44, "#ff6a8a"))
    d.add(heart(522, 284, 28, "#ff3a5a"))
    return d


CARDS = [
    ("UI/TutorialButtons", buttons,
     "the match screen in small: seat buttons at the bottom edges with keys A and D and the pad's cross, the "
     "portrait and its gauge at the top"),
    ("UI/TutorialHop", hop, "TAP: the right button tapped once, the fighter hopping up and over to the right; key D "
     "and the pad's right"),
    ("UI/TutorialDash", dash, "HOLD: the right button held down, the fighter streaking up and right with its blue "
     "trail; key D held"),
    ("UI/TutorialChainsaw", chainsaw_hit, "OUCH!: a fighter knocked into a spinning chainsaw, its health bar "
     "dropping to red"),
    ("UI/TutorialSmash", smash, "SMASH!: Zeph slamming into Dross with a comic burst, towards a chainsaw"),
    ("UI/TutorialAura", aura, "a full gauge: Zeph glowing in the golden crackling ring, the gauge reading READY!"),
    ("UI/TutorialSpecial", special, "the special: a finger tapping the glowing portrait, or the SPACE key or the "
     "pad's left shoulder LB"),
    ("UI/TutorialBrake", brake, "STOP!: a press brakes a dash dead with a white splash; key A pressed"),
    ("UI/TutorialPickUps", pick_ups, "the pick-ups: the burger fills the gauge, the sundae heals (plus a heart)"),
]


def generate(w):
    for i, (rel, fn, desc) in enumerate(CARDS):
        w.write(rel, fn())
        w.note(rel, "640 x 360 px, shown at 560 x 315", f"tutorial picture {i}: {desc}")
