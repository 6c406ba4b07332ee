/*
 * Sets the rightward velocity once on waking and leaves the rest to physics.
 */
#include "game/hazards/airplaneScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void airplaneScript::Awake() {
    if (auto* rb = gameObject().GetComponent<engine::Rigidbody2D>())
        rb->SetVelocity({kSpeed, 0.0f});
}

}  // namespace game
