/*
 * Shared building blocks for the skills: creating effects, aiming, sizing the collider and finding
 * the camera. The class keeps no state; everything is read from or written to the fighter passed
 * in. A missing camera, collider or opponent is tolerated, so callers can chain the steps without
 * checking each one. Launch combines the others: it creates a missile in the camera's frame, keeps
 * it clear of its owner and aims it.
 */
#include "game/fighters/skills/SkillSteps.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/Presentation.h"

namespace game {

engine::Routine SkillSteps::ResetDragRoutine(engine::Ref<YourZorlin> self, float duration) {
    co_await engine::Wait(duration);
    // The fighter may be gone after the wait, and the ref then reads as null.
    if (!self)
        co_return;
    if (auto* rb = self->body())
        rb->SetDrag(2.0f);
    self->SetSteady(false);
}

engine::GameObject* SkillSteps::Spawn(std::string_view path, engine::Vec3 position, float rotation,
                                      engine::GameObject* parent, double removeAfter) {
    engine::GameObject* o = engine::Instantiate(path, position, rotation, parent);
    // With the default of 0 no removal is booked, and the object stays until something else ends
    // it.
    if (o && removeAfter > 0.0)
        engine::Destroy(o, removeAfter);
    return o;
}

void SkillSteps::IgnoreOwnObject(YourZorlin& self, engine::GameObject* object) {
    // Lets callers pass on what Spawn returned without testing it first.
    if (!object)
        return;
    auto* own = self.gameObject().GetComponent<engine::Collider2D>();
    auto* theirs = object->GetComponentInChildren<engine::Collider2D>(true);
    if (own && theirs)
        self.engine().physics().IgnoreCollision(own, theirs);
}

engine::Vec2 SkillSteps::Towards(engine::Vec2 from, engine::Vec2 to) {
    // From (0, 0) to (3, 4) this gives (0.6, 0.8), so callers can multiply by a speed directly.
    return (to - from).Normalized();
}

void SkillSteps::SetColliderRadius(YourZorlin& self, float radius) {
    if (auto* circle = self.gameObject().GetComponent<engine::CircleCollider2D>())
        circle->SetRadius(radius);
}

float SkillSteps::ColliderRadius(const YourZorlin& self) {
    auto* circle = self.gameObject().GetComponent<engine::CircleCollider2D>();
    // The 0 for a fighter without a circle does no harm when scaled and passed back, because
    // SetColliderRadius then does nothing either.
    return circle ? circle->radius() : 0.0f;
}

engine::GameObject* SkillSteps::CameraObject(const YourZorlin& self) {
    return present::ObjectOf(self.cameraMain.get());
}

float SkillSteps::CameraRotation(const YourZorlin& self) {
    const engine::GameObject* camera = CameraObject(self);
    return camera ? camera->transform().rotation() : 0.0f;
}

engine::GameObject* SkillSteps::Launch(YourZorlin& self, std::string_view path, engine::Vec3 at,
                                       float speed) {
    engine::GameObject* missile =
        engine::Instantiate(path, at, CameraRotation(self), CameraObject(self));
    if (!missile)
        return nullptr;
    IgnoreOwnObject(self, missile);
    // The aim is taken once, at launch: with speed 15 and an opponent 3 right and 4 up the
    // velocity is (9, 12). Without an opponent the missile is still returned, but no velocity is
    // set here.
    if (const YourZorlin* opponent = self.otherZorlin.get())
        if (auto* rb = missile->GetComponent<engine::Rigidbody2D>())
            rb->SetVelocity(Towards(at.xy(), opponent->transform().position().xy()) * speed);
    return missile;
}

}  // namespace game
