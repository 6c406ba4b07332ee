#pragma once

// GUMBRO's skill: a homing stick. It flies from GUMBRO towards the opponent and slashes every
// fighter that enters it; GUMBRO is braked and never cut by his own stick.

namespace game {

class YourZorlin;

class GumbroSkill {
  public:
    static constexpr float kDrag = 22.0f;

    static void PowerGUMBRO(YourZorlin& self);
};

}  // namespace game
