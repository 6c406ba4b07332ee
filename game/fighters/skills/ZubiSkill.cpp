/*
 * Plays a scripted attack while the match clock is stopped. PowerZUBI sets the pose, drag and
 * invincibility and starts ZubiSmash, which goes through two bursts of static, a jump across the
 * opponent, a wind-up and the blow. The waits run on real time because game time does not advance
 * until the clock restarts just before the blow. The fighter may vanish during a wait, so it is
 * tested again before its next use.
 */
#include "game/fighters/skills/ZubiSkill.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/frontend/HitFeel.h"
#include "game/match/MatchClock.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"

namespace game {

namespace {

// Centres the noise on the camera, at depth 0, and hands it to the caller, who has to destroy it.
// The result may be null. Under reduced flashes the opacity is only ever lowered: 1.0 becomes
// 0.35, while 0.2 stays 0.2.
engine::GameObject* Static(YourZorlin& self) {
    sound::PlaySFX("SFX_STATIC");
    const engine::Vec2 cam = present::CameraPosition(self.cameraMain.get());
    engine::GameObject* noise = engine::Instantiate("Effects/static", {cam.x, cam.y, 0.0f}, 0.0f);
    // The static flickers over the whole screen; reduced flashes keep it faint.
    if (noise && HitFeel::Reduced())
        if (auto* sprite = noise->GetComponent<engine::SpriteRenderer>())
            sprite->color.a = std::min(sprite->color.a, ZubiSkill::kReducedStaticAlpha);
    return noise;
}

// Takes a reference rather than a pointer because the noise may already be gone when the wait
// ends.
void DestroyIfThere(const engine::Ref<engine::GameObject>& object) {
    if (object)
        engine::Destroy(object.get());
}

}  // namespace

void ZubiSkill::PowerZUBI(YourZorlin& self) {
    sound::PlaySFX("SFX_ZUBI");
    present::SetTrigger(&self.gameObject(), "FALL");
    if (auto* rb = self.body())
        rb->SetDrag(kDrag);
    self.BeInvincible(0, 1.0f, true);
    self.StartRoutine(ZubiSmash(&self));
}

// In real seconds from the start, the first static ends at 0.2, the jump comes at 2.0, the second
// static ends at 2.25 and the blow falls at 3.6.
engine::Routine ZubiSkill::ZubiSmash(engine::Ref<YourZorlin> self) {
    // A match left while the clock is stopped starts it again as it goes (GameController).
    MatchClock::SetTimeScale(0.0);
    engine::Ref<engine::GameObject> first = Static(*self);
    co_await MatchClock::WaitRealtime(kFirstStatic);

    DestroyIfThere(first);
    co_await MatchClock::WaitRealtime(kStill);
    if (!self)
        co_return;

    engine::Ref<engine::GameObject> second = Static(*self);
    engine::Transform& t = self->transform();
    // With the opponent at x = 5, a fighter at 2 lands at 6 and one at 8 lands at 4. He takes the
    // opponent's height but keeps his own depth.
    if (const YourZorlin* opponent = self->otherZorlin.get()) {
        const engine::Vec3 o = opponent->transform().position();
        const bool leftOfOpponent = t.position().x < o.x;
        t.SetPosition(
            engine::Vec3{o.x + (leftOfOpponent ? kBehind : -kBehind), o.y, t.position().z});
    }
    // Having changed sides, he has to face the other way; the flip is relative to his current
    // facing.
    if (auto* sprite = self->gameObject().GetComponent<engine::SpriteRenderer>())
        sprite->flipX = !sprite->flipX;
    co_await MatchClock::WaitRealtime(kSecondStatic);

    DestroyIfThere(second);
    if (!self)
        co_return;
    self->transform().SetRotation(0.0f);
    co_await MatchClock::WaitRealtime(kWindUp);
    if (!self)
        co_return;

    YourZorlin& z = *self;
    engine::Transform& at = z.transform();
    z.SetSpecialUseTimer(1.0f);
    sound::PlaySFX("SFX_WINDEXPLODE");
    engine::Instantiate("Effects/crack", at.position(), 0.0f);
    MatchClock::SetTimeScale(kSmashTimeScale);

    const YourZorlin* opponent = z.otherZorlin.get();
    // Worked out afresh, since the jump swapped the sides. Standing at 6 with the opponent at 5,
    // he is not on the left, so the smash appears at 5.5, between the two.
    const bool leftOfOpponent = opponent && at.position().x < opponent->transform().position().x;
    const engine::Vec3 p = at.position();
    const engine::Vec3 smashAt{p.x + (leftOfOpponent ? 0.5f : -0.5f), p.y - 0.3f, p.z};
    engine::GameObject* smash =
        engine::Instantiate("Effects/ZubiSmash", smashAt, at.rotation(), &z.gameObject());
    // The drag drops from 90 to 15 so that the small upward hop is not smothered at once. This
    // happens before the test of `smash`, so he hops even without one.
    if (auto* rb = z.body()) {
        rb->SetVelocity(at.up() * 5.0f);
        rb->SetDrag(15.0f);
    }
    if (!smash)
        co_return;
    if (auto* sprite = smash->GetComponent<engine::SpriteRenderer>())
        sprite->flipX = leftOfOpponent;
    // The smash is a child of the fighter and overlaps him, so it must be told to ignore him.
    SkillSteps::IgnoreOwnObject(z, smash);
    engine::Instantiate("Particles/ACTIVATEBLUE", smash->transform().position(),
                        smash->transform().rotation(), smash);
    engine::Destroy(smash, kSmashLife);
}

}  // namespace game
