/*
 * Handles the main menu's buttons by storing what the next scene needs and then loading it.
 * Choices travel through Settings and static fields, not arguments, so each handler writes them
 * before its Load call. Arcade is the one mode that may stop on the way: with a run in progress it
 * opens ContinuePanel, whose choices are ArcadeContinue and ArcadeStartOver.
 */
#include "game/frontend/MainMenuController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "game/core/Enums.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/frontend/CreditsController.h"
#include "game/match/Sound.h"
#include "game/progress/LocalData.h"

namespace game {
namespace {

using Mode = Enums::GameMode;

// A routine, so the short pause before the hit and the title music does not hold up Start.
engine::Routine TitleFanfare() {
    co_await engine::Wait(0.3);
    sound::PlaySFX("SFX_HEAVYHIT");
    sound::PlayBGM("BGM_TITLE");
}

void StoreMode(Mode mode) {
    engine::Settings::SetInt(Prefs::GAMEMODEint, static_cast<int>(mode));
}

void Load(const char* scene) {
    engine::Engine::Current().LoadScene(scene);
}

// Every mode button sounds the same.
void StartMode(Mode mode) {
    sound::PlaySFX("SFX_SPLASH");
    StoreMode(mode);
    Load(SceneNames::ZorlinSelect);
}

}  // namespace

void MainMenuController::Start() {
    engine::Screen::SetTargetFrameRate(60);
    // The time scale is global, so a paused or slowed value left by an earlier scene would
    // otherwise carry on in the menu.
    engine::Time::SetTimeScale(1.0);
    StartRoutine(TitleFanfare());
    if (ContinuePanel)
        ContinuePanel->SetActive(false);
    engine::Log::Info(engine::DataFolder::Path());
}

void MainMenuController::Arcade() {
    // Stage 1, also the default when nothing is stored, means there is no run to continue, so
    // character selection opens directly. A stored 4, for example, opens the panel instead.
    if (engine::Settings::GetInt(Prefs::STAGENUMBER, 1) == 1) {
        StartMode(Mode::ARCADE);
        return;
    }
    sound::PlaySFX("SFX_SPLASH");
    if (ContinuePanel)
        ContinuePanel->SetActive(true);
}

void MainMenuController::ArcadeContinue() {
    sound::PlaySFX("SFX_SPLASH");
    StoreMode(Mode::ARCADE);
    // Continuing skips the character selection, so the last arcade pick is written back here for
    // the stage to use.
    engine::Settings::SetInt(Prefs::WINGLEONEint, static_cast<int>(LocalData::arcadeLastPick));
    Load(SceneNames::StageNumber);
}

void MainMenuController::ArcadeStartOver() {
    StartMode(Mode::ARCADE);
}

void MainMenuController::HeadToHead() {
    StartMode(Mode::HEAD_TO_HEAD);
}

void MainMenuController::Survival() {
    StartMode(Mode::SURVIVAL);
}

void MainMenuController::Coop() {
    StartMode(Mode::HOLD_HANDS);
}

// Unlike the mode buttons, this stores no game mode; the previously stored one remains when the
// profiles open.
void MainMenuController::Train() {
    sound::PlaySFX("SFX_SPLASH");
    Load(SceneNames::Profiles);
}

void MainMenuController::Settings() {
    sound::PlaySFX("SFX_SPLASH");
    Load(SceneNames::Settings);
}

void MainMenuController::GoToSecret() {
    Load(SceneNames::Secret);
}

void MainMenuController::Credits() {
    sound::PlaySFX("SFX_SPLASH");
    // Set before the load because the credits read and clear it as they start.
    CreditsController::fromMenu = true;
    Load(SceneNames::Credits);
}

void MainMenuController::CloseContinue() {
    sound::PlaySFX("SFX_TOGGLE");
    if (ContinuePanel)
        ContinuePanel->SetActive(false);
}

void MainMenuController::Quit() {
    engine().RequestQuit();
}

}  // namespace game
