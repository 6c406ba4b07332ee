#pragma once

// Small steps the skills share: the fighter's normal body values that a skill's end step puts
// back, creating effects, keeping a fighter clear of its own skill objects, aiming.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec.h"
#include "game/fighters/YourZorlin.h"

namespace game {

class SkillSteps {
  public:
    // A fighter's body outside any skill. Its collider's size is the scene's; skills that change
    // it put back what it was.
    static constexpr float kNormalGravityScale = YourZorlin::gravity;
    static constexpr float kNormalMass = 1.0f;
    static constexpr float kNormalAngularDrag = 0.05f;

    // Waits `duration` seconds of game time, then drag 2 and no more steadiness while stunned.
    static engine::Routine ResetDragRoutine(engine::Ref<YourZorlin> self, float duration);

    // An instance of the template at `path`, removed after `removeAfter` seconds when that is
    // positive. Null (and nothing else happens) when the template is missing.
    static engine::GameObject* Spawn(std::string_view path, engine::Vec3 position, float rotation,
                                     engine::GameObject* parent = nullptr,
                                     double removeAfter = 0.0);

    // The fighter's own collider stops touching the object's collider (its first one, on it or
    // below it). Either missing: nothing.
    static void IgnoreOwnObject(YourZorlin& self, engine::GameObject* object);

    // The unit vector from `from` to `to`; zero when they coincide.
    static engine::Vec2 Towards(engine::Vec2 from, engine::Vec2 to);

    // The radius of the fighter's circle collider, when it has one.
    static void SetColliderRadius(YourZorlin& self, float radius);
    static float ColliderRadius(const YourZorlin& self);

    // The scene object of the fighter's main camera, or null.
    static engine::GameObject* CameraObject(const YourZorlin& self);
    // The camera's rotation, 0 without a camera.
    static float CameraRotation(const YourZorlin& self);

    // A missile from the template at `path`: created at `at` with the camera's rotation, carried
    // by the camera, clear of the fighter, flying at `speed` from `at` towards the opponent. Null
    // when the template is missing.
    static engine::GameObject* Launch(YourZorlin& self, std::string_view path, engine::Vec3 at,
                                      float speed);
};

}  // namespace game
