/*
 * Schedules the glue's own destruction on waking, with kLife as delay.
 */
#include "game/fighters/skillobjects/SiponEffect.h"

#include "engine/core/Engine.h"

namespace game {

void SiponEffect::Awake() {
    engine::Destroy(&gameObject(), kLife);
}

}  // namespace game
