"""UI skin (sizes in canvas pixels of the 1920 x 1080 reference) and fighter attachments."""

import math

from svglib import (Doc, circle, ellipse, rect, path, line, polygon, polyline, g, smooth_path,
                    star_pts, burst_pts, ring_path, lighten, darken, Rand, _fmt)
from lettering import lettering, text_width
from zorlins import INK, BY_NAME, zorlin_doc

SEAT = {"1": ("#3aa8ff", "#1d5fb8"), "2": ("#ff5a6a", "#b8203a")}


def arrow_button(direction, pressed, base="#ffd24a"):
    """Big round touch button with a chunky arrow; 220 x 220 with room for its drop shadow."""
    d = Doc(220, 220, prefix=f"btn{direction}{int(pressed)}")
    dy = 10 if pressed else 0
    top = lighten(base, 0.35) if not pressed else base
    bot = darken(base, 0.15) if not pressed else darken(base, 0.35)
    d.add(circle(110, 118, 96, fill=darken(base, 0.55)))  # the button's side
    face = d.linear(0, 14 + dy, 0, 200 + dy, [(0, top), (1, bot)])
    d.add(circle(110, 104 + dy, 96, fill=face, stroke=INK, stroke_width=8))
    if not pressed:
        d.add(path(f"M40 {84 + dy} A76 76 0 0 1 150 {30 + dy}", fill="none", stroke="#ffffff", stroke_width=10,
                   stroke_linecap="round", opacity=0.6))
    s = -1 if direction == "left" else 1
    cx, cy = 110 + s * 6, 104 + dy
    pts = [(cx + s * 46, cy), (cx - s * 10, cy - 48), (cx - s * 10, cy - 22), (cx - s * 46, cy - 22),
           (cx - s * 46, cy + 22), (cx - s * 10, cy + 22), (cx - s * 10, cy + 48)]
    d.add(polygon([(x, y + 5) for x, y in pts], fill=darken(base, 0.5), opacity=0.5))
    d.add(polygon(pts, fill="#ffffff", stroke=INK, stroke_width=8, stroke_linejoin="round"))
    return d


def menu_button(pressed=False, base="#3aa8ff", disabled=False):
    d = Doc(440, 130, prefix=f"mb{int(pressed)}{int(disabled)}")
    if disabled:
        base = "#8a88a0"
    dy = 8 if pressed else 0
    d.add(rect(8, 22, 424, 100, rx=40, fill=darken(base, 0.5)))
    face = d.linear(0, 10 + dy, 0, 112 + dy, [(0, lighten(base, 0.3 if not pressed else 0.1)), (1, darken(base, 0.2))])
    d.add(rect(8, 10 + dy, 424, 100, rx=40, fill=face, stroke=INK, stroke_width=7))
    if not pressed and not disabled:
        d.add(rect(36, 20 + dy, 368, 22, rx=11, fill="#ffffff", opacity=0.35))
    return d


def panel(dark=False):
    """A rounded card with a thick ink border and a header band; 9-slice at 60 px insets."""
    d = Doc(800, 560, prefix="pnl" + ("d" if dark else ""))
    bg = ("#fff7e6", "#ffe7c0") if not dark else ("#3a3460", "#241f40")
    hd = "#ff9a3a" if not dark else "#6a4ad8"
    d.add(rect(14, 24, 772, 522, rx=48, fill="#000000", opacity=0.25))
    d.add(rect(8, 8, 784, 530, rx=48, fill=d.linear(0, 8, 0, 538, [(0, bg[0]), (1, bg[1])]), stroke=INK,
               stroke_width=10))
    d.add(path("M12 110 L12 56 A44 44 0 0 1 56 12 L744 12 A44 44 0 0 1 788 56 L788 110 Z", fill=hd))
    d.add(line(10, 110, 790, 110, stroke=INK, stroke_width=8))
    d.add(rect(40, 26, 720, 18, rx=9, fill="#ffffff", opacity=0.35))
    for (x, y) in ((40, 500), (760, 500)):
        d.add(circle(x, y, 7, fill=hd, stroke=INK, stroke_width=3))
    return d


def portrait_frame(kind):
    """Ring the seat's portrait sits in (portrait 200 px, frame 240 px)."""
    d = Doc(240, 240, prefix="pf" + kind)
    if kind == "ready":
        d.add(circle(120, 120, 120, fill=d.radial(120, 120, 120, [(0, "#ffe14a", 0), (0.7, "#ffe14a", 0.7),
                                                                 (1, "#ffb03a", 0)])))
        ringc, inner = "#ffd24a", "#fff6c0"
    elif kind in SEAT:
        ringc, inner = SEAT[kind]
    else:
        ringc, inner = "#b8b0d8", "#6a6490"
    d.add(path(ring_path(120, 120, 112, 96), fill=ringc, stroke=INK, stroke_width=7, fill_rule="evenodd"))
    d.add(path("M34 80 A92 92 0 0 1 120 24", fill="none", stroke="#ffffff", stroke_width=6, stroke_linecap="round",
               opacity=0.6))
    d.add(circle(120, 120, 96, fill="none", stroke=inner if kind != "ready" else "#ffffff", stroke_width=3))
    if kind == "ready":
        for k in range(8):
            a = math.radians(k * 45 + 22)
            d.add(polygon(star_pts(120 + math.cos(a) * 104, 120 + math.sin(a) * 104, 14, 4, 4), fill="#ffffff"))
    return d


def portrait_back(kind):
    d = Doc(200, 200, prefix="pb" + kind)
    col = SEAT.get(kind, ("#8a84b8", "#4a4470"))
    d.add(circle(100, 100, 98, fill=d.radial(100, 80, 110, [(0, lighten(col[0], 0.5)), (1, col[1])])))
    for k in range(12):
        a = math.radians(k * 30)
        d.add(polygon([(100, 100), (100 + math.cos(a - 0.1) * 98, 100 + math.sin(a - 0.1) * 98),
                       (100 + math.cos(a + 0.1) * 98, 100 + math.sin(a + 0.1) * 98)], fill="#ffffff", opacity=0.12))
    return d


def health_frame():
    d = Doc(440, 44, prefix="hf")
    d.add(rect(4, 4, 432, 36, rx=18, fill="#2a2440", stroke=INK, stroke_width=6))
    d.add(rect(16, 10, 408, 6, rx=3, fill="#ffffff", opacity=0.15))
    return d


def bar(col_top, col_bot, prefix, w=400, h=10):
    d = Doc(w, h, prefix=prefix)
    d.add(rect(0, 0, w, h, rx=h / 2, fill=d.linear(0, 0, 0, h, [(0, col_top), (1, col_bot)])))
    d.add(rect(h / 2, 1, w - h, h * 0.3, rx=h * 0.15, fill="#ffffff", opacity=0.45))
    return d


def gauge_frame(ready):
    """Frame of the seat's gauge read-out ('05.3%' / 'Ready!'); the text sits in the right 190 px."""
    d = Doc(280, 80, prefix="gf" + str(int(ready)))
    col = "#ffd24a" if ready else "#6a4ad8"
    if ready:
        d.add(rect(0, 0, 280, 80, rx=40, fill=d.radial(140, 40, 150, [(0, "#ffe14a", 0.7), (1, "#ffe14a", 0)])))
    d.add(rect(8, 8, 264, 64, rx=32, fill="#241f40", stroke=INK, stroke_width=6))
    d.add(rect(10, 10, 260, 60, rx=30, fill="none", stroke=col, stroke_width=4))
    d.add(circle(44, 40, 26, fill=col, stroke=INK, stroke_width=5))
    d.add(polygon([(48, 18), (30, 44), (42, 44), (38, 62), (58, 34), (46, 34), (50, 18)], fill="#ffffff", stroke=INK,
                  stroke_width=3, stroke_linejoin="round"))
    return d


def danger_tint():
    """White vignette; the game tints it red and sets its alpha every frame."""
    d = Doc(1920, 1080, prefix="dt")
    v = d.radial(960, 540, 1100, [(0, "#ffffff", 0.25), (0.55, "#ffffff", 0.45), (1, "#ffffff", 1)])
    d.add(rect(0, 0, 1920, 1080, fill=v))
    return d


def speed_lines(frame):
    d = Doc(1920, 1080, prefix=f"spd{frame}")
    rnd = Rand(400 + frame * 31)
    for k in range(70):
        a = 2 * math.pi * k / 70 + rnd.uniform(-0.03, 0.03)
        r0 = rnd.uniform(560, 760)
        r1 = 1300
        w = rnd.uniform(0.006, 0.016)
        pts = [(960 + math.cos(a - w) * r1, 540 + math.sin(a - w) * r1), (960 + math.cos(a) * r0, 540 + math.sin(a) * r0),
               (960 + math.cos(a + w) * r1, 540 + math.sin(a + w) * r1)]
        d.add(polygon(pts, fill="#ffffff", opacity=rnd.uniform(0.5, 0.9)))
    return d


def star(filled):
    d = Doc(120, 120, prefix="star" + str(int(filled)))
    if filled:
        d.add(circle(60, 62, 58, fill=d.radial(60, 62, 58, [(0, "#ffe14a", 0.6), (1, "#ffe14a", 0)])))
        fill = d.linear(0, 10, 0, 110, [(0, "#fff2a0"), (0.5, "#ffd24a"), (1, "#ff9a2a")])
        d.add(polygon(star_pts(60, 64, 52, 24), fill=fill, stroke=INK, stroke_width=7, stroke_linejoin="round"))
        d.add(path("M38 50 L54 42", stroke="#ffffff", stroke_width=6, stroke_linecap="round", opacity=0.8))
    else:
        d.add(polygon(star_pts(60, 64, 52, 24), fill="#4a4466", stroke="#8a84b8", stroke_width=6, stroke_linejoin="round",
                      stroke_dasharray="10 6"))
    return d


def lock():
    d = Doc(120, 140, prefix="lock")
    d.add(path("M34 64 V42 A26 26 0 0 1 86 42 V64", fill="none", stroke=INK, stroke_width=18, stroke_linecap="round"))
    d.add(path("M34 64 V42 A26 26 0 0 1 86 42 V64", fill="none", stroke="#b8c0d0", stroke_width=9, stroke_linecap="round"))
    d.add(rect(16, 60, 88, 70, rx=14, fill=d.linear(0, 60, 0, 130, [(0, "#ffd24a"), (1, "#e89a2a")]), stroke=INK,
               stroke_width=7))
    d.add(circle(60, 90, 9, fill=INK))
    d.add(rect(56, 92, 8, 20, rx=3, fill=INK))
    return d


def sold_out_overlay():
    d = Doc(300, 300, prefix="so")
    d.add(rect(0, 0, 300, 300, rx=36, fill="#1a1630", opacity=0.45))
    d.add(polygon([(-10, 214), (310, 96), (310, 160), (-10, 278)], fill="#e8323a", stroke=INK, stroke_width=6))
    d.add(g(lettering("SOLD OUT", 0, 0, 38, "#ffffff", weight=0.2, outline_w=0.1, center=True),
            transform="translate(150 172) rotate(-20) translate(0 -19)"))
    return d


def menu_background():
    """Pastel menu backdrop with drifting dot rings; tiles both ways."""
    d = Doc(1920, 1080, prefix="mbg")
    d.add(rect(0, 0, 1920, 1080, fill=d.linear(0, 0, 1920, 1080, [(0, "#ffd6e8"), (0.5, "#d8d0ff"), (1, "#c0ecff")])))
    for y in range(0, 1080 + 120, 120):
        for x in range(0, 1920 + 120, 120):
            ox = 60 if (y // 120) % 2 else 0
            d.add(circle(x + ox, y, 18, fill="#ffffff", opacity=0.35))
            d.add(circle(x + ox, y, 30, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.25))
    return d


def logo():
    """'Smash Zorlins' as shapes: sunburst, orange SMASH, blue ZORLINS whose O is a Zorlin."""
    d = Doc(1400, 700, prefix="logo")
    burst = d.radial(700, 350, 560, [(0, "#fff2a0"), (0.6, "#ffb03a"), (1, "#ff7a2a")])
    d.add(polygon(burst_pts(700, 350, 540, 370, 18, rot=4, jitter=[1, 0.92, 1.05, 0.95]), fill=burst, stroke=INK,
                  stroke_width=12, stroke_linejoin="round", transform="scale(1 0.6) translate(0 233)"))
    for k in range(18):
        a = math.radians(k * 20 + 12)
        d.add(polygon([(700, 350), (700 + math.cos(a - 0.05) * 520, 350 + math.sin(a - 0.05) * 320),
                       (700 + math.cos(a + 0.05) * 520, 350 + math.sin(a + 0.05) * 320)], fill="#ffffff", opacity=0.2))
    smash = d.linear(0, 60, 0, 290, [(0, "#fff6a0"), (0.45, "#ffd24a"), (1, "#ff6a1a")])
    h1 = 210
    w1 = text_width("SMASH", h1, 0.1)
    d.add(g(lettering("SMASH", 700 - w1 / 2, 70, h1, smash, weight=0.24, outline_w=0.075, spacing=0.1,
                      shine="#ffffff", shadow="#3a1a40"), transform="rotate(-4 700 175)"))
    zor = d.linear(0, 360, 0, 560, [(0, "#bff0ff"), (0.45, "#3aa8ff"), (1, "#1d4fb8")])
    h2 = 180
    spacing = 0.1
    total = text_width("ZORLINS", h2, spacing)
    x = 700 - total / 2
    y = 380
    parts = []
    for ch in "ZORLINS":
        from lettering import GLYPHS
        wch = GLYPHS[ch][0] * h2
        if ch == "O":
            ox, oy, r = x + wch / 2, y + h2 / 2, h2 * 0.5
            parts.append(zorlin_ball(d, ox, oy, r))
        else:
            parts += lettering(ch, x, y, h2, zor, weight=0.24, outline_w=0.075, shine="#ffffff", shadow="#10204a")
        x += wch + spacing * h2
    d.add(g(parts, transform="rotate(2 700 470)"))
    for (sx, sy, s) in ((150, 120, 30), (1260, 110, 24), (1230, 600, 28), (170, 590, 22)):
        d.add(polygon(star_pts(sx, sy, s, s * 0.42), fill="#fff6a0", stroke=INK, stroke_width=6, stroke_linejoin="round"))
    return d


def zorlin_ball(d, x, y, r):
    """Zeph's round face standing in for a letter O."""
    fill = d.radial(x - r * 0.35, y - r * 0.4, r * 1.5, [(0, "#bff0ff"), (0.4, "#3aa8ff"), (1, "#1d4fb8")])
    items = [circle(x + r * 0.08, y + r * 0.12, r * 1.02, fill="#10204a", opacity=0.55),
             circle(x, y, r, fill=fill, stroke=INK, stroke_width=r * 0.15)]
    items.append(path(f"M{_fmt(x - r * 0.3)} {_fmt(y - r * 0.95)} Q{_fmt(x)} {_fmt(y - r * 1.6)} {_fmt(x + r * 0.55)} "
                      f"{_fmt(y - r * 1.5)} Q{_fmt(x + r * 0.25)} {_fmt(y - r * 1.2)} {_fmt(x + r * 0.3)} {_fmt(y - r * 0.9)} Z",
                      fill="#1d6fd8", stroke=INK, stroke_width=r * 0.08, stroke_linejoin="round"))
    for ex in (-0.3, 0.32):
        items.append(ellipse(x + ex * r, y - r * 0.12, r * 0.2, r * 0.26, fill="#ffffff", stroke=INK,
                             stroke_width=r * 0.06))
        items.append(circle(x + ex * r + r * 0.06, y - r * 0.08, r * 0.11, fill=INK))
        items.append(circle(x + ex * r + r * 0.02, y - r * 0.14, r * 0.04, fill="#ffffff"))
    items.append(path(f"M{_fmt(x - r * 0.28)} {_fmt(y + r * 0.28)} Q{_fmt(x)} {_fmt(y + r * 0.62)} {_fmt(x + r * 0.3)} "
                      f"{_fmt(y + r * 0.28)} Z", fill="#5a1230", stroke=INK, stroke_width=r * 0.06, stroke_linejoin="round"))
    items.append(ellipse(x - r * 0.55, y + r * 0.2, r * 0.14, r * 0.08, fill="#ff6f8a", opacity=0.6))
    items.append(ellipse(x + r * 0.6, y + r * 0.2, r * 0.14, r * 0.08, fill="#ff6f8a", opacity=0.6))
    return g(items)


# ---------------------------------------------------------------- fighter attachments (world sprites)


def you_indicator():
    # Invincible: a shield with a star, no words, so it reads the same over a person or the computer.
    d = Doc(100, 110, prefix="you")
    shield = "M50 6 L90 20 Q92 64 50 104 Q8 64 10 20 Z"
    d.add(path(shield, fill=d.linear(0, 6, 0, 104, [(0, "#fff4b0"), (0.5, "#ffd23a"), (1, "#f08a1a")]),
               stroke=INK, stroke_width=7, stroke_linejoin="round"))
    d.add(path("M50 16 L80 27 Q81 60 50 91", fill="none", stroke="#ffffff", stroke_width=5, opacity=0.6,
               stroke_linecap="round"))
    d.add(polygon(star_pts(50, 52, 24, 10), fill="#ffffff", stroke=INK, stroke_width=5, stroke_linejoin="round"))
    return d


def fighter_aura():
    d = Doc(200, 200, prefix="fa")
    d.add(circle(100, 100, 100, fill=d.radial(100, 100, 100, [(0, "#ffffff", 0), (0.6, "#ffffff", 0.0),
                                                               (0.75, "#ffffff", 0.45), (1, "#ffffff", 0)])))
    return d


def magic_loop():
    d = Doc(240, 240, prefix="ml")
    d.add(circle(120, 120, 110, fill="none", stroke="#ffffff", stroke_width=4, opacity=0.7))
    d.add(circle(120, 120, 94, fill="none", stroke="#ffffff", stroke_width=2.5, stroke_dasharray="8 10", opacity=0.7))
    tri1 = [(120 + math.cos(math.radians(a)) * 94, 120 + math.sin(math.radians(a)) * 94) for a in (-90, 30, 150)]
    tri2 = [(120 + math.cos(math.radians(a)) * 94, 120 + math.sin(math.radians(a)) * 94) for a in (90, 210, 330)]
    d.add(polygon(tri1, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.6))
    d.add(polygon(tri2, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.6))
    for k in range(6):
        a = math.radians(k * 60)
        d.add(circle(120 + math.cos(a) * 110, 120 + math.sin(a) * 110, 6, fill="#ffffff", opacity=0.9))
    return d


def super_torvan(frame):
    d = Doc(220, 220, prefix=f"sup{frame}")
    d.add(circle(110, 110, 110, fill=d.radial(110, 110, 110, [(0, "#ffe14a", 0), (0.55, "#ffe14a", 0.0),
                                                               (0.7, "#ffe14a", 0.6), (1, "#ff9a2a", 0)])))
    rnd = Rand(80 + frame)
    for k in range(6):
        a = math.radians(k * 60 + frame * 30)
        pts = []
        for s in range(4):
            rr = 76 + s * 9
            aj = a + rnd.uniform(-0.25, 0.25)
            pts.append((110 + math.cos(aj) * rr, 110 + math.sin(aj) * rr))
        d.add(polyline(pts, fill="none", stroke="#ffffff", stroke_width=4, stroke_linejoin="round", stroke_linecap="round"))
    return d


def trail():
    d = Doc(256, 32, prefix="tr")
    d.add(rect(0, 0, 256, 32, fill=d.linear(0, 0, 0, 32, [(0, "#ffffff", 0), (0.5, "#ffffff", 1), (1, "#ffffff", 0)])))
    return d


def generate(w):
    for direction in ("left", "right"):
        cap = direction.capitalize()
        w.write(f"UI/Button{cap}", arrow_button(direction, False))
        w.write(f"UI/Button{cap}Pressed", arrow_button(direction, True))
    w.write("UI/Button", menu_button(False))
    w.write("UI/ButtonPressed", menu_button(True))
    w.write("UI/ButtonDisabled", menu_button(False, disabled=True))
    w.write("UI/Panel", panel(False))
    w.write("UI/PanelDark", panel(True))
    for k in ("", "1", "2", "ready"):
        w.write("UI/PortraitFrame" + ({"": "", "1": "P1", "2": "P2", "ready": "Ready"}[k]), portrait_frame(k or "n"))
    for k in ("1", "2"):
        w.write(f"UI/PortraitBackP{k}", portrait_back(k))
    w.write("UI/HealthBarFrame", health_frame())
    w.write("UI/HealthBarBack", bar("#1a1630", "#3a3460", "hbb"))
    w.write("UI/HealthBarFill", bar("#9dff7a", "#2fbf4a", "hbf"))
    w.write("UI/HealthBarRed", bar("#ff8a8a", "#d8203a", "hbr"))
    w.write("UI/SpecialGaugeFrame", gauge_frame(False))
    w.write("UI/SpecialGaugeReady", gauge_frame(True))
    w.write("UI/DangerTint", danger_tint())
    for f in (0, 1):
        w.write(f"UI/SpeedLines/{f}", speed_lines(f))
    w.write("UI/SpeedLines", speed_lines(0))
    w.write("UI/Star", star(True))
    w.write("UI/StarEmpty", star(False))
    w.write("UI/Lock", lock())
    w.write("UI/SoldOut", sold_out_overlay())
    w.write("UI/MenuBackground", menu_background())
    w.write("UI/Logo", logo())
    w.write("Fighter/YouIndicator", you_indicator())
    w.write("Fighter/Aura", fighter_aura())
    w.write("Fighter/MagicLoop", magic_loop())
    for f in (0, 1):
        w.write(f"Fighter/SuperTorvan/{f}", super_torvan(f))
    w.write("Fighter/SuperTorvan", super_torvan(0))
    w.write("Fighter/Trail", trail())

    n = w.note
    n("UI/ButtonLeft", "220 x 220 px", "seat button: glossy yellow disc with a white arrow pointing left")
    n("UI/ButtonLeftPressed", "220 x 220 px", "the left button held down: sits 10 px lower, darker, no shine")
    n("UI/ButtonRight", "220 x 220 px", "seat button pointing right")
    n("UI/ButtonRightPressed", "220 x 220 px", "the right button held down")
    n("UI/Button", "440 x 130 px", "menu button: blue pill with ink border and shine (label drawn by the game)")
    n("UI/ButtonPressed", "440 x 130 px", "menu button pushed 8 px down, no shine")
    n("UI/ButtonDisabled", "440 x 130 px", "menu button greyed out (not interactable)")
    n("UI/Panel", "800 x 560 px, 9-slice insets 60 px (header 110 px)", "cream card with an orange header band")
    n("UI/PanelDark", "800 x 560 px, 9-slice insets 60 px", "violet night card for pause, prompts and the shop")
    n("UI/PortraitFrame", "240 x 240 px (portrait 200 px inside)", "lilac ring around a portrait")
    n("UI/PortraitFrameP1", "240 x 240 px", "seat one's blue portrait ring")
    n("UI/PortraitFrameP2", "240 x 240 px", "seat two's red portrait ring")
    n("UI/PortraitFrameReady", "240 x 240 px", "golden glowing ring with sparkles: the special is ready, tap to fire; "
      "pulse its scale 1.0-1.06 at 2 Hz")
    n("UI/PortraitBackP1", "200 x 200 px", "blue sunburst disc behind seat one's portrait")
    n("UI/PortraitBackP2", "200 x 200 px", "red sunburst disc behind seat two's portrait")
    n("UI/HealthBarFrame", "440 x 44 px", "dark rounded frame around the 400 x 10 px health slider")
    n("UI/HealthBarBack", "400 x 10 px", "the empty bar behind the fill")
    n("UI/HealthBarFill", "400 x 10 px, stretched by width", "green health fill (the slider's Fill Area)")
    n("UI/HealthBarRed", "400 x 10 px, stretched by width", "the red trail (child Red) that follows health down")
    n("UI/SpecialGaugeFrame", "280 x 80 px", "gauge read-out frame: dark pill with a violet edge and a lightning "
      "badge; the percentage text sits in the right 190 px")
    n("UI/SpecialGaugeReady", "280 x 80 px", "the same frame golden and glowing, for 'Ready!'")
    n("UI/DangerTint", "1920 x 1080 px", "white vignette (faint in the middle, solid at the edges); the game "
      "colours it red and sets its alpha from the danger pulse")
    n("UI/SpeedLines", "1920 x 1080 px", "white radial speed streaks from the screen edges, clear centre; frames "
      "UI/SpeedLines/0-1 alternate at 20 fps while shown")
    n("UI/Star", "120 x 120 px", "gold star with glow: an earned star")
    n("UI/StarEmpty", "120 x 120 px", "dashed grey outline star: a star not yet earned")
    n("UI/Lock", "120 x 140 px", "gold padlock for locked characters and stages")
    n("UI/SoldOut", "300 x 300 px", "overlay for a shop card: dim wash with a red SOLD OUT ribbon")
    n("UI/MenuBackground", "1920 x 1080 px, tiles both ways", "pastel pink-lilac-sky gradient with soft dot rings; "
      "drift it slowly diagonally")
    n("UI/Logo", "1400 x 700 px", "title logo: orange-yellow bubble-letter SMASH over blue ZORLINS whose O is "
      "Zeph's face, on a sunburst; all paths, no text")
    n("Fighter/YouIndicator", "0.5 x 0.55 u", "golden shield with a white star, shown upright above an invincible "
      "fighter")
    n("Fighter/Aura", "2 x 2 u", "soft white ring glow behind a healthy fighter (child AURA); tint with the "
      "character's colour")
    n("Fighter/MagicLoop", "2.4 x 2.4 u", "faint white magic circle (child MAGIC_LOOP); rotate at 30 deg/s")
    n("Fighter/SuperTorvan", "2.2 x 2.2 u", "golden crackling ring shown while the gauge is full (child SUPERTORVAN); "
      "frames 0/1 at 10 fps")
    n("Fighter/Trail", "256 x 32 px", "white strip, clear at both long edges: the dash trail texture (tint it)")
