"""Arena creatures and the non-playable character slots."""

import math

from svglib import (Doc, circle, ellipse, rect, path, line, polygon, polyline, g, smooth_path,
                    star_pts, burst_pts, lighten, darken, _fmt)
from lettering import lettering
import zorlins
from zorlins import INK, SW, zorlin_doc


def eye(x, y, r, look=(-0.3, 0.1), iris="#2a1a3a"):
    px, py = x + look[0] * r, y + look[1] * r
    return [circle(x, y, r, fill="#ffffff", stroke=INK, stroke_width=4.5),
            circle(px, py, r * 0.55, fill=iris),
            circle(px - r * 0.2, py - r * 0.22, r * 0.2, fill="#ffffff")]


# ---------------------------------------------------------------- fly


def langaw(frame):
    """A fat green-bottle fly facing left; frame 0 wings up, 1 wings down."""
    d = Doc(200, 200, prefix=f"fly{frame}")
    body = d.radial(86, 92, 70, [(0, "#7dffb0"), (0.4, "#1f9e6a"), (1, "#0b3a2a")])
    wing = d.linear(0, 30, 0, 110, [(0, "#ffffff", 0.85), (1, "#bfe8ff", 0.45)])
    wa = -28 if frame == 0 else 0
    for dx, rot in ((18, wa - 12), (40, wa + 8)):
        d.add(ellipse(100 + dx, 70, 24, 48, fill=wing, stroke=INK, stroke_width=4,
                      transform=f"rotate({rot + 35} {100 + dx} {100})"))
    # legs
    for x in (78, 100, 122):
        d.add(polyline([(x, 128), (x - 8, 150), (x - 2, 162)], fill="none", stroke=INK, stroke_width=5,
                       stroke_linecap="round", stroke_linejoin="round"))
    # abdomen and head
    d.add(ellipse(118, 112, 46, 36, fill=body, stroke=INK, stroke_width=SW))
    for i in range(3):
        d.add(path(f"M{120 + i * 14} 80 q8 32 0 64", fill="none", stroke="#0b3a2a", stroke_width=3, opacity=0.6))
    d.add(circle(66, 104, 36, fill=body, stroke=INK, stroke_width=SW))
    # compound eyes
    for (x, y) in ((50, 88), (78, 84)):
        d.add(circle(x, y, 19, fill="#e8323c", stroke=INK, stroke_width=4.5))
        for (ox, oy) in ((-6, -5), (4, -7), (-2, 4), (8, 3), (-9, 6)):
            d.add(circle(x + ox, y + oy, 2.4, fill="#ff9aa0", opacity=0.9))
        d.add(circle(x - 6, y - 8, 5, fill="#ffffff", opacity=0.9))
    # snout and grin
    d.add(path("M44 124 q12 10 26 2", fill="none", stroke=INK, stroke_width=4.5, stroke_linecap="round"))
    d.add(polygon([(52, 126), (56, 134), (60, 127)], fill="#ffffff", stroke=INK, stroke_width=2))
    d.add(path("M60 70 q-6 -20 -20 -24", fill="none", stroke=INK, stroke_width=4, stroke_linecap="round"))
    d.add(path("M76 68 q2 -22 14 -28", fill="none", stroke=INK, stroke_width=4, stroke_linecap="round"))
    d.add(ellipse(104, 98, 14, 7, fill="#ffffff", opacity=0.4))
    return d


# ---------------------------------------------------------------- jellyfish


def jellyfish(frame):
    """Translucent bell with a sleepy face; frame 0 open, 1 contracted."""
    d = Doc(240, 260, prefix=f"jelly{frame}")
    squeeze = 1.0 if frame == 0 else 0.9
    stretch = 1.0 if frame == 0 else 1.08
    bell = d.radial(104, 70, 120, [(0, "#ffe0fb"), (0.5, "#ff8fe0"), (1, "#b03ac8")])
    glow = d.radial(120, 110, 120, [(0, "#ff9af0", 0.35), (1, "#ff9af0", 0)])
    d.add(circle(120, 110, 120, fill=glow))
    # tentacles
    for i, x in enumerate((70, 95, 120, 145, 170)):
        sway = (8 if (i + frame) % 2 else -8)
        pts = [(x, 118), (x + sway, 150 * stretch), (x - sway, 185 * stretch), (x + sway * 0.6, 225 * stretch)]
        d.add(path(smooth_path(pts, closed=False), fill="none", stroke="#c84fd8", stroke_width=9, stroke_linecap="round",
                   opacity=0.8))
        d.add(path(smooth_path(pts, closed=False), fill="none", stroke="#ffc4f4", stroke_width=3.5,
                   stroke_linecap="round"))
    # frilly oral arms
    for x in (100, 140):
        d.add(path(smooth_path([(x, 120), (x + 10, 150), (x - 8, 172), (x + 6, 196)], closed=False), fill="none",
                   stroke="#ff6fd0", stroke_width=14, stroke_linecap="round", opacity=0.75))
    w = 96 * squeeze
    top = 22 + (0 if frame == 0 else 10)
    bd = (f"M{_fmt(120 - w)} 122 C{_fmt(120 - w)} {_fmt(top + 10)} {_fmt(120 - w * 0.5)} {top} 120 {top} "
          f"C{_fmt(120 + w * 0.5)} {top} {_fmt(120 + w)} {_fmt(top + 10)} {_fmt(120 + w)} 122 "
          f"Q{_fmt(120 + w * 0.75)} 112 {_fmt(120 + w * 0.5)} 124 Q{_fmt(120 + w * 0.25)} 112 120 124 "
          f"Q{_fmt(120 - w * 0.25)} 112 {_fmt(120 - w * 0.5)} 124 Q{_fmt(120 - w * 0.75)} 112 {_fmt(120 - w)} 122 Z")
    d.add(path(bd, fill=bell, stroke=INK, stroke_width=SW, stroke_linejoin="round", fill_opacity=0.92))
    d.add(path(f"M{_fmt(120 - w * 0.7)} 70 Q{_fmt(120 - w * 0.55)} 40 {_fmt(120 - w * 0.15)} {top + 12}", fill="none",
               stroke="#ffffff", stroke_width=8, stroke_linecap="round", opacity=0.6))
    for (x, y) in ((92, 60), (150, 52), (168, 90)):
        d.add(circle(x, y, 6, fill="#ffffff", opacity=0.5))
    # face
    d.add(path("M92 86 q10 -10 20 0", fill="none", stroke=INK, stroke_width=5, stroke_linecap="round"))
    d.add(path("M130 86 q10 -10 20 0", fill="none", stroke=INK, stroke_width=5, stroke_linecap="round"))
    d.add(path("M112 100 q9 8 18 0", fill="none", stroke=INK, stroke_width=4.5, stroke_linecap="round"))
    d.add(ellipse(88, 100, 9, 5, fill="#ff4fa0", opacity=0.5))
    d.add(ellipse(154, 100, 9, 5, fill="#ff4fa0", opacity=0.5))
    # a zap crackle on its crown shows it stings
    d.add(polyline([(180, 40), (192, 30), (188, 44), (204, 36)], fill="none", stroke="#fff46a", stroke_width=4,
                   stroke_linecap="round", stroke_linejoin="round"))
    return d


# ---------------------------------------------------------------- tardigood


def tardigood(frame=0):
    """A plump water bear, eight stubby legs, facing left."""
    d = Doc(260, 200, prefix=f"tardi{frame}")
    body = d.radial(110, 70, 150, [(0, "#fff2e6"), (0.5, "#f2c6a6"), (1, "#b57a5e")])
    leg_off = 0 if frame == 0 else 6
    for i, x in enumerate((60, 105, 150, 195)):
        o = leg_off if i % 2 else -leg_off
        d.add(ellipse(x + o, 150, 17, 22, fill="#e8b492", stroke=INK, stroke_width=5))
        for c in (-7, 0, 7):
            d.add(line(x + o + c, 168, x + o + c * 1.3, 176, stroke=INK, stroke_width=3, stroke_linecap="round"))
    d.add(path(smooth_path([(30, 110), (40, 62), (90, 40), (160, 40), (222, 60), (238, 110), (214, 150),
                            (130, 160), (46, 150)]), fill=body, stroke=INK, stroke_width=SW, stroke_linejoin="round"))
    for x in (92, 132, 172, 208):
        d.add(path(f"M{x} 46 q-10 50 0 104", fill="none", stroke="#c98e6e", stroke_width=4, opacity=0.7))
    d.add(path("M60 62 q40 -26 100 -22", fill="none", stroke="#ffffff", stroke_width=7, stroke_linecap="round",
               opacity=0.6))
    # face (left)
    d.add(circle(56, 92, 8, fill=INK))
    d.add(circle(54, 89, 2.6, fill="#ffffff"))
    d.add(circle(84, 88, 8, fill=INK))
    d.add(circle(82, 85, 2.6, fill="#ffffff"))
    d.add(ellipse(50, 116, 12, 9, fill="#e88a7a", stroke=INK, stroke_width=4))
    d.add(circle(50, 116, 4, fill="#7a2a2a"))
    d.add(ellipse(88, 108, 9, 5, fill="#ff7a8a", opacity=0.5))
    return d


# ---------------------------------------------------------------- kat


def kat(frame):
    """TEEL's burning cat: a grinning fire cat wrapped in flames; three flicker frames."""
    d = Doc(300, 300, prefix=f"kat{frame}")
    heat = d.radial(150, 160, 150, [(0, "#ffd24a", 0.6), (0.6, "#ff6a1a", 0.3), (1, "#ff3a1a", 0)])
    d.add(circle(150, 160, 150, fill=heat))
    # flame crown
    n = 9
    for i in range(n):
        a = math.radians(-90 + (i - (n - 1) / 2) * 32)
        h = 60 + ((i * 7 + frame * 13) % 5) * 10
        bx, by = 150 + math.cos(a) * 86, 170 + math.sin(a) * 86
        tx, ty = 150 + math.cos(a) * (86 + h), 170 + math.sin(a) * (86 + h) - 14
        w = 22
        fd = (f"M{_fmt(bx - w)} {_fmt(by + 10)} Q{_fmt(bx - w * 0.6)} {_fmt(by - 40)} {_fmt(tx)} {_fmt(ty)} "
              f"Q{_fmt(bx + w * 0.6)} {_fmt(by - 40)} {_fmt(bx + w)} {_fmt(by + 10)} Z")
        d.add(path(fd, fill="#ff6a1a", stroke="#c8321a", stroke_width=3))
        d.add(path(fd, fill="#ffd24a", transform=f"translate({_fmt((150 - bx) * 0.2)} 14) "
                                                   f"scale(1)", opacity=0.8))
    cat = d.radial(130, 140, 120, [(0, "#ffe7a0"), (0.5, "#ff9a2a"), (1, "#d8461a")])
    # ears
    for side in (-1, 1):
        x = 150 + side * 50
        d.add(polygon([(x - side * 26, 120), (x + side * 10, 54), (x + side * 30, 126)], fill=cat, stroke=INK,
                      stroke_width=SW, stroke_linejoin="round"))
        d.add(polygon([(x - side * 10, 118), (x + side * 8, 78), (x + side * 20, 120)], fill="#ff5b3a"))
    # tail of fire
    d.add(path(smooth_path([(222, 210), (262, 190), (270, 140), (252, 110), (248, 150), (232, 184)]),
               fill="#ff6a1a", stroke=INK, stroke_width=5, stroke_linejoin="round"))
    d.add(circle(150, 170, 82, fill=cat, stroke=INK, stroke_width=SW))
    # face
    for x in (122, 178):
        d.add(ellipse(x, 160, 14, 18, fill="#fff6c0", stroke=INK, stroke_width=4.5))
        d.add(ellipse(x + 2, 162, 4, 12, fill=INK))
    d.add(polygon([(142, 186), (158, 186), (150, 196)], fill="#ff5b7a", stroke=INK, stroke_width=3.5,
                  stroke_linejoin="round"))
    d.add(path("M130 200 q10 12 20 0 q10 12 20 0", fill="none", stroke=INK, stroke_width=5, stroke_linecap="round"))
    for side in (-1, 1):
        for dy in (-6, 6):
            d.add(line(150 + side * 38, 192 + dy, 150 + side * 76, 186 + dy * 2, stroke=INK, stroke_width=3,
                       stroke_linecap="round"))
    for (x, y, s) in ((60, 60, 10), (246, 72, 8), (40, 220, 7)):
        d.add(polygon(star_pts(x, y, s, s * 0.4, 4), fill="#fff2a0"))
    return d


# ---------------------------------------------------------------- slots


def silhouette(d, fill, outline="#3a3450", dashed=False):
    cx, cy, r = 150, 172, 94
    d.add(circle(cx, cy, r, fill=fill, stroke=outline, stroke_width=7,
                 stroke_dasharray="18 12" if dashed else None))
    # two ear nubs so it reads as "a Zorlin", not a ball
    for side in (-1, 1):
        d.add(circle(cx + side * (r + 4), cy + 28, 17, fill=fill, stroke=outline, stroke_width=6,
                     stroke_dasharray="10 8" if dashed else None))


def padding1():
    """A sold-out shop slot: an empty dashed outline with a red ribbon."""
    d = Doc(300, 300, prefix="sold")
    back = d.radial(150, 150, 150, [(0, "#4a4466"), (1, "#26213a")])
    d.add(rect(6, 6, 288, 288, rx=36, fill=back))
    silhouette(d, "#3a3454", outline="#6a6390", dashed=True)
    d.add(circle(124, 150, 14, fill="#5a5480"))
    d.add(circle(180, 150, 14, fill="#5a5480"))
    ribbon = d.linear(0, 120, 0, 190, [(0, "#ff5a6a"), (1, "#c8203a")])
    d.add(polygon([(-10, 214), (310, 96), (310, 160), (-10, 278)], fill=ribbon, stroke=INK, stroke_width=6,
                  transform="rotate(0)"))
    d.add(g(lettering("SOLD OUT", 0, 0, 38, "#ffffff", weight=0.2, outline_w=0.1, center=True),
            transform="translate(150 172) rotate(-20) translate(0 -19)"))
    return d


def placeholder():
    """An empty slot: a shadowy Zorlin with a question mark."""
    d = Doc(300, 300, prefix="ph")
    silhouette(d, "#4a4466", outline="#2a2440")
    d.add(path("M110 100 A60 40 0 0 1 170 84", fill="none", stroke="#6a638c", stroke_width=8, stroke_linecap="round"))
    d.extend(lettering("?", 150 - 22, 118, 100, "#d8d2ff", weight=0.22, outline_w=0.08, outline="#2a2440"))
    return d


def clone_ch():
    return dict(name="WINGLECLONE", base="#d9d3f5", accent="#ffffff", glow="#ffffff", iris="#8a80c0",
                back=[], front=["cheeks"], mouth="smile", brows=None)


def clone_doc(pose):
    """SEVRIN's copy before it takes the opponent's look: a pale, see-through Zorlin."""
    d = zorlin_doc(clone_ch(), pose)
    inner = "".join(d.body)
    d.body = [g(inner, opacity=0.78)]
    return d


def generate(w):
    for f in (0, 1):
        w.write(f"Zorlins/LANGAW/{f}", langaw(f))
        w.write(f"Zorlins/JELLYFISH/{f}", jellyfish(f))
        w.write(f"Zorlins/TARDIGOOD/{f}", tardigood(f))
    w.write("Zorlins/LANGAW", langaw(0))
    w.write("Zorlins/JELLYFISH", jellyfish(0))
    w.write("Zorlins/TARDIGOOD", tardigood(0))
    for f in (0, 1, 2):
        w.write(f"Zorlins/KAT/{f}", kat(f))
    w.write("Zorlins/KAT", kat(0))
    w.write("Zorlins/WingleClone", clone_doc("IDLE"))
    for pose in ("JUMP", "FALL", "OUCH", "SPECIAL", "BODY"):
        w.write(f"Zorlins/WingleCloneX/{pose}", clone_doc(pose))
    w.write("Zorlins/WingleCloneX", clone_doc("BODY"))
    w.write("Zorlins/PADDING1", padding1())
    ph = placeholder()
    w.write("Zorlins/PLACEHOLDER", ph)
    for pose in ("JUMP", "FALL", "OUCH", "SPECIAL", "BODY"):
        w.write(f"Zorlins/PLACEHOLDERX/{pose}", ph)
    w.write("Zorlins/PLACEHOLDERX", ph)

    w.note("Zorlins/LANGAW", "0.7 x 0.7 u",
           "fly: fat green-bottle body, red compound eyes, glassy wings, faces left (mirrored when hopping "
           "right); frames 0/1 flap the wings, swap every 0.05 s")
    w.note("Zorlins/JELLYFISH", "1.1 x 1.2 u",
           "pink see-through jellyfish with a sleepy face and stinging crackle; frames 0/1 pulse the bell "
           "(open, contracted), about 0.4 s per beat")
    w.note("Zorlins/TARDIGOOD", "1.3 x 1.0 u",
           "chubby peach water bear with eight stubby legs, faces left; frames 0/1 paddle the legs, 0.25 s each")
    w.note("Zorlins/KAT", "1.5 x 1.5 u",
           "TEEL's burning cat: grinning orange cat in a ring of flames, centred on its owner; frames 0-2 "
           "flicker the flames at 12 fps; the trigger circle is the cat's head (0.8 u)")
    w.note("Zorlins/WingleClone", "1.5 x 1.5 u",
           "SEVRIN's copy: a pale see-through Zorlin")
    w.note("Zorlins/WingleCloneX", "1.5 x 1.5 u", "the clone's own set (JUMP, FALL, OUCH, SPECIAL, BODY) in the "
           "same pale look; the skill swaps in the opponent's set")
    w.note("Zorlins/PLACEHOLDERX", "1.5 x 1.5 u", "the placeholder as a set: all five poses are the shadow Zorlin")
    w.note("Zorlins/PADDING1", "shop card, 300 x 300",
           "sold-out slot: dashed empty silhouette on a dark card with a red SOLD OUT ribbon")
    w.note("Zorlins/PLACEHOLDER", "1.5 x 1.5 u",
           "picture for every non-character member (T109..T405, ENDTIER1-3, END, PADDING2-3): a shadow "
           "Zorlin with a question mark")
