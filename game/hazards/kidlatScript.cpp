/*
 * The box collider's enabled state is the bolt's only record of being dangerous. Awake starts a
 * timer that switches the box off, and a hit switches it off sooner; whichever comes second
 * changes nothing.
 */
#include "game/hazards/kidlatScript.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/frontend/HitFeel.h"
#include "game/match/MatchClock.h"
#include "game/match/Sound.h"

namespace game {

void kidlatScript::Awake() {
    sound::PlaySFX("SFX_GUNHIT");
    if (HitFeel::Reduced())
        if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>())
            sprite->color.a = kReducedAlpha;
    StartRoutine(taposNa(this));
}

engine::Routine kidlatScript::taposNa(engine::Ref<kidlatScript> self) {
    co_await MatchClock::WaitRealtime(kDangerTime);
    // A bolt removed during the wait leaves the reference empty, and there is nothing left to
    // disarm.
    if (self)
        self->Disarm();
}

void kidlatScript::OnTriggerEnter(engine::Collider2D& other) {
    // Both fighters may enter in one physics step; the first one disarms the bolt.
    if (!armed())
        return;
    engine::GameObject& it = other.gameObject();
    // Contacts that fail this test or the next return without disarming, so the bolt can still
    // strike a fighter afterwards.
    if (!it.CompareTag(Tags::Player) && !it.CompareTag(Tags::Invincible))
        return;
    YourZorlin* victim = it.GetComponent<YourZorlin>();
    if (!victim)
        return;
    sound::PlaySFX("SFX_MEDIUMHIT");
    victim->StunnedRoutine(kStun);
    if (auto* rb = victim->body())
        rb->SetVelocity({0.0f, 0.0f});
    if (engine::GameObject* spark =
            engine::Instantiate("Particles/Spark", it.transform().position(), 0.0f, &it))
        engine::Destroy(spark, kSparkLife);
    // Subtracted without a floor here: 6 health becomes -4.
    victim->HPCurrent -= kDamage;
    Disarm();
}

bool kidlatScript::armed() const {
    // A bolt without a box counts as disarmed, so the trigger handler ignores its contacts.
    const engine::BoxCollider2D* box = Box();
    return box && box->enabled();
}

void kidlatScript::Disarm() {
    if (engine::BoxCollider2D* box = Box())
        box->SetEnabled(false);
}

engine::BoxCollider2D* kidlatScript::Box() const {
    return gameObject().GetComponent<engine::BoxCollider2D>();
}

}  // namespace game
