"""Front-end pieces of the menus and the match's pause (sizes in canvas pixels of 1920 x 1080)."""

from svglib import Doc, circle, rect, path, lighten, darken
from zorlins import INK

PAUSE = "#8a6aff"


def pause_button(pressed):
    """Round pause button for the top of the match screen: two white bars on a violet disc."""
    d = Doc(140, 140, prefix=f"pause{int(pressed)}")
    dy = 6 if pressed else 0
    top = lighten(PAUSE, 0.35) if not pressed else PAUSE
    bot = darken(PAUSE, 0.15) if not pressed else darken(PAUSE, 0.35)
    d.add(circle(70, 76, 60, fill=darken(PAUSE, 0.55)))
    d.add(circle(70, 66 + dy, 60, fill=d.linear(0, 8 + dy, 0, 126 + dy, [(0, top), (1, bot)]), stroke=INK,
                 stroke_width=6))
    if not pressed:
        d.add(path(f"M26 {54 + dy} A48 48 0 0 1 96 {20 + dy}", fill="none", stroke="#ffffff", stroke_width=7,
                   stroke_linecap="round", opacity=0.55))
    for x in (50, 78):
        d.add(rect(x, 40 + dy, 14, 52, rx=5, fill=darken(PAUSE, 0.5), opacity=0.5, transform="translate(0 4)"))
        d.add(rect(x, 40 + dy, 14, 52, rx=5, fill="#ffffff", stroke=INK, stroke_width=5))
    return d


def loading_track():
    """The loading bar's groove; 900 x 70, the stripes sit 12 px inside."""
    d = Doc(900, 70, prefix="ltr")
    d.add(rect(4, 8, 892, 58, rx=29, fill="#000000", opacity=0.2))
    d.add(rect(4, 4, 892, 58, rx=29, fill="#2a2440", stroke=INK, stroke_width=7))
    d.add(rect(26, 12, 848, 8, rx=4, fill="#ffffff", opacity=0.12))
    return d


def loading_stripes():
    """Candy stripes that fill the groove while the game loads; 876 x 46."""
    d = Doc(876, 46, prefix="lst")
    d.add(rect(0, 0, 876, 46, rx=23, fill=d.linear(0, 0, 0, 46, [(0, "#ffe37a"), (1, "#ff9a3a")])))
    # Kept clear of the rounded ends (the rasteriser has no clipping).
    stripes = [f"M{x} 46 L{x + 18} 0 L{x + 34} 0 L{x + 16} 46 Z" for x in range(24, 820, 34)]
    d.add(path(" ".join(stripes), fill="#ffffff", opacity=0.28))
    d.add(rect(0, 0, 876, 46, rx=23, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.5))
    d.add(rect(22, 6, 832, 10, rx=5, fill="#ffffff", opacity=0.45))
    return d


def generate(w):
    w.write("UI/PauseButton", pause_button(False))
    w.write("UI/LoadingTrack", loading_track())
    w.write("UI/LoadingStripes", loading_stripes())

    n = w.note
    n("UI/PauseButton", "130 x 130 px", "match pause button: violet disc with two white pause bars")
    n("UI/LoadingTrack", "900 x 70 px", "the boot loader's bar: a dark rounded groove with an ink rim")
    n("UI/LoadingStripes", "876 x 46 px", "the loader's bar fill: orange-to-yellow candy stripes")
