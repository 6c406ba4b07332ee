"""Front-end screen skin: button colours beyond the blue pill (sizes in canvas pixels)."""

from ui import menu_button

BUTTONS = {"Gold": "#ffb83a", "Red": "#ff5a6a"}


def generate(w):
    for name, base in BUTTONS.items():
        w.write(f"UI/Button{name}", menu_button(False, base=base))
        w.write(f"UI/Button{name}Pressed", menu_button(True, base=base))

    n = w.note
    n("UI/ButtonGold", "440 x 130 px, 9-slice insets 48 px", "menu button: golden-orange pill for the main action of a screen")
    n("UI/ButtonGoldPressed", "440 x 130 px", "the golden button pushed 8 px down, no shine")
    n("UI/ButtonRed", "440 x 130 px, 9-slice insets 48 px", "menu button: seat two's red pill")
    n("UI/ButtonRedPressed", "440 x 130 px", "the red button pushed 8 px down, no shine")
