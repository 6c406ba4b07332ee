#include "game/fighters/skills/SolwickSkill.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/Sound.h"

namespace game {

void SolwickSkill::PowerSOLWICK(YourZorlin& self) {
    if (auto* rb = self.body()) {
        rb->SetDrag(kDrag);
        rb->SetGravityScale(0.0f);
    }
    // Set outright: the storm holds him exactly this long whatever stun was running.
    self.stunnedDuration = kStormTime;
    self.SetSteady(true);

    sound::PlaySFX("SFX_MECHA");
    engine::Transform& t = self.transform();
    SkillSteps::Spawn("Effects/AuraViolet", t.position(), t.rotation(), &self.gameObject(),
                      kStormTime);
    self.BeInvincible(0, kStormTime, true);

    self.StartRoutine(OraOra(&self, kPunches));
    self.StartRoutine(OraEnd(&self));
}

engine::Routine SolwickSkill::OraOra(engine::Ref<YourZorlin> self, int bala) {
    // Each pass is one punch; the loop stands for the routine starting a fresh copy of itself.
    for (; bala > 0; --bala) {
        if (!self)
            co_return;
        sound::PlaySFX("SFX_POP");
        sound::PlaySFX("SFX_HIT5");
        engine::Random& random = engine::Random::Global();
        const float a = random.Float(-kScatter, kScatter);
        const float b = random.Float(-kScatter, kScatter);
        const engine::Vec3 selfAt = self->transform().position();
        const engine::Vec3 at{selfAt.x + a, selfAt.y + b, selfAt.z};
        if (engine::GameObject* punch = SkillSteps::Launch(*self, "Effects/ORA", at, kPunchSpeed))
            if (const YourZorlin* opponent = self->otherZorlin.get()) {
                // The glove's knuckles lead: its right side points away from the opponent.
                const engine::Vec2 away = at.xy() - opponent->transform().position().xy();
                if (away.x != 0.0f || away.y != 0.0f)
                    punch->transform().SetRotation(std::atan2(away.y, away.x) * engine::kRadToDeg);
            }
        co_await engine::Wait(kPunchGap);
    }
}

engine::Routine SolwickSkill::OraEnd(engine::Ref<YourZorlin> self) {
    co_await engine::Wait(kStormTime);
    if (!self)
        co_return;
    if (auto* rb = self->body())
        rb->SetGravityScale(SkillSteps::kNormalGravityScale);
    self->SetSteady(false);
}

}  // namespace game
