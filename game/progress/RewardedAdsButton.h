#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/AdvertisingService.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class SecretController;

// The shop's "watch an advert" button: pressable only while the rewarded placement is ready;
// a finished advert gives 500 points, saved at once, and the button goes away. A skipped or
// failed advert gives nothing.
class RewardedAdsButton final : public engine::Behaviour, public engine::AdvertisingListener {
  public:
    // Scene data.
    std::string gameId;
    std::string myPlacementId = "rewardedVideo";
    bool testMode = false;
    engine::Ref<SecretController> secretController;
    engine::Ref<engine::Button> myButton;

    static constexpr int32_t kGift = 500;

    // The button's press: shows the placement.
    void ShowAd();

    void OnAdvertReady(const std::string& placementId) override;
    void OnAdvertFinished(const std::string& placementId, engine::AdvertResult result) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::AdvertisingService& Service();
    void SetInteractable(bool interactable);

    // Set by a press and cleared by its advert's end, so one advert pays at most once.
    bool awaitingAdvert_ = false;
};

}  // namespace game
