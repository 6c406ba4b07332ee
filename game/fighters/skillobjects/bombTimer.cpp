/*
 * Counts a bomb down and blows it up. Start lights a routine for the fuse, and both that routine
 * and contact with a player-tagged object lead to Explode, where exploded_ lets only the first
 * through. The length of the fuse is read in Start, so a later change of timex no longer moves the
 * moment of the explosion, only its size.
 */
#include "game/fighters/skillobjects/bombTimer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioKeys.h"
#include "game/core/SpeedLimit.h"
#include "game/core/Tags.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/frontend/HitFeel.h"
#include "game/match/Sound.h"

namespace game {

namespace {
constexpr float kBigFuse = 4.0f;
constexpr float kExplosionLife = 1.2f;
constexpr float kDriftSpeed = 2.0f;  // the arena's scrolling speed
constexpr float kMaxSpeed = 20.0f;
}  // namespace

void bombTimer::Start() {
    sound::PlaySFX(SFXS::TING);
    fuse_ = StartRoutine(timeBomb(this, timex));
}

engine::Routine bombTimer::timeBomb(engine::Ref<bombTimer> self, float seconds) {
    co_await engine::Wait(seconds);
    // The bomb can be gone by the time the wait ends, so self is tested before use.
    if (self)
        self->Explode();
}

void bombTimer::Explode() {
    if (exploded_)
        return;
    exploded_ = true;
    if (fuse_ != 0)
        StopRoutine(fuse_);
    fuse_ = 0;
    sound::PlaySFX(SFXS::EXPLOSION);
    // The exact comparison works because 4.0 has an exact float value: 4.0 gives 0.9 and Boom, 3.9
    // gives 0.6 and Boom2.
    HitFeel::Impact(timex == kBigFuse ? 0.9f : 0.6f);
    const auto& t = transform();
    const char* path = timex == kBigFuse ? "Effects/Boom" : "Effects/Boom2";
    SkillSteps::Spawn(path, t.position(), t.rotation(), nullptr, kExplosionLife);
    engine::Destroy(&gameObject());
}

void bombTimer::OnCollisionEnter(const engine::Collision2D& collision) {
    if (collision.gameObject && collision.tag() == Tags::Player)
        Explode();
}

void bombTimer::FixedUpdate() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    // At a step of 0.02 s this moves the bomb 0.04 units.
    transform().Translate({kDriftSpeed * dt, 0.0f});
    if (auto* rb = gameObject().GetComponent<engine::Rigidbody2D>())
        LimitSpeed(*rb, kMaxSpeed);
}

}  // namespace game
