#include "game/fighters/LongPress.h"

namespace game {

void LongPress::Raise(const EventList& events) {
    for (const auto& e : events)
        if (e)
            e();
}

void LongPress::OnPointerDown() {
    Raise(onClick);
    isPressed = true;
}

void LongPress::OnPointerUp() {
    isPressed = false;
    Raise(onRelease);
}

void LongPress::Update() {
    if (isPressed)
        Raise(onLongClick);
}

void LongPress::OnDisable() {
    // A button hidden while held lets go, so its seat does not keep dashing.
    if (isPressed)
        OnPointerUp();
}

}  // namespace game
