/*
 * Adds a contact handler to the hopping brain: a touch stuns, stops and hurts the fighter and
 * marks its opponent for credit.
 */
#include "game/hazards/JellyFIshAI.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioKeys.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/Sound.h"

namespace game {

void JellyFIshAI::Start() {
    HP = kStartHP;
    // Without the base start the probe masks stay 0 and the floor probe never changes length.
    HoppingCreature::Start();
}

void JellyFIshAI::OnCollisionEnter(const engine::Collision2D& collision) {
    if (gameObject().isDestroyPending() || !collision.gameObject)
        return;
    const std::string& tag = collision.tag();
    if (tag != Tags::Player && tag != Tags::Invincible)
        return;
    YourZorlin* victim = collision.gameObject->GetComponentInParent<YourZorlin>();
    if (!victim)
        return;
    sound::PlaySFX(SFXS::MEDIUMHIT);
    victim->StunnedRoutine(kStun);
    if (engine::Rigidbody2D* rb = victim->body())
        rb->SetVelocity({0.0f, 0.0f});
    engine::GameObject& fighter = victim->gameObject();
    if (engine::GameObject* spark =
            engine::Instantiate("Particles/Spark", fighter.transform().position(), 0.0f, &fighter))
        engine::Destroy(spark, kSparkLife);
    // If a hazard finishes the fighter while this timer runs, ChainsawMove can announce a special
    // kill.
    if (YourZorlin* opponent = victim->otherZorlin.get())
        opponent->SpecialKillTimer = 1.0f;
    victim->HPCurrent -= kDamage;
    // Tested before it is lowered: the zaps find 3, 2, 1 and 0, so the fourth destroys it.
    if (HP <= 0)
        engine::Destroy(&gameObject());
    HP -= 1;
}

}  // namespace game
