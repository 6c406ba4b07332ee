/*
 * Schedules the destruction once, in Awake, so changing seconds later has no effect.
 */
#include "game/fighters/skillobjects/DestroyAfter.h"

#include "engine/core/Engine.h"

namespace game {

void DestroyAfter::Awake() {
    engine::Destroy(&gameObject(), seconds);
}

}  // namespace game
