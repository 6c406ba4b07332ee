/*
 * Schedules the effect's own destruction on waking, with kLife as delay.
 */
#include "game/fighters/skillobjects/ShogyoEffect.h"

#include "engine/core/Engine.h"

namespace game {

void ShogyoEffect::Awake() {
    engine::Destroy(&gameObject(), kLife);
}

}  // namespace game
