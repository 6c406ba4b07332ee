#pragma once

// GORMO's skill: heavy rage. For two seconds GORMO is twice as heavy in his fall, immovable and
// invincible; whatever he touches then is stunned and thrown off by his contact handler
// (GormoSkill set).

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class GormoSkill {
  public:
    static constexpr float kGravityScale = 4.0f;
    static constexpr float kMass = 9990.0f;
    static constexpr float kRageTime = 2.0f;

    static void PowerGORMO(YourZorlin& self);

  private:
    static engine::Routine GormoRageDuration(engine::Ref<YourZorlin> self, float duration);
};

}  // namespace game
