#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/NameKey.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Pictures an Image target shows per state; with `normal` empty the picture is left alone.
struct SpriteState {
    NameKey normal, pressed, disabled;
};

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
};

// Base of widgets a player presses (Button, Slider): the interactable flag and the colour tint
// of its target graphic (the Graphic on the same object unless set). A non-interactable
// selectable swallows presses: neither it nor any other handler on its object gets them.
class Selectable : public Component {
  public:
    bool interactable = true;
    ColorBlock colors;
    SpriteState sprites;
    Ref<Graphic> targetGraphic;

    // Keyboard and game-pad focus (see FocusCursor). A widget that is not navigable (a seat's
    // press-and-hold button in a match) is left to pointers.
    bool navigable = true;
    // Which focus cursor serves it: 0 the default one, others a cursor of that group (each seat
    // choosing at once on one screen has its own).
    int focusGroup = 0;
    // Takes the focus when its screen opens, before the first widget in layout order.
    bool isDefaultFocus = false;
    // The screen's way back: Escape or pad B presses it wherever the focus is.
    bool isBack = false;

    // Pointers holding it down now (each finger counts).
    int pressCount() const { return pressCount_; }
    bool isPressed() const { return pressCount_ > 0; }
    Color currentTint() const;
    // Writes the state tint (and picture) into the target graphic (the UI system does this every
    // frame).
    void ApplyTint();

    // Bookkeeping by the UI system as pointers press and release it.
    void AddPress() { ++pressCount_; }
    void RemovePress() {
        if (pressCount_ > 0)
            --pressCount_;
    }

  protected:
    void Awake() override;
    void OnDisable() override { pressCount_ = 0; }

  private:
    int pressCount_ = 0;
};

}  // namespace engine
