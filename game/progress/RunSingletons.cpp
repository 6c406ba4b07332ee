#include "game/progress/RunSingletons.h"

#include "engine/core/Engine.h"
#include "game/frontend/AdsManager.h"
#include "game/frontend/HouseAdverts.h"
#include "game/frontend/ScreenshotKey.h"
#include "game/progress/ListExtensions.h"
#include "game/progress/SaveController.h"

namespace game {

void CreateRunSingletons(engine::Engine& engine, uint64_t seed) {
    // A stream of its own, apart from the match generator's.
    ListExtensions::rng.Seed(seed ^ 0x9E3779B97F4A7C15ull);
    engine::GameObject* saver = engine.CreateObject("SaveController");
    saver->AddComponent<SaveController>();
    engine.CreateObject("ScreenshotKey")->AddComponent<ScreenshotKey>();

    HouseAdverts::Install(engine);
    // The settings are in place before the creation hook initialises the service with them.
    engine::Engine::ConstructionScope scope(engine);
    auto* ads = engine.CreateObject("AdsManager")->AddComponent<AdsManager>();
    ads->gameID = HouseAdverts::kGameId;
    ads->testMode = HouseAdverts::kTestMode;
    ads->rewardedVideoPlacementId = HouseAdverts::kRewardedPlacement;
    ads->regularPlacementId = HouseAdverts::kRegularPlacement;
    ads->bannerPlacementId = HouseAdverts::kBannerPlacement;
}

}  // namespace game
