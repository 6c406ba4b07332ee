/*
 * Opens and closes the match's pause panel and holds the match clock and the match's input along
 * with it. The panel's active flag is the paused state, so there is no separate one to keep in
 * step. Pausing takes effect at once, while resuming restarts the clock at once but gives the
 * input back in a later Update().
 */
#include "game/frontend/PauseController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "game/core/LaunchFlags.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/match/GameController.h"
#include "game/match/MatchClock.h"
#include "game/match/References.h"
#include "game/match/Sound.h"
#include "game/progress/LocalData.h"

namespace game {

using engine::Input;
using engine::Key;

void PauseController::Start() {
    if (pausePanel)
        pausePanel->SetActive(false);
}

bool PauseController::isPaused() const {
    return pausePanel && pausePanel->activeSelf();
}

void PauseController::HoldMatchInput(bool hold) {
    if (GameController* gc = References::GameController())
        gc->SetEnabled(!hold);
}

void PauseController::Pause() {
    sound::PlaySFX("SFX_READY");
    if (pausePanel)
        pausePanel->SetActive(true);
    MatchClock::Pause();
    HoldMatchInput(true);
    // A pause that comes before the hand-back cancels it, or the next Update() would enable the
    // match's input under the open menu.
    handBackPending_ = false;
    changedFrame_ = engine::Time::frameCount();
}

void PauseController::OK() {
    sound::PlaySFX("SFX_TOGGLE");
    if (pausePanel)
        pausePanel->SetActive(false);
    // Slow motion or a stopped clock carries on where it was.
    MatchClock::Resume();
    handBackPending_ = true;
    changedFrame_ = engine::Time::frameCount();
}

void PauseController::Back() {
    // Leaving does not go through OK(), so the pause's hold on time is undone here before the next
    // scene loads.
    MatchClock::Reset();
    engine::Time::SetTimeScale(1.0);
    sound::PlaySFX("SFX_READY");
    LocalData::isContinue = false;
    engine::Settings::SetInt(Prefs::SHOW_ADS, 1);
    engine::Log::Info(std::string("Before Tips: ") + (LocalData::isContinue ? "true" : "false"));
    engine().LoadScene(SceneNames::Tips);
}

void PauseController::Update() {
    if (changedFrame_ == engine::Time::frameCount())
        return;
    if (handBackPending_) {
        handBackPending_ = false;
        HoldMatchInput(false);
    }
    const engine::InputState& in = Input::State();
    // With the developer keys on, Escape scores a kill instead.
    const bool escape = !LaunchFlags::devKeys && in.GetKeyDown(Key::kEscape);
    const bool start = in.GetJoystickButtonDown(kStartButton);
    if (isPaused()) {
        if (escape || start)
            OK();
        return;
    }
    // Losing focus or a pad can only open the menu, so it stays open when either happens during a
    // pause.
    if (escape || start || in.focusLost() || in.padUnplugged())
        Pause();
}

}  // namespace game
