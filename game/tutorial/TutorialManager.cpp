/*
 * Runs one tutorial step per load of the scene. Start stores the match settings, looks up the step
 * for the static counter and sets it up as a page, a live exercise or a return to the main menu. A
 * button press or the third smash then changes the counter and loads the scene again, so whatever
 * must carry over to the next step lives in the statics. Timed work runs in routines that check
 * after each wait whether they still apply.
 */
#include "game/tutorial/TutorialManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/KeyBindings.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/core/StaticState.h"
#include "game/fighters/YourZorlin.h"
#include "game/frontend/PauseController.h"
#include "game/match/GameController.h"
#include "game/match/MatchClock.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"
#include "game/tutorial/TutorialSteps.h"

namespace game {

bool TutorialManager::ChainsawBarrage = false;
bool TutorialManager::isTutorial = false;
int TutorialManager::tutorialSeq = 0;
int TutorialManager::smashCount = 0;

namespace {

// Only the initializer's side effect matters: it registers the reset before any tutorial exists. A
// new static that carries state between steps belongs in this list too.
[[maybe_unused]] const bool kTutorialStaticsRegistered = RegisterStaticReset([] {
    TutorialManager::isTutorial = false;
    TutorialManager::tutorialSeq = 0;
    TutorialManager::ChainsawBarrage = false;
    TutorialManager::smashCount = 0;
});

using Set = TutorialStep::Set;

constexpr int kSmashesToLearn = 3;
constexpr double kAfterSmashes = 3.0;  // real seconds, so the smash's slow motion does not drag
constexpr double kHelpEvery = 5.0;
constexpr float kHelpSpecial = 999.0f;
constexpr int kHelpHealth = 50;

void LoadTutorialScene() {
    sound::PlaySFX("SFX_READY");
    engine::Engine::Current().LoadScene(SceneNames::Tutorial);
}

// The match the tutorial plays: a duel of ZEPH (the player) against the computer's DROSS in the
// academy, to two kills.
void StoreTheTutorialMatch() {
    using engine::Settings;
    Settings::SetInt(Prefs::GAMEMODEint, static_cast<int>(Enums::GameMode::HEAD_TO_HEAD));
    Settings::SetInt(Prefs::KILLGOALint, static_cast<int>(Enums::KillGoal::KILL2));
    Settings::SetInt(Prefs::STAGEtype, static_cast<int>(Enums::Stage::MAGICAL_ACADEMY));
    Settings::SetInt(Prefs::WINGLEONEint, static_cast<int>(Enums::ZorlinName::ZEPH));
    Settings::SetInt(Prefs::WINGLETWOint, static_cast<int>(Enums::ZorlinName::DROSS));
    Settings::SetInt(Prefs::PLAYER1isHOOMAN, 1);
    Settings::SetInt(Prefs::PLAYER2isHOOMAN, 0);
    Settings::SetInt(Prefs::STAGENUMBER, 1);
    Settings::SetInt(Prefs::YOUareGAMEOVER, 0);
}

// Untouched keeps the value left by an earlier step, since the flag is static and outlives the
// scene.
void ApplyBarrage(Set barrage) {
    if (barrage != Set::kUntouched)
        TutorialManager::ChainsawBarrage = barrage == Set::kOn;
}

}  // namespace

void TutorialManager::Start() {
    isTutorial = true;
    GameController::difficulty = 0;
    StoreTheTutorialMatch();
    engine::Log::Info("tutSeq: " + std::to_string(tutorialSeq));
    // A run from the first step counts its own smashes, so a second run still teaches smashing.
    if (tutorialSeq == 0)
        smashCount = 0;
    // A counter with no entry in the table sets nothing up, and the scene runs as loaded.
    if (const TutorialStep* step = TutorialSteps::Find(tutorialSeq))
        SetUpStep(*step);
}

// The shared settings after the switch apply to pages and live steps; leaving returns before them,
// so the counter and barrage flag stay as they were.
void TutorialManager::SetUpStep(const TutorialStep& step) {
    switch (step.kind) {
        case TutorialStep::Kind::kLeave:
            engine::Engine::Current().LoadScene(SceneNames::MainMenu);
            return;
        case TutorialStep::Kind::kPage:
            // A page can only hide the second fighter, so all that matters here is whether the
            // step mentions it.
            ShowPage(step.page, step.secondFighter != Set::kUntouched);
            break;
        case TutorialStep::Kind::kLive:
            if (tutorialPanel)
                tutorialPanel->SetActive(false);
            if (!step.timeScaleUntouched)
                engine::Time::SetTimeScale(1.0);
            if (step.secondFighter != Set::kUntouched)
                ShowSecondFighter(step.secondFighter == Set::kOn);
            if (step.music)
                sound::PlayBGM(step.music);
            // The routine holds this pointer across its wait, so the step must outlive this call.
            if (step.pageAfter > 0.0)
                StartRoutine(PageAfter(this, &step));
            if (step.helpAfter > 0.0)
                StartRoutine(TutorialCheat(this, step.helpAfter));
            break;
    }
    ApplyBarrage(step.barrage);
    if (step.easiest)
        GameController::difficulty = 0;
    // Moves the counter without loading anything, which changes where the button leads: with 1
    // stored here, the next press loads step 2.
    if (step.seqAfter)
        tutorialSeq = *step.seqAfter;
}

void TutorialManager::ShowPage(const TutorialPage& page, bool hideSecondFighter) {
    if (tutorialPanel)
        tutorialPanel->SetActive(true);
    if (hideSecondFighter)
        ShowSecondFighter(false);
    // A page takes the pause menu's place: the next live step's speed must not wait on a resume.
    MatchClock::Reset();
    engine::Time::SetTimeScale(0.0);
    // Held off before it has started, it never hides its own menu.
    if (PauseController* pause = pauseController.get()) {
        pause->SetEnabled(false);
        if (pause->pausePanel)
            pause->pausePanel->SetActive(false);
    }
    // A missing text clears the field, whereas a missing label or picture leaves what the scene
    // already shows.
    present::SetText(tutorialText.get(), page.text ? page.text : "");
    if (page.label)
        present::SetText(buttonText.get(), page.label);
    if (page.picture)
        ShowTutImage(*page.picture);
    if (engine::GameObject* controls = present::ObjectOf(controlsText.get())) {
        controls->SetActive(page.controls != nullptr);
        present::SetText(controlsText.get(),
                         page.controls ? KeyBindings::Fill(page.controls, 1) : std::string());
    }
    // Must come after the picture is chosen, because it looks at which images are really active. A
    // picture the scene had showing therefore counts even when the page names none.
    if (layoutPage) {
        bool pictured = false;
        for (const auto& image : tutorialImages)
            if (engine::GameObject* o = present::ObjectOf(image.get()))
                pictured = pictured || o->activeSelf();
        layoutPage(pictured);
    }
}

// Does nothing while the controller or its second fighter is absent.
void TutorialManager::ShowSecondFighter(bool shown) {
    if (gameController && gameController->WingleTwo)
        gameController->WingleTwo->gameObject().SetActive(shown);
}

void TutorialManager::ShowTutImage(int toShow) {
    for (size_t i = 0; i < tutorialImages.size(); ++i)
        if (engine::GameObject* o = present::ObjectOf(tutorialImages[i].get()))
            o->SetActive(static_cast<int>(i) == toShow);
}

void TutorialManager::NextTutorial(bool isNextTutorial) {
    // A second press before the next step has loaded (a click and a key in one frame) would
    // skip a step.
    if (leaving_)
        return;
    // Nothing clears this again; the next scene brings its own manager with a fresh flag.
    leaving_ = true;
    // With false the counter stays put and the same step is loaded again.
    if (isNextTutorial)
        tutorialSeq += 1;
    LoadTutorialScene();
}

// Static, with the manager passed as a reference, so that it can be tested after the wait instead
// of being used through a stale this.
engine::Routine TutorialManager::PageAfter(engine::Ref<TutorialManager> self,
                                           const TutorialStep* step) {
    co_await engine::Wait(step->pageAfter);
    if (self)
        self->ShowPage(step->page, true);
}

engine::Routine TutorialManager::TutorialCheat(engine::Ref<TutorialManager> self, double after) {
    co_await engine::Wait(after);
    // Tops the player up for as long as the manager exists. With a first wait of 2, help arrives
    // at 2, 7, 12 and so on. The fighter is looked up afresh each round, and a round without one
    // is skipped without ending the loop.
    while (self) {
        GameController* gc = self->gameController.get();
        if (YourZorlin* player = gc ? gc->WingleOne.get() : nullptr) {
            player->SpecialCurrent += kHelpSpecial;
            player->HPCurrent += kHelpHealth;
        }
        co_await engine::Wait(kHelpEvery);
    }
}

// Uses only statics, so it needs no manager. Smashes one and two just count; the third and any
// later one each start a wait of their own.
engine::Routine TutorialManager::AfterHit() {
    smashCount += 1;
    if (smashCount < kSmashesToLearn)
        co_return;
    co_await MatchClock::WaitRealtime(kAfterSmashes);
    // Another smash's count may already have moved the tutorial on.
    if (!isTutorial || tutorialSeq != 9)
        co_return;
    // Turns 9 into 109, the page inside the smashing step. The change also makes the check above
    // fail for any other routine still waiting, so the scene is loaded once.
    tutorialSeq += 100;
    LoadTutorialScene();
}

}  // namespace game
