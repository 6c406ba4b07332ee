/*
 * Holds the player on a tip for a few seconds, then gives the button one of two destinations.
 * Awake locks the button and clears its listeners; Start reads and clears the pending-continue
 * flag, updates the stored count and starts UnlockRoutine with the choice, which after the wait
 * unlocks the button and attaches the matching action. Adverts can also unlock the button, and an
 * advert error replaces the tip.
 */
#include "game/frontend/TipsStuff.h"
#include "game/core/StoredNumbers.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/match/PromptMessage.h"
#include "game/match/Sound.h"
#include "game/progress/LocalData.h"
#include "game/progress/SaveController.h"

namespace game {

using engine::Settings;

void TipsStuff::Awake() {
    continueButton = gameObject().GetComponent<engine::Button>();
    if (continueButton) {
        continueButton->interactable = false;
        // Clears earlier listeners so that a press runs just the action UnlockRoutine adds.
        continueButton->onClick.RemoveAllListeners();
    }
    engine::AdvertisingService::Of(engine::Engine::Current()).AddListener(this);
}

void TipsStuff::Start() {
    sound::PlayBGM("BGM_TITLE");
    sound::PlayVOX("VOX_KONOBANGUMI");
    if (theTip)
        theTip->text = PromptMessage::GetRandomTipsMessages().MainMessage();
    SaveController::SaveGame();
    engine::Log::Info(std::string("During Tips: ") + (LocalData::isContinue ? "True" : "False") +
                      " asd: " + std::to_string(Settings::GetInt(Prefs::SHOW_ADS)));
    if (LocalData::isContinue) {
        // Cleared as soon as it is read, so the next visit isn't counted as a continue too. The
        // routine gets the choice as an argument because the flag no longer holds it.
        LocalData::isContinue = false;
        const int count = SaturatingAdd(Settings::GetInt(Prefs::CONTINUE_COUNT), 1);
        Settings::SetInt(Prefs::CONTINUE_COUNT, count);
        engine::Log::Info("continue count: " + std::to_string(count));
        StartRoutine(UnlockRoutine(this, true));
    } else {
        Settings::SetInt(Prefs::CONTINUE_COUNT, 0);
        StartRoutine(UnlockRoutine(this, false));
    }
}

engine::Routine TipsStuff::UnlockRoutine(engine::Ref<TipsStuff> self, bool toContinue) {
    co_await engine::Wait(kLockSeconds);
    // The screen may have gone during the wait, so self is tested again before use.
    if (!self || !self->continueButton)
        co_return;
    engine::Button& button = *self->continueButton;
    button.interactable = true;
    if (auto* label = button.gameObject().GetComponentInChildren<engine::Text>(true))
        label->text = kTapToContinue;
    // Captures by value, since the routine has ended by the time the button is pressed.
    button.onClick.AddListener([self, toContinue] {
        if (!self)
            return;
        if (toContinue)
            self->Continue();
        else
            self->BackToMain();
    });
}

void TipsStuff::Continue() {
    engine::Engine::Current().LoadScene(SceneNames::StageNumber);
}

void TipsStuff::BackToMain() {
    Settings::SetInt(Prefs::SHOW_ADS, 0);
    engine::Engine::Current().LoadScene(SceneNames::MainMenu);
}

void TipsStuff::OnAdvertReady(const std::string& placementId) {
    if (placementId == rewardedVideoAd && continueButton)
        continueButton->interactable = true;
}

void TipsStuff::OnAdvertError(const std::string& message) {
    engine::Log::Error("Worked on my machine");
    if (theTip)
        theTip->text = message;
    if (continueButton)
        continueButton->interactable = true;
}

}  // namespace game
