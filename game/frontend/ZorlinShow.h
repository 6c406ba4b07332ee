#pragma once

// A decorative picture that cycles through characters: shows one full-body pose for 6 s, hides,
// and draws the next, for as long as its object lives.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class ZorlinShow final : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> zorlinX;

    static constexpr double kShowSeconds = 6.0;

  protected:
    void Start() override;

  private:
    static engine::Routine ShowRoutine(engine::Ref<ZorlinShow> self);
};

}  // namespace game
