#pragma once

// Starts the advertising service once per run and keeps its settings. The first manager
// becomes `instance` and survives every scene load; any later copy removes itself.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class AdsManager final : public engine::Behaviour {
  public:
    std::string gameID;
    bool testMode = false;
    std::string rewardedVideoPlacementId;
    std::string regularPlacementId;
    std::string bannerPlacementId;

    static engine::Ref<AdsManager> instance;

    const std::string& GetGameID() const { return gameID; }
    bool GetTestMode() const { return testMode; }
    const std::string& GetRewardedPlacementID() const { return rewardedVideoPlacementId; }
    const std::string& GetRegularPlacementID() const { return regularPlacementId; }
    const std::string& GetBannerPlacementID() const { return bannerPlacementId; }

  protected:
    void Awake() override;
};

}  // namespace game
