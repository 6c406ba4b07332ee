#pragma once

// What both computer opponents read the arena with: rays fixed where a pass starts and cast
// only when a rule first asks for them (rays only read the world, and most passes need few),
// and the open-interval and character-list tests their rules are written in.

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Vec.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Enums.h"

namespace game {

class ProbeRay {
  public:
    ProbeRay(engine::Vec2 from, engine::Vec2 direction, float length, uint32_t mask)
        : from_(from), direction_(direction), length_(length), mask_(mask) {}

    // The first collider on the mask along the ray, cast on the first call.
    const std::optional<engine::RaycastHit2D>& Hit() {
        if (!cast_) {
            hit_ = engine::Engine::Current().physics().Raycast(from_, direction_, length_, mask_);
            cast_ = true;
        }
        return hit_;
    }
    bool Hits() { return Hit().has_value(); }

  private:
    engine::Vec2 from_, direction_;
    float length_;
    uint32_t mask_;
    bool cast_ = false;
    std::optional<engine::RaycastHit2D> hit_;
};

// Strictly inside the open interval (centre - half, centre + half).
inline bool Within(float value, float centre, float half) {
    return centre - half < value && value < centre + half;
}

inline bool IsOneOf(Enums::ZorlinName zorlin, std::initializer_list<Enums::ZorlinName> list) {
    for (Enums::ZorlinName z : list)
        if (z == zorlin)
            return true;
    return false;
}

}  // namespace game
