/*
 * Casts the time stop: PowerAZO gathers and freezes the loose objects, holds both fighters and
 * hands the objects to AzoTimeStop::Begin, which looks after the rest of the stop. The knives are
 * not started here; the stop's own routine starts AZOKunaifu once AZO floats free. TurnUpTowards
 * aims a knife at the throw and again at the release.
 */
#include "game/fighters/skills/AzoSkill.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/AzoTimeStop.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/hazards/ChainsawMove.h"
#include "game/match/Sound.h"

namespace game {

namespace {

constexpr float kSelfStun = 1.0f;
constexpr float kOpponentDrag = 1.0f;

// The velocity is left alone, so drag is what brings the object to rest. AzoTimeStop's Unfreeze
// gives back gravity, mass and drag, but for a saw it sets only the direction: Speed and rotation
// stay as they are set here.
void Freeze(engine::GameObject& o) {
    auto* rb = o.GetComponent<engine::Rigidbody2D>();
    if (!rb)
        return;
    rb->SetBodyType(engine::Rigidbody2D::BodyType::kDynamic);
    rb->SetGravityScale(0.0f);
    rb->SetMass(0.0f);
    rb->SetAngularDrag(AzoSkill::kFrozenDrag);
    rb->SetDrag(AzoSkill::kHangingDrag);
    if (o.CompareTag(Tags::Killers))
        if (auto* saw = o.GetComponent<ChainsawMove>()) {
            saw->Speed = 0.0f;
            saw->rotation = ChainsawMove::KillerRotate::NOT_ROTATING;
            saw->direction = ChainsawMove::KillerMove::UP;
        }
}

// Zeroing the velocity stops the fighter on the spot, and the drag then brakes later pushes. LetGo
// in AzoTimeStop is the counterpart and must cover whatever is changed here.
void Hold(YourZorlin& f, float drag) {
    if (auto* rb = f.body()) {
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetGravityScale(0.0f);
        rb->SetDrag(drag);
    }
    f.SetSteady(true);
}

}  // namespace

// Refs rather than pointers, because a killer or clone may be destroyed while time stands still;
// users test each one for null.
std::vector<engine::Ref<engine::GameObject>> AzoSkill::Gather() {
    std::vector<engine::Ref<engine::GameObject>> gathered;
    for (const char* tag : {Tags::Killers, Tags::PlayerClone})
        for (engine::GameObject* o : engine::FindGameObjectsWithTag(tag))
            gathered.emplace_back(o);
    return gathered;
}

void AzoSkill::TurnUpTowards(engine::GameObject& object, engine::Vec2 target) {
    const engine::Vec2 d = SkillSteps::Towards(object.transform().position().xy(), target);
    // A zero direction has no angle: atan2(0, 0) would give 0 and turn the object upright, so it
    // keeps its rotation instead.
    if (d.LengthSquared() == 0.0f)
        return;
    // Up is (-sin a, cos a) for a counter-clockwise angle a.
    object.transform().SetRotation(std::atan2(-d.x, d.y) * engine::kRadToDeg);
}

void AzoSkill::PowerAZO(YourZorlin& self) {
    engine::Transform& t = self.transform();
    SkillSteps::Spawn("Effects/HaroWarudoe", t.position(), t.rotation());
    sound::PlayVOX("VOX_HAROWARUDO");

    std::vector<engine::Ref<engine::GameObject>> toFloat = Gather();
    for (const auto& ref : toFloat)
        if (engine::GameObject* o = ref.get())
            Freeze(*o);

    YourZorlin* opponent = self.otherZorlin.get();
    self.BeInvincible(0, kStopTime, false);
    self.SetSpecialUseTimer(1.0f);
    // This second matches AzoTimeStop::kFloatFree, when AZO gets his gravity back and starts
    // throwing, so the two values belong together.
    self.StunnedRoutine(kSelfStun);
    Hold(self, kHangingDrag);
    if (opponent) {
        opponent->StunnedRoutine(kStopTime);
        Hold(*opponent, kOpponentDrag);
        // Stays set until AzoTimeStop::FreeTheWorld clears it.
        opponent->AZOSkill = true;
    }

    // The music, the scroll, the spawner and the release.
    AzoTimeStop::Begin(self, std::move(toFloat));
}

engine::Routine AzoSkill::AZOKunaifu(engine::Ref<YourZorlin> self, int bala) {
    // Each pass is one knife; the loop stands for the routine starting a fresh copy of itself.
    for (; bala > 0; --bala) {
        // Tested on each pass, since the fighter may disappear during the wait of the pass before.
        if (!self)
            co_return;
        sound::PlaySFX("SFX_POP");
        const engine::Vec3 at = self->transform().position();
        if (engine::GameObject* knife =
                SkillSteps::Launch(*self, "Effects/knaifu", at, kKnifeThrow)) {
            // With no opponent the knife keeps the rotation it was launched with.
            if (const YourZorlin* opponent = self->otherZorlin.get())
                TurnUpTowards(*knife, opponent->transform().position().xy());
            // Thrown gently and braked hard: it stops almost at once.
            if (auto* rb = knife->GetComponent<engine::Rigidbody2D>())
                rb->SetDrag(kKnifeDrag);
        }
        co_await engine::Wait(kKnifeGap);
    }
}

}  // namespace game
