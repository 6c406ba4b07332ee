#pragma once

// NESSARA's skill: she vanishes, then strikes from nowhere. For a second she is a fading,
// untouchable cloak; then she appears on the opponent and throws it off. The cloak (NessSkill)
// is shared with SEVRIN, who hides the same way.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class NessaraSkill {
  public:
    static constexpr float kCloakDrag = 1500.0f;
    static constexpr float kHiddenTime = 1.0f;
    static constexpr float kShowDrag = 12.0f;
    static constexpr float kShowMass = 999.0f;
    static constexpr float kStrikeSpeed = 33.0f;
    static constexpr int kStrikeDamage = 15;
    static constexpr float kStrikeStun = 1.5f;
    static constexpr float kFadeRate = 5.0f;  // share of the way to the cloak colour per second

    static void PowerNESS(YourZorlin& self);

    // Hides the fighter: heavy drag, no collider, the sprite fading to clear, the marker, aura
    // and magic loop hidden.
    static void Cloak(YourZorlin& self);
    // The cloak's part of a physics step of `step` seconds while NessSkill is set.
    static void CloakStep(YourZorlin& self, float step);
    // Makes the fighter touchable again and shows its aura.
    static void Uncloak(YourZorlin& self);

  private:
    static engine::Routine NessShow(engine::Ref<YourZorlin> self);
};

}  // namespace game
