/*
 * Plays a sound and destroys the shot on its first contact with an object tagged Player; other
 * contacts do not use it up.
 */
#include "game/fighters/skillobjects/PewHit.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"
#include "game/audio/AudioKeys.h"
#include "game/core/Tags.h"
#include "game/match/Sound.h"

namespace game {

void PewHit::OnCollisionEnter(const engine::Collision2D& collision) {
    if (spent_ || !collision.gameObject || collision.tag() != Tags::Player)
        return;
    spent_ = true;
    sound::PlaySFX(SFXS::SMALLHIT);
    engine::Destroy(&gameObject());
}

}  // namespace game
