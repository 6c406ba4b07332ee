/*
 * Turns gravity round for a set of tagged objects and for both fighters, then puts it back after
 * kFieldTime. PowerKESSA gathers the objects, lifts them and hands the same list to LumoRelease,
 * which waits and restores normal gravity. Objects that appear while the field runs are in neither
 * step. The list holds refs, because a gathered object may be destroyed before the release reads
 * it.
 */
#include "game/fighters/skills/KessaSkill.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/hazards/ChainsawMove.h"

namespace game {

void KessaSkill::PowerKESSA(YourZorlin& self) {
    engine::Transform& t = self.transform();
    SkillSteps::Spawn("Particles/CircleWavePink", t.position(), t.rotation(), nullptr, 1.0);

    std::vector<engine::Ref<engine::GameObject>> gathered;
    for (const char* tag : {Tags::Killers, Tags::PlayerClone, Tags::Langaw, Tags::WuffoPoop})
        for (engine::GameObject* o : engine::FindGameObjectsWithTag(tag))
            gathered.emplace_back(o);
    for (const auto& ref : gathered) {
        engine::GameObject* o = ref.get();
        auto* rb = o ? o->GetComponent<engine::Rigidbody2D>() : nullptr;
        if (!rb)
            continue;
        // Gravity acts on dynamic bodies only, so the type is set before the scale. The bodies
        // stay dynamic at the release, which lets them fall.
        rb->SetBodyType(engine::Rigidbody2D::BodyType::kDynamic);
        rb->SetGravityScale(kLiftedGravityScale);
        if (o->CompareTag(Tags::Killers))
            if (auto* saw = o->GetComponent<ChainsawMove>()) {
                saw->Speed = kLiftedKillerSpeed;
                saw->direction = ChainsawMove::KillerMove::UP;
            }
    }

    YourZorlin* opponent = self.otherZorlin.get();
    engine::Rigidbody2D* rb = self.body();
    engine::Rigidbody2D* opponentBody = opponent ? opponent->body() : nullptr;
    if (rb)
        rb->SetVelocity({0.0f, 0.0f});
    if (opponentBody) {
        // The drift leads away from KESSA: with her at x 1 and the opponent at x 3 it is +1. Equal
        // x counts as not left and gives -1.
        const bool leftOfOpponent = t.position().x < opponent->transform().position().x;
        opponentBody->SetVelocity({leftOfOpponent ? kOpponentDrift : -kOpponentDrift, 0.0f});
    }

    self.BeInvincible(0, 3.0f, true);
    if (rb)
        rb->SetGravityScale(kSelfGravityScale);
    self.StunnedRoutine(kFieldTime);
    if (opponent) {
        // This stun is asked for 4 s against a field of 2 s, so it reaches past the return of
        // gravity.
        opponent->StunnedRoutine(4.0f);
        if (opponentBody)
            opponentBody->SetGravityScale(kOpponentGravityScale);
    }
    self.SetSteady(true);

    self.StartRoutine(LumoRelease(&self, std::move(gathered)));
}

engine::Routine KessaSkill::LumoRelease(engine::Ref<YourZorlin> self,
                                        std::vector<engine::Ref<engine::GameObject>> lifted) {
    co_await engine::Wait(kFieldTime);
    // The objects are released before self is checked, so they come down even when KESSA is gone
    // by then.
    for (const auto& ref : lifted) {
        engine::GameObject* o = ref.get();
        auto* rb = o ? o->GetComponent<engine::Rigidbody2D>() : nullptr;
        if (!rb)
            continue;
        rb->SetGravityScale(SkillSteps::kNormalGravityScale);
        if (o->CompareTag(Tags::Killers))
            if (auto* saw = o->GetComponent<ChainsawMove>())
                saw->direction = ChainsawMove::KillerMove::DOWN;
    }
    if (!self)
        co_return;
    if (YourZorlin* opponent = self->otherZorlin.get())
        if (auto* rb = opponent->body())
            rb->SetGravityScale(SkillSteps::kNormalGravityScale);
    if (auto* rb = self->body())
        rb->SetGravityScale(SkillSteps::kNormalGravityScale);
    self->SetSteady(false);
}

}  // namespace game
