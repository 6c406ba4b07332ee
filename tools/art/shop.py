"""Shop and profile screen icons (sizes in canvas pixels of the 1920 x 1080 reference)."""

from svglib import Doc, circle, rect, path, polygon, g, star_pts, lighten, darken
from lettering import lettering
from zorlins import INK

GOLD = "#ffd24a"


def zorlin_point():
    """The points coin: a gold disc with an embossed Z, a rim and a shine."""
    d = Doc(100, 100, prefix="zp")
    d.add(circle(50, 54, 44, fill=darken(GOLD, 0.5)))  # the coin's edge
    face = d.linear(0, 6, 0, 94, [(0, lighten(GOLD, 0.4)), (0.6, GOLD), (1, "#e8962a")])
    d.add(circle(50, 48, 44, fill=face, stroke=INK, stroke_width=6))
    d.add(circle(50, 48, 33, fill="none", stroke=darken(GOLD, 0.25), stroke_width=4))
    d.add(g(lettering("Z", 0, 0, 40, "#fff4c0", weight=0.22, outline_w=0.1, center=True),
            transform="translate(50 28)"))
    d.add(path("M22 34 A32 32 0 0 1 44 16", fill="none", stroke="#ffffff", stroke_width=6,
               stroke_linecap="round", opacity=0.7))
    return d


def advert_tv():
    """The rewarded advert: a little screen playing, with a coin popping out of it."""
    d = Doc(120, 120, prefix="tv")
    d.add(rect(10, 30, 92, 70, rx=16, fill=darken("#6a4ad8", 0.45)))
    body = d.linear(0, 24, 0, 96, [(0, "#8a6af0"), (1, "#4a32b0")])
    d.add(rect(8, 24, 92, 70, rx=16, fill=body, stroke=INK, stroke_width=6))
    d.add(rect(18, 34, 72, 50, rx=8, fill="#1d1840"))
    d.add(polygon([(46, 44), (46, 74), (70, 59)], fill="#ffffff", stroke=INK, stroke_width=4,
                  stroke_linejoin="round"))
    d.add(path("M34 24 L24 8 M74 24 L84 8", stroke=INK, stroke_width=6, stroke_linecap="round"))
    d.add(circle(96, 26, 20, fill=GOLD, stroke=INK, stroke_width=5))
    d.add(polygon(star_pts(96, 27, 11, 5), fill="#fff4c0"))
    return d


def generate(w):
    w.write("UI/ZorlinPoint", zorlin_point())
    w.write("UI/AdvertTv", advert_tv())
    n = w.note
    n("UI/ZorlinPoint", "100 x 100 px", "Zorlin Points coin: gold disc with an embossed Z, beside balances and prices")
    n("UI/AdvertTv", "120 x 120 px", "rewarded advert icon: violet little screen with a play sign and a gold star coin popping out")
