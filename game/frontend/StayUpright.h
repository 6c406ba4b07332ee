#pragma once

// Keeps a child drawn upright at a fixed place above its parent however the parent turns: marks
// and labels over a spinning fighter stay readable.

#include "engine/core/Behaviour.h"
#include "engine/core/Vec.h"

namespace game {

class StayUpright : public engine::Behaviour {
  public:
    engine::Vec2 offset{0.0f, 1.0f};  // world units from the parent's position, screen axes

    // Places the object now; also done on its first frame and every frame after the physics.
    void Settle();

  protected:
    void Start() override { Settle(); }
    void Update() override { Settle(); }
};

}  // namespace game
