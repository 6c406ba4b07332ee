#pragma once

// PELLA's skill: a bomb tossed up that drifts and bursts after four seconds or on the first
// fighter it touches (the bomb's own behaviour and the contact handler do the rest).

namespace game {

class YourZorlin;

class PellaSkill {
  public:
    static constexpr float kTossSpeed = 10.0f;
    static constexpr float kFuse = 4.0f;

    static void PowerPELLA(YourZorlin& self);
};

}  // namespace game
