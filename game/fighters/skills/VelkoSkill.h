#pragma once

// VELKO's skill: a partner that shoots along. A bear rides beside VELKO; for thirty volleys
// VELKO fires a shot at the opponent and, 0.05 s later, the bear fires a faster one from where
// it sits. Shots pop on the first fighter they touch.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class VelkoSkill {
  public:
    static constexpr int kVolleys = 30;
    static constexpr float kShotSpeed = 25.0f;
    static constexpr float kBearShotSpeed = 30.0f;
    static constexpr float kBearDelay = 0.05f;
    static constexpr float kVolleyGap = 0.13f;

    static void PowerVELKO(YourZorlin& self);

    // One volley, then the next one with `bala` - 1 until none is left.
    static engine::Routine VelkoShoot(engine::Ref<YourZorlin> self, int bala,
                                      engine::Ref<engine::GameObject> bear);

  private:
    // A shot from `at` towards the opponent at `speed`, carried by the camera, that never hits
    // VELKO himself.
    static engine::GameObject* Shoot(YourZorlin& self, engine::Vec3 at, float speed);
};

}  // namespace game
