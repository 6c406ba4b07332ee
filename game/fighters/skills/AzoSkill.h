#pragma once

// AZO's skill: he stops time. Killers and clones hang weightless, the spawner and the camera's
// scroll stop, the music falls silent and the world loses its colour; the opponent is held
// upright and cannot fire its own skill. AZO floats free after a second and throws sixteen
// knives that hang in the air, and at the release after five seconds they all fly at the
// opponent together. The world's part of the stop and its release live in AzoTimeStop.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec.h"

namespace game {

class YourZorlin;

class AzoSkill {
  public:
    static constexpr int kKnives = 16;
    static constexpr double kKnifeGap = 0.25;
    static constexpr float kKnifeThrow = 1.0f;  // speed of a knife as it leaves AZO
    static constexpr float kKnifeDrag = 55.0f;
    static constexpr float kStopTime = 5.0f;
    static constexpr float kFrozenDrag = 100.0f;  // angular drag of what hangs
    static constexpr float kHangingDrag = 5.0f;

    static void PowerAZO(YourZorlin& self);

    // One knife per start, `bala` left: each is thrown gently at the opponent and stops almost
    // at once, hanging until the release.
    static engine::Routine AZOKunaifu(engine::Ref<YourZorlin> self, int bala);

    // Every object tagged "Killers" or "PlayerClone" in the scene.
    static std::vector<engine::Ref<engine::GameObject>> Gather();
    // Turns `object` so that its up direction points at `target`.
    static void TurnUpTowards(engine::GameObject& object, engine::Vec2 target);
};

}  // namespace game
