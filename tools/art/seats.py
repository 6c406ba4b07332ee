"""Who is who in a fight: the seat ring around each fighter and the upright seat markers.

Seat one is a round tag, seat two a six-sided one, so the seats differ by shape as well as by
colour (a mirror match, colour blindness); the tag says P1, P2 or CPU. The same pictures mark the
portraits and health bars.
"""

from svglib import Doc, circle, path, _fmt
from lettering import lettering, text_width
from zorlins import INK

# Seat colours, as the match tints its trails and texts.
SEAT = {1: "#73bfff", 2: "#ff8073"}


def seat_ring():
    # White, tinted with the seat's colour by the game; the dark rims keep it visible on pale skies.
    d = Doc(120, 120, prefix="sr")
    d.add(circle(60, 60, 55, fill="none", stroke=INK, stroke_width=9, opacity=0.85))
    d.add(circle(60, 60, 55, fill="none", stroke="#ffffff", stroke_width=5))
    return d


def _tag_outline(seat, w, h, tip):
    """Path of the tag's body (above) and its point (below, centred)."""
    cx = w / 2
    body = h - tip
    if seat == 1:
        r = body / 2 - 4
        return (f"M{_fmt(cx - r * 0.55)} {_fmt(body - 6)} A{_fmt(r)} {_fmt(r)} 0 1 1 {_fmt(cx + r * 0.55)} "
                f"{_fmt(body - 6)} L{_fmt(cx)} {_fmt(h - 4)} Z")
    top, mid = 6, body / 2
    return (f"M{_fmt(cx)} {_fmt(h - 4)} L{_fmt(cx - 20)} {_fmt(body - 4)} L{_fmt(18)} {_fmt(body - 4)} "
            f"L{_fmt(6)} {_fmt(mid)} L{_fmt(18)} {_fmt(top)} L{_fmt(w - 18)} {_fmt(top)} L{_fmt(w - 6)} {_fmt(mid)} "
            f"L{_fmt(w - 18)} {_fmt(body - 4)} L{_fmt(cx + 20)} {_fmt(body - 4)} Z")


def seat_marker(seat, label):
    w = 140 if seat == 2 else 110
    h, tip = 120, 22
    d = Doc(w, h, prefix=f"sm{seat}{label.lower()}")
    d.add(path(_tag_outline(seat, w, h, tip), fill=SEAT[seat], stroke=INK, stroke_width=7, stroke_linejoin="round"))
    size = 46 if len(label) == 2 else 36
    y = (h - tip) / 2 - size / 2 - 2
    d.extend(lettering(label, w / 2, y, size, "#ffffff", outline=INK, weight=0.2, outline_w=0.11, center=True,
                       sx=0.95))
    return d


def generate(w):
    w.write("Fighter/SeatRing", seat_ring())
    for seat in (1, 2):
        w.write(f"Fighter/Seat/P{seat}", seat_marker(seat, f"P{seat}"))
        w.write(f"Fighter/Seat/CPU{seat}", seat_marker(seat, "CPU"))
    n = w.note
    n("Fighter/SeatRing", "1.2 x 1.2 u", "thin white ring with a dark rim around a fighter's body; tinted with the "
      "seat's colour")
    for seat in (1, 2):
        shape = "round" if seat == 1 else "six-sided"
        n(f"Fighter/Seat/P{seat}", "0.6 u tall", f"seat {seat}'s upright {shape} tag reading P{seat}, pointing down "
          "at its fighter; also on the portrait and health bar")
        n(f"Fighter/Seat/CPU{seat}", "0.6 u tall", f"the same {shape} tag reading CPU, for a computer seat")
