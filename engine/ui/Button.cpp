/*
 * Passes a pointer click on to onClick while the button is interactable, active and enabled.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable && isActiveAndEnabled())
        onClick.Invoke();
}

}  // namespace engine
