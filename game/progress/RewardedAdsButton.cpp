/*
 * Offers a rewarded advert through a button and pays points once it has been watched to the end.
 * Start takes the button's state from the service, connects the click to ShowAd and registers for
 * the service's reports, which arrive in OnAdvertReady and OnAdvertFinished.
 */
#include "game/progress/RewardedAdsButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/StoredNumbers.h"
#include "game/progress/LocalData.h"
#include "game/progress/SaveController.h"
#include "game/progress/SecretController.h"

namespace game {

engine::AdvertisingService& RewardedAdsButton::Service() {
    return engine::AdvertisingService::Of(engine());
}

void RewardedAdsButton::SetInteractable(bool interactable) {
    if (myButton)
        myButton->interactable = interactable;
}

void RewardedAdsButton::Awake() {
    if (!myButton)
        myButton = gameObject().GetComponent<engine::Button>();
}

void RewardedAdsButton::Start() {
    engine::AdvertisingService& service = Service();
    SetInteractable(service.IsReady(myPlacementId));
    // The handler keeps an engine reference to this component and tests it before the call,
    // instead of relying on a bare pointer.
    if (myButton)
        myButton->onClick.AddListener([self = engine::Ref<RewardedAdsButton>(this)] {
            if (self)
                self->ShowAd();
        });
    service.AddListener(this);
}

void RewardedAdsButton::ShowAd() {
    engine::AdvertisingService& service = Service();
    if (!service.IsReady(myPlacementId))
        return;
    // Set before Show, so a result reported during that call would still be accepted.
    awaitingAdvert_ = true;
    SetInteractable(false);  // until the placement is ready again
    service.Show(myPlacementId);
}

void RewardedAdsButton::OnAdvertReady(const std::string& placementId) {
    if (placementId == myPlacementId)
        SetInteractable(true);
}

void RewardedAdsButton::OnAdvertFinished(const std::string& placementId,
                                         engine::AdvertResult result) {
    // A report for another placement returns here without clearing the flag, so the awaited advert
    // can still pay.
    if (placementId != myPlacementId || !awaitingAdvert_)
        return;
    awaitingAdvert_ = false;
    switch (result) {
        case engine::AdvertResult::kFinished:
            LocalData::BP = SaturatingAdd(LocalData::BP, kGift);
            SaveController::SaveGame();  // the gift is kept even if the game ends right now
            if (secretController)
                secretController->WatchedVideo();
            // After a failed or skipped advert the button stays visible but disabled until
            // OnAdvertReady.
            gameObject().SetActive(false);
            break;
        case engine::AdvertResult::kFailed:
            engine::Log::Warning("The ad did not finish due to an error.");
            break;
        case engine::AdvertResult::kSkipped:
            break;
    }
}

}  // namespace game
