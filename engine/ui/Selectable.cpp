/*
 * Chooses a tint and, for an Image, a picture from the interactable flag and the press count, and
 * writes both into the target graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = gameObject().GetComponent<Graphic>();
}

Color Selectable::currentTint() const {
    if (!interactable)
        return colors.disabledColor;
    if (isPressed())
        return colors.pressedColor;
    return colors.normalColor;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g)
        return;
    g->stateTint = currentTint();
    if (sprites.normal.empty())
        return;
    if (auto* image = dynamic_cast<Image*>(g)) {
        // Disabled wins over pressed, and a state without a picture of its own falls through to
        // the next.
        const NameKey want = !interactable && !sprites.disabled.empty() ? sprites.disabled
                             : isPressed() && !sprites.pressed.empty()  ? sprites.pressed
                                                                        : sprites.normal;
        if (image->sprite != want)
            image->sprite = want;
    }
}

}  // namespace engine
