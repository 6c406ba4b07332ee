/*
 * Surrounds the opponent with hopping clones that wear its look, while the fighter hides under
 * NESSARA's cloak. PowerSEVRIN builds the clones, starts one SilaMoves routine for each, then
 * cloaks the fighter and starts SevrinShow. Clones and cloak both last five seconds, so the clones
 * go about when the fighter returns. Without an opponent there are no clones, but the fighter
 * still hides.
 */
#include "game/fighters/skills/SevrinSkill.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ResourcePaths.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/NessaraSkill.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"

namespace game {

namespace {

// The clone takes the copied fighter's size: its picture and its body.
void SizeLike(engine::GameObject& clone, const YourZorlin& model) {
    const engine::GameObject& m = model.gameObject();
    // Each size is copied only when both objects have the component; otherwise the clone keeps its
    // template's value.
    if (auto* theirs = m.GetComponent<engine::SpriteRenderer>())
        if (auto* mine = clone.GetComponent<engine::SpriteRenderer>())
            mine->size = theirs->size;
    if (auto* theirs = m.GetComponent<engine::CircleCollider2D>())
        if (auto* mine = clone.GetComponent<engine::CircleCollider2D>())
            mine->SetRadius(theirs->radius());
}

}  // namespace

void SevrinSkill::PowerSEVRIN(YourZorlin& self) {
    if (YourZorlin* opponent = self.otherZorlin.get()) {
        const std::string poses = ResourcePaths::ZorlinAnimationSetPath(opponent->zorlinType);
        const engine::Vec3 at = opponent->transform().position();
        auto& physics = self.engine().physics();
        // Colliders of the clones made so far, so that each new one can be paired with all earlier
        // ones.
        std::vector<engine::Collider2D*> made;
        for (int i = 0; i < kClones; ++i) {
            engine::GameObject* clone =
                engine::Instantiate(ResourcePaths::WingleClone, at, self.transform().rotation());
            if (!clone)
                break;
            // The removal is booked at once, so a clone's life does not depend on SEVRIN still
            // being there.
            engine::Destroy(clone, kCloneLife);
            clone->tag = Tags::PlayerClone;
            SkillSteps::IgnoreOwnObject(self, clone);
            present::AdoptAnimations(clone, poses);
            SizeLike(*clone, *opponent);
            const auto* sprite = clone->GetComponent<engine::SpriteRenderer>();
            // A clone without a visible picture is removed and ends the loop, as the remaining
            // ones would be built from the same template and poses.
            if (!sprite || !sprite->enabled()) {
                engine::Destroy(clone);
                break;
            }
            // Born on one point, clones would push each other apart at random; they pass
            // through one another instead.
            auto* collider = clone->GetComponent<engine::Collider2D>();
            // The fifth clone is paired with four others, which makes ten pairs when all five have
            // colliders.
            for (engine::Collider2D* other : made)
                if (collider)
                    physics.IgnoreCollision(collider, other);
            if (collider)
                made.push_back(collider);
            // The first hop follows SEVRIN's own rotation, which the clone was created with. Later
            // hops choose their own tilt.
            if (auto* rb = clone->GetComponent<engine::Rigidbody2D>())
                rb->SetVelocity(clone->transform().up() * kHopSpeed);
            self.StartRoutine(SilaMoves(clone));
        }
    }

    NessaraSkill::Cloak(self);
    self.SetSteady(true);
    self.StunnedRoutine(kHideTime);
    self.StartRoutine(SevrinShow(&self));
}

engine::Routine SevrinSkill::SilaMoves(engine::Ref<engine::GameObject> sila) {
    for (;;) {
        co_await engine::Wait(engine::Random::Global().Float(0.5f, 1.5f));
        // The clone may be destroyed during any wait, and this check is the way out of the endless
        // loop.
        if (!sila)
            co_return;
        sound::PlaySFX("SFX_POP");
        engine::Transform& t = sila->transform();
        // The tilt is set first because the hop follows t.up(). At 20 degrees a speed of 10 gives
        // about 9.4 upwards and 3.4 sideways, to either side with equal chance.
        t.SetRotation(engine::Random::Global().Chance(0.5f) ? kHopTilt : -kHopTilt);
        if (auto* rb = sila->GetComponent<engine::Rigidbody2D>())
            rb->SetVelocity(t.up() * kHopSpeed);
    }
}

engine::Routine SevrinSkill::SevrinShow(engine::Ref<YourZorlin> self) {
    co_await engine::Wait(kHideTime);
    if (!self)
        co_return;
    self->acceleration = 1.0f;
    self->transform().SetRotation(0.0f);
    if (auto* rb = self->body())
        rb->SetDrag(12.0f);
    // Uncloak brings back just the collider and the aura. Drag, flag, steadiness and tag are reset
    // around it, all before the next wait, so CloakStep cannot mark him Invincible again.
    NessaraSkill::Uncloak(*self);
    self->SetSpecialUseTimer(0.4f);
    self->NessSkill = false;
    self->SetSteady(false);
    sound::PlaySFX("SFX_TING");
    self->gameObject().tag = Tags::Player;

    co_await engine::Wait(0.5);
    // The second wait needs its own check, since the fighter can disappear during this half second
    // too.
    if (!self)
        co_return;
    if (auto* rb = self->body())
        rb->SetMass(SkillSteps::kNormalMass);
    self->BeInvincible(0, 0.5f, true);
}

}  // namespace game
