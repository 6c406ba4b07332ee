"""The desktop icon: ZEPH, the first character a player meets, on the game's dusk badge."""

from svglib import circle, rect
import zorlins

SIZE = 256


def generate(w):
    zeph = next(c for c in zorlins.CAST if c["name"] == "ZEPH")
    doc = zorlins.zorlin_doc(zeph, "IDLE")
    art = doc.body
    doc.body = []
    doc.w = doc.h = SIZE
    sky = doc.linear(0, 0, 0, SIZE, [(0, "#3b2a7a"), (0.6, "#c2477f"), (1, "#ffb347")])
    glow = doc.radial(SIZE / 2, SIZE * 0.56, SIZE * 0.42,
                      [(0, "#fff4c2", 0.9), (0.7, "#ffd36b", 0.25), (1, "#ffd36b", 0)])
    doc.add(rect(8, 8, SIZE - 16, SIZE - 16, rx=52, fill=sky, stroke="#1d1440", stroke_width=10))
    doc.add(circle(SIZE / 2, SIZE * 0.56, SIZE * 0.42, fill=glow))
    # The character's 300 px frame, its body (centre 150, 172) brought to the badge's middle.
    doc.add(f'<g transform="translate(128 150) scale(0.74) translate(-150 -172)">')
    doc.extend(art)
    doc.add("</g>")
    w.write("UI/AppIcon", doc)
    w.note("UI/AppIcon", "256 x 256 px (desktop icon, also rendered to PNG at 32-512 px)",
           "the game's icon: ZEPH at rest on a rounded dusk-gradient badge with a warm glow")
