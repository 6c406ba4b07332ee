#pragma once

// WUFFO's skill: a dropping tossed up in a puff of smoke. It drifts and falls, stings the
// opponent on every touch and lasts until WUFFO dies or five minutes pass.

namespace game {

class YourZorlin;

class WuffoSkill {
  public:
    static constexpr float kTossSpeed = 10.0f;
    static constexpr double kPoopLife = 300.0;

    static void PowerWUFFO(YourZorlin& self);
};

}  // namespace game
