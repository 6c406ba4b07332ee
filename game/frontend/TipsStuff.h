#pragma once

// The tips screen's continue button: shows a random tip, saves, counts arcade continues, and
// after 5 s lets the button lead back into the arcade run (a continue is pending) or to the
// main menu. It listens to the advertising service but shows no advert.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/AdvertisingService.h"
#include "game/frontend/HouseAdverts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class TipsStuff final : public engine::Behaviour, public engine::AdvertisingListener {
  public:
    std::string gameId = HouseAdverts::kGameId;
    std::string rewardedVideoAd = "rewardedVideo";
    std::string regularVideoAd = "video";
    bool testMode = false;
    engine::Ref<engine::Text> theTip;
    engine::Ref<engine::Button> continueButton;

    static constexpr const char* kTapToContinue = "Tap To Continue";
    static constexpr double kLockSeconds = 5.0;

    // Loads the stage screen, which replays the lost arcade stage.
    void Continue();
    // Stores "ADS" = 0 and loads the main menu.
    void BackToMain();

    void OnAdvertReady(const std::string& placementId) override;
    void OnAdvertError(const std::string& message) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    static engine::Routine UnlockRoutine(engine::Ref<TipsStuff> self, bool toContinue);
};

}  // namespace game
