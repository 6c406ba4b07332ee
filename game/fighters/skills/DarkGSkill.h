#pragma once

// DARK_G's skill: a two-second charge in a violet aura, then seven teleporting blows. Each blow
// lands DARK_G on the opponent, stuns it and hurls it towards an edge of the arena; the blows
// take no health, they feed the combo and throw the opponent at the hazards.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec.h"

namespace game {

class YourZorlin;

class DarkGSkill {
  public:
    static constexpr float kChargeTime = 2.0f;
    static constexpr int kBlows = 7;
    static constexpr double kBlowGap = 0.5;
    static constexpr float kBlowMass = 9999.0f;

    // Velocities of a blow: on odd blows the opponent goes left at 22 when DARK_G lands right of
    // the camera's centre, else right at 12; on even blows down at 15 when he lands above the
    // centre, else up at 22. DARK_G himself bobs up.
    struct Throw {
        engine::Vec2 self;
        engine::Vec2 opponent;
    };
    static Throw ThrowOf(int hits, engine::Vec2 self, engine::Vec2 camera);

    static void PowerDARK_G(YourZorlin& self);

  private:
    static engine::Routine ToDarkCombo(engine::Ref<YourZorlin> self);
    static engine::Routine DarkCombo(engine::Ref<YourZorlin> self, int hits);
    // The combo's end: no more steadiness, the normal body back, the gauge kept empty.
    static void EndCombo(YourZorlin& self);
};

}  // namespace game
