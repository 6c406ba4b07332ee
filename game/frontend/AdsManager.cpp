/*
 * Claims the shared instance before initialising the service, so a later copy leaves Awake without
 * initialising it again.
 */
#include "game/frontend/AdsManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/AdvertisingService.h"
#include "game/core/StaticState.h"

namespace game {

engine::Ref<AdsManager> AdsManager::instance;

namespace {
// Registered during static initialisation; the reset empties the instance so the next manager to
// wake can claim it.
[[maybe_unused]] const bool kAdsManagerRegistered =
    RegisterStaticReset([] { AdsManager::instance.reset(); });
}  // namespace

void AdsManager::Awake() {
    engine::Engine& engine = engine::Engine::Current();
    if (instance) {
        engine.Destroy(&gameObject());
        return;
    }
    instance = this;
    engine.DontDestroyOnLoad(&gameObject());
    engine::AdvertisingService::Of(engine).Initialize(gameID, testMode);
}

}  // namespace game
