/*
 * Runs the credits on two tracks: a timed sequence started in Start, and impatient, which moves
 * one panel forward per call. Both end by loading the main menu. The static fromMenu carries a
 * choice into the scene and is used up on arrival.
 */
#include "game/frontend/CreditsController.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/core/SceneNames.h"
#include "game/core/StaticState.h"
#include "game/core/StoredNumbers.h"
#include "game/match/Sound.h"
#include "game/progress/LocalData.h"

namespace game {

bool CreditsController::fromMenu = false;

namespace {

[[maybe_unused]] const bool kCreditsRegistered =
    RegisterStaticReset([] { CreditsController::fromMenu = false; });

using engine::GameObject;
using engine::Ref;
using engine::Routine;

// An unassigned panel counts as hidden, so the chain in impatient passes over it.
bool Showing(const Ref<GameObject>& panel) {
    return panel && panel->activeSelf();
}

void SetShown(const Ref<GameObject>& panel, bool shown) {
    if (panel)
        panel->SetActive(shown);
}

Routine ShowFourthPanel(Ref<CreditsController> credits) {
    co_await engine::Wait(5.0);
    sound::PlaySFX("SFX_INSTANT");
    if (credits)
        SetShown(credits->TTC4, true);
}

}  // namespace

// The sequence `back`.
Routine CreditsSequence(Ref<CreditsController> credits) {
    // Counted from the start, the thanks come at 10 s, the first panel at 25 s, the reward at 135
    // s and the menu at 145 s.
    co_await engine::Wait(10.0);
    sound::PlayVOX("VOX_THANKYOU");
    co_await engine::Wait(15.0);
    if (credits)
        SetShown(credits->TTC1, true);
    co_await engine::Wait(110.0);
    // The controller must still exist at this point for the reward to be paid.
    if (credits && credits->rewarding_) {
        LocalData::BP = SaturatingAdd(LocalData::BP, CreditsController::kReward);
        sound::PlaySFX("SFX_HEALS");
    }
    co_await engine::Wait(10.0);
    engine::Engine::Current().LoadScene(SceneNames::MainMenu);
}

void CreditsController::Start() {
    // Copied before it is cleared, because the sequence needs the answer over two minutes later.
    // Clearing it makes the next visit a rewarded one unless the flag is set again.
    rewarding_ = !fromMenu;
    fromMenu = false;
    StartRoutine(CreditsSequence(this));
    // Cleared, an image would draw as a plain rectangle; the slideshow never runs, so none shows.
    if (image) {
        image->sprite = {};
        image->SetEnabled(false);
    }
    sound::PlayBGM("BGM_PSALM6");
}

void CreditsController::impatient() {
    // The first visible panel in this order decides the step, so one call never advances two
    // panels.
    if (Showing(TTC1)) {
        sound::PlaySFX("SFX_INSTANT");
        SetShown(TTC1, false);
        SetShown(TTC2, true);
    } else if (Showing(TTC2)) {
        sound::PlaySFX("SFX_INSTANT");
        SetShown(TTC2, false);
        SetShown(TTC3, true);
    } else if (Showing(TTC3)) {
        sound::PlaySFX("SFX_EXPLOSION");
        SetShown(TTC3, false);
        // For the next five seconds none of the panels in this chain is showing, so further calls
        // do nothing until the fourth appears.
        StartRoutine(ShowFourthPanel(this));
    } else if (Showing(TTC4)) {
        sound::PlaySFX("SFX_INSTANT");
        SetShown(TTC4, false);
        SetShown(TTC5, true);
    } else if (Showing(TTC5)) {
        engine().LoadScene(SceneNames::MainMenu);
    }
}

}  // namespace game
