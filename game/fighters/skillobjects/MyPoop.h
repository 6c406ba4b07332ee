#pragma once

// A dropping of WUFFO's: it never touches its owner and drifts right with the arena.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class MyPoop : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> myWuffo;  // the fighter that dropped it

  protected:
    // The skill sets myWuffo right after creating the dropping, so the owner's collider is
    // ignored here, before the dropping's first step.
    void Start() override;
    void Update() override;
};

}  // namespace game
