/*
 * Turns a hard enough hit by a fighter into a single kill. The contact is filtered by tag and
 * speed first; the kill count, sound, splat and gauge gain then follow in one pass.
 */
#include "game/hazards/LangawAI.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioKeys.h"
#include "game/core/ResourcePaths.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/GameController.h"
#include "game/match/Sound.h"

namespace game {

void LangawAI::Awake() {
    gameObject().tag =
        GameController::gameMode == Enums::GameMode::HOLD_HANDS ? Tags::Langaw : Tags::PlayerClone;
}

void LangawAI::OnCollisionEnter(const engine::Collision2D& collision) {
    if (dead_ || !collision.gameObject || collision.tag() != Tags::Player)
        return;
    // The speed must exceed the limit, so a hit at exactly 15 leaves the fly alive.
    if (!collision.rigidbody || !(collision.rigidbody->speed() > kKillSpeed))
        return;
    dead_ = true;
    GameController::LangawKills += 1;
    sound::PlaySFX(SFXS::SLASH);
    const auto& t = transform();
    engine::Destroy(&gameObject());
    if (engine::GameObject* splat =
            engine::Instantiate(ResourcePaths::BloodSplatSmol, t.position(), t.rotation()))
        engine::Destroy(splat, kSplatLife);
    // The search goes up through the parents, so a hit by a child part of the fighter still earns
    // the gauge.
    if (auto* fighter = collision.gameObject->GetComponentInParent<YourZorlin>())
        fighter->SpecialCurrent += kSpecialGain;
}

}  // namespace game
