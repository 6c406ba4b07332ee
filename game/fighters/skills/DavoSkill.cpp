/*
 * Opens a hole above the caster and draws the opponent into it. PowerDAVO stores the hole as the
 * opponent's target and sets its DavoSkill flag; Pull steers by that target on each physics step,
 * and DavoReset removes hole and flag. Drag, stuns, invincibility and reset share kHoldTime, so
 * they end together.
 */
#include "game/fighters/skills/DavoSkill.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/Sound.h"

namespace game {

void DavoSkill::PowerDAVO(YourZorlin& self) {
    YourZorlin* opponent = self.otherZorlin.get();
    if (!opponent || opponent->gameObject().CompareTag(Tags::Dead))
        return;

    sound::PlaySFX("SFX_WINDEXPLODE");
    const engine::Vec3 at = self.transform().position();
    const engine::Vec3 point{at.x, at.y + kHoleHeight, at.z};
    // Given the camera's object as parent, so the hole keeps its place in the view while the arena
    // scrolls.
    engine::GameObject* hole =
        engine::Instantiate("Effects/GLIMWELL", point, 0.0f, SkillSteps::CameraObject(self));
    if (hole)
        engine::Instantiate("Particles/Smoke", point, 0.0f, hole);

    if (auto* rb = self.body())
        rb->SetDrag(kDrag);
    self.SetSteady(true);
    self.StunnedRoutine(kHoldTime);
    self.StartRoutine(SkillSteps::ResetDragRoutine(&self, kHoldTime));
    self.BeInvincible(0, kHoldTime, true);

    opponent->DavoSkill = true;
    opponent->target = hole;
    opponent->StunnedRoutine(kHoldTime);

    // Runs on the caster, with the opponent and the hole as Refs, since either may be gone after
    // the wait.
    self.StartRoutine(DavoReset(opponent, hole));
}

engine::Routine DavoSkill::DavoReset(engine::Ref<YourZorlin> opponent,
                                     engine::Ref<engine::GameObject> hole) {
    co_await engine::Wait(kHoldTime);
    // Comes before the opponent's test, so the hole is removed even when the opponent no longer
    // exists.
    if (hole)
        engine::Destroy(hole.get());
    if (!opponent)
        co_return;
    opponent->DavoSkill = false;
    opponent->SetSteady(false);
}

void DavoSkill::Pull(YourZorlin& pulled, float step) {
    engine::Rigidbody2D* rb = pulled.body();
    const engine::GameObject* hole = pulled.target.get();
    if (!rb || !hole)
        return;
    const engine::Transform& t = pulled.transform();
    const engine::Vec2 up = t.up();
    const engine::Vec2 to =
        SkillSteps::Towards(t.position().xy(), hole->transform().position().xy());
    // The speed goes along the fighter's own up, not straight at the hole, so it flies a curve
    // until the turn below has lined it up.
    rb->SetVelocity(up * (kPullSpeed * step));
    // The z of to x up: positive when the hole is to the right of the fighter's top.
    const float cross = to.x * up.y - to.y * up.x;
    // An upright fighter, up = (0, 1), with the hole to its right, to = (1, 0), has a cross of 1
    // and turns clockwise, at -1333.32 for a 0.02 s step. The turn fades to 0 as its top comes
    // into line with the hole.
    rb->SetAngularVelocity(-kTurnRate * step * cross);
}

}  // namespace game
