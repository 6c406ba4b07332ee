#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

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
    if (Graphic* g = targetGraphic.get())
        g->stateTint = currentTint();
}

}  // namespace engine
