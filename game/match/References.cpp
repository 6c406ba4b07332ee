/*
 * Holds the current scene's References in a static Ref, filled on Awake and emptied by a
 * registered static reset, so GameController() yields nullptr whenever either link is missing.
 */
#include "game/match/References.h"

#include "game/core/StaticState.h"
#include "game/match/GameController.h"

namespace game {

engine::Ref<References> References::instance;

namespace {

[[maybe_unused]] const bool kReferencesRegistered =
    RegisterStaticReset([] { References::instance.reset(); });

}  // namespace

void References::Awake() {
    instance = this;
}

GameController* References::GameController() {
    return instance ? instance->m_GameController.get() : nullptr;
}

}  // namespace game
