#pragma once

// ZUBI's skill: he stops the clock, appears behind the opponent and smashes. The screen freezes
// for 3.6 s of real time (the game clock stands still, so the waits are on real time, which a
// pause stops too), flickers
// with static while ZUBI moves to the opponent's far side, then the smash lands in slowed time.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class ZubiSkill {
  public:
    static constexpr float kDrag = 90.0f;
    static constexpr double kFirstStatic = 0.2;
    static constexpr double kStill = 1.8;
    static constexpr double kSecondStatic = 0.25;
    // The full-screen static's opacity when the player asked for reduced flashes.
    static constexpr float kReducedStaticAlpha = 0.35f;
    static constexpr double kWindUp = 1.35;
    static constexpr double kSmashTimeScale = 0.1;
    static constexpr float kBehind = 1.0f;  // how far past the opponent he appears
    static constexpr double kSmashLife = 0.8;

    static void PowerZUBI(YourZorlin& self);

    // The frozen part and the smash, on real time.
    static engine::Routine ZubiSmash(engine::Ref<YourZorlin> self);
};

}  // namespace game
