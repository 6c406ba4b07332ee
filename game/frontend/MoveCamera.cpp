#include "game/frontend/MoveCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

// Per physics step, so a time scale of 0 (no steps) stops it and slow motion slows it.
void MoveCamera::FixedUpdate() {
    if (isMoving)
        transform().localPosition.x += kSpeed * static_cast<float>(engine::Time::deltaTime());
}

}  // namespace game
