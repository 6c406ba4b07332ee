#pragma once

// TOMLO's skill: scrambled controls for the opponent. For four seconds every hop of the
// confused opponent tilts by a random multiple (the hop's TomloSkill step in the match
// controller) and it bleeds a little health; a further use only starts the four seconds again.

namespace game {

class YourZorlin;

class TomloSkill {
  public:
    static constexpr float kConfusionTime = 4.0f;
    static constexpr int kBleedOneIn = 10;  // frames, on average, per health point lost

    static void PowerTOMLO(YourZorlin& self);

    // The confusion's part of a frame of `dt` seconds on any fighter: counts down a running
    // confusion and clears it once it is over.
    static void Confusion(YourZorlin& fighter, float dt);
};

}  // namespace game
