#pragma once

// GRANDEL's skill: a skyscraper. It rises out of the ground just left of the view's centre,
// slides right shoving whatever it meets and topples over clockwise; the building's own
// behaviour does the pushing and crushing, GRANDEL only raises it and times its sounds.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec.h"

namespace game {

class YourZorlin;

class GrandelSkill {
  public:
    // Where the building's foot starts, from the camera's centre: below the view, a little left.
    static constexpr engine::Vec2 kBuildingOffset{-2.3f, -7.0f};
    static constexpr double kBuildingLife = 4.0;

    static void PowerGRANDEL(YourZorlin& self);

  private:
    static engine::Routine GrandelSFX(engine::Ref<YourZorlin> self);
};

}  // namespace game
