#include "game/fighters/LongPress.h"

namespace game {

void LongPress::OnPointerDown(const engine::PointerEventData&) {
    onClick.Invoke();
    isPressed = true;
}

void LongPress::OnPointerUp(const engine::PointerEventData&) {
    isPressed = false;
    onRelease.Invoke();
}

void LongPress::Update() {
    if (isPressed)
        onLongClick.Invoke();
}

void LongPress::OnDisable() {
    // A button hidden while held (its seat's panel, a respawn) lets go, so the seat does not
    // keep dashing when it comes back.
    if (isPressed) {
        isPressed = false;
        onRelease.Invoke();
    }
}

}  // namespace game
