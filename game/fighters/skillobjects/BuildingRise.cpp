#include "game/fighters/skillobjects/BuildingRise.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace game {

namespace {
// Share of the climb done after a share `t` of its time: fast first, settling at the top.
float EaseOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}
}  // namespace

void BuildingRise::FixedUpdate() {
    if (elapsed_ >= duration || duration <= 0.0f)
        return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    const float before = EaseOut(std::min(elapsed_ / duration, 1.0f));
    elapsed_ += dt;
    const float after = EaseOut(std::min(elapsed_ / duration, 1.0f));
    transform().Translate({0.0f, (after - before) * height});
}

}  // namespace game
