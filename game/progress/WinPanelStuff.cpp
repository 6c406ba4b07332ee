/*
 * Settles a finished match when the result screen starts. Start reads the kill counts and winner
 * that the match left in Settings, picks the texts and sounds, and has ItemisedPoints complete the
 * tally in SecretController::AddBP and describe it in points_. Only then is the tally paid into
 * the balance, cleared and saved, so these steps must keep their order. ShowContinue brings up the
 * button after a delay, and Continue uses the isWin that Start set to choose the next scene.
 */
#include "game/progress/WinPanelStuff.h"
#include "game/core/StoredNumbers.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/core/EnumTraits.h"
#include "game/core/Prefs.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneNames.h"
#include "game/frontend/CountUpText.h"
#include "game/match/GameController.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"
#include "game/progress/LocalData.h"
#include "game/progress/ProfilesStuff.h"
#include "game/progress/SaveController.h"
#include "game/progress/SecretController.h"

namespace game {

namespace {

using engine::Settings;
using Mode = Enums::GameMode;

// Takes a long long so that the 64-bit products in ItemisedPoints are printed without narrowing.
std::string N(long long v) {
    return std::to_string(v);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    present::SetText(text.get(), std::move(value));
}

// A type without a profile falls back to its enum name, so the winner line still has a name to
// show.
std::string FullName(Enums::ZorlinName z) {
    if (auto profile = ProfilesStuff::GetProfiles(z))
        return profile->FullName();
    return std::string(EnumName(z));
}

}  // namespace

int WinPanelStuff::GetMaxKill() {
    switch (Settings::GetInt(Prefs::KILLGOALint)) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 2:
            return 3;
        default:
            return 5;
    }
}

void WinPanelStuff::Start() {
    if (AudioManager::instance)
        AudioManager::instance->UnMuteAll();
    sound::PlayBGM("BGM_SUBMERGED");
    // The delay before the continue button is in game seconds, so a time scale left over from the
    // match would change how long it lasts.
    engine::Time::SetTimeScale(1.0);

    LocalData::TotalMatches = SaturatingAdd(LocalData::TotalMatches, 1);
    isWin = false;

    const Mode mode = GameController::gameMode;
    const int oneKills = StoredCount(Settings::GetInt(Prefs::WINGLEONE_KILLSint));
    const int twoKills = StoredCount(Settings::GetInt(Prefs::WINGLETWO_KILLSint));
    const int maxKill = GetMaxKill();
    int loserKills = 0;
    bool newBest = false;
    if (mode == Mode::HOLD_HANDS || mode == Mode::SURVIVAL) {
        const bool coop = mode == Mode::HOLD_HANDS;
        // A reference, so assigning to best below updates the high score in LocalData itself.
        int32_t& best = coop ? LocalData::CoopHighScore : LocalData::SurvivalHighScore;
        SetText(WinnerMessageText, "Anyway, you killed...");
        SetText(WinnerNameText, N(oneKills) + (coop ? " Wingle Flies." : " Zorlins."));
        // Only a strictly higher count is a new best: equalling the old score, or ending with 0
        // kills against a best of 0, takes the other branch.
        if (best < oneKills) {
            best = oneKills;
            sound::PlayVOX("VOX_HIGHSCORE");
            SetText(KillsText, "WOW! You get the high score! \r\nGo buy yourself a burger!");
            newBest = true;
        } else {
            sound::PlayVOX("VOX_BETTERLUCK");
            SetText(KillsText, "Last time you killed " + N(best) + " tho..");
        }
    } else {
        SetText(WinnerMessageText, "And the winner is...");
        const auto winner =
            static_cast<Enums::ZorlinName>(Settings::GetInt(Prefs::WINNERzorlinType));
        SetText(WinnerNameText, FullName(winner) + "!");
        // loserKills becomes the smaller of the two counts; on equal counts the else branch gives
        // the same number.
        if (oneKills < twoKills) {
            loserKills = oneKills;
            engine::Log::Info("P2 WIN");
        } else {
            loserKills = twoKills;
            engine::Log::Info("P1 WIN");
        }
        if (Settings::GetInt(Prefs::WINNERisHOOMAN) == 1) {
            sound::PlayVOX("VOX_VICTORY");
            Settings::SetInt(Prefs::YOUareGAMEOVER, 0);
            // Each kill the loser fell short of the goal pays 50: with a goal of 5 and 3 loser
            // kills that is (5 - 3) * 50 = 100. It is added to whatever the tally already holds,
            // and ItemisedPoints later prints this amount without adding it again.
            SecretController::AddBP += (maxKill - loserKills) * 50;
            isWin = true;
        } else {
            sound::PlayVOX("VOX_DEFEAT");
            Settings::SetInt(Prefs::YOUareGAMEOVER, 1);
        }
        SetText(KillsText, "Killed " + N(maxKill) + " out of " + N(loserKills) + " deaths!");
    }

    // Read again because the earlier winner exists only inside the versus branch, while the
    // picture is set in every mode.
    const auto winner = static_cast<Enums::ZorlinName>(Settings::GetInt(Prefs::WINNERzorlinType));
    if (engine::GameObject* holder = WingleWinner.get())
        for (engine::GameObject* child : holder->children())
            if (engine::Image* image = present::ImageOn(child)) {
                // Only the first child that has an image gets the picture; the loop stops there.
                present::SetPicture(image, ResourcePaths::ZorlinPicturePath(winner));
                break;
            }

    // Must come after isWin and the high scores are set, and before the tally and kill counters
    // are cleared, since it reads all of them.
    ItemisedPoints(maxKill, loserKills, oneKills, newBest);

    // The award, once per visit and before any tap.
    Settings::SetInt(Prefs::BP,
                     SaturatingAdd(Settings::GetInt(Prefs::BP), SecretController::AddBP));
    // The balance is kept both in Settings and in LocalData, so the same tally is added to each
    // before it is cleared. Clearing it keeps these points from being paid again after the next
    // match.
    LocalData::BP = SaturatingAdd(LocalData::BP, SecretController::AddBP);
    SecretController::AddBP = 0;
    LocalData::SpecialKillCount = 0;
    LocalData::TechnicalKillCount = 0;
    LocalData::toSave = true;
    points_ += "\r\nTotal BP: " + N(LocalData::BP);
    if (CountUpText* roll = countUp.get())
        roll->Play(points_);
    else
        SetText(GainedBP, points_);

    present::SetInteractable(TapToContinue.get(), true);
    if (engine::Button* b = TapToContinue.get())
        b->gameObject().SetActive(false);
    // The button was just hidden; this routine shows it again once the delay has passed.
    StartRoutine(ShowContinue());
    // Comes last, after the match count, high scores, balance and counters have their final
    // values.
    SaveController::SaveGame();
}

void WinPanelStuff::ItemisedPoints(int maxKill, int loserKills, int score, bool newBest) {
    int32_t& add = SecretController::AddBP;
    points_.clear();
    switch (GameController::gameMode) {
        case Mode::ARCADE:
        case Mode::HEAD_TO_HEAD: {
            const int s = LocalData::SpecialKillCount;
            const int t = LocalData::TechnicalKillCount;
            points_ += "Special Kill(s): " + N(s) + " (+" + N(40LL * s) + "BP)\r\n";
            points_ += "Technical Kill(s): " + N(t) + " (+" + N(25LL * t) + "BP)\r\n";
            // Shown on a win only, because Start adds the 50 per kill only then.
            if (isWin) {
                const int diff = maxKill - loserKills;
                points_ += "Deaths Difference: " + N(diff) + " (+" + N(50LL * diff) + "BP)\r\n";
            }
            // With 2 special and 1 technical kills this adds 80 + 25 = 105; on top of the 100 from
            // a win by two kills, the tally is 205.
            add += 40 * s + 25 * t;
            points_ += "You gained " + N(add) + " BP.\r\n";
            // The factor applies to the whole tally, win points included, and a fraction is
            // dropped: 205 * 1.5 = 307.5 becomes 307. Other difficulty values leave the tally as
            // it is.
            switch (Settings::GetInt(Prefs::DIFFICULTY)) {
                case 1:
                    add = static_cast<int32_t>(add * 1.5);
                    points_ += "Difficulty Bonus +150%  = " + N(add) + " BP";
                    break;
                case 2:
                    add = add * 2;
                    points_ += "Difficulty Bonus +200%  = " + N(add) + " BP";
                    break;
                case 3:
                    add = static_cast<int32_t>(add * 2.5);
                    points_ += "Difficulty Bonus +250%  = " + N(add) + " BP";
                    break;
                default:
                    break;
            }
            break;
        }
        case Mode::SURVIVAL:
        case Mode::HOLD_HANDS: {
            const bool coop = GameController::gameMode == Mode::HOLD_HANDS;
            // In these two modes the tally is only reported, not increased here. c is the share
            // explained by kills, such as 25 * 10 = 250 for ten co-op kills, and on a new best the
            // rest of the tally is listed as the bonus.
            const long long c = (coop ? 25LL : 50LL) * score;
            points_ += (coop ? "Langaw Kill(s): " : "Zorlin Kill(s): ") + N(score) + " (+" + N(c) +
                       "BP)\r\n";
            if (newBest)
                points_ += "HighScore Bonus: " +
                           N(coop ? LocalData::CoopHighScore : LocalData::SurvivalHighScore) +
                           " (+" + N(add - c) + "BP)\r\n";
            points_ += "You gained " + N(add) + " BP.";
            break;
        }
        default:
            break;
    }
}

void WinPanelStuff::Update() {
    // A tap or key during the count-up shows the final figures at once.
    CountUpText* roll = countUp.get();
    // Without a count-up, or once it has finished, there is nothing to cut short and input is not
    // looked at.
    if (!roll || roll->finished())
        return;
    bool pressed = engine::Input::State().anyKeyDown();
    for (const engine::Pointer& p : engine::Input::State().pointers())
        pressed = pressed || p.down;
    if (pressed)
        roll->Finish();
}

// The button is fetched after the wait, not before, so the null check reflects its state at the
// moment it is shown.
engine::Routine WinPanelStuff::ShowContinue() {
    co_await engine::Wait(kContinueDelay);
    if (engine::Button* b = TapToContinue.get())
        b->gameObject().SetActive(true);
}

void WinPanelStuff::Continue() {
    sound::PlaySFX("SFX_READY");
    // Hidden before the scene change is requested, so that a second tap does not raise the stage
    // number twice.
    if (engine::Button* b = TapToContinue.get())
        b->gameObject().SetActive(false);
    if (GameController::gameMode != Mode::ARCADE) {
        engine::Engine::Current().LoadScene(SceneNames::Tips);
        return;
    }
    // Only a win moves the arcade on, for example from stage 4 to 5; after a defeat the same stage
    // number is loaded again.
    if (isWin)
        Settings::SetInt(Prefs::STAGENUMBER,
                         SaturatingAdd(Settings::GetInt(Prefs::STAGENUMBER), 1));
    engine::Engine::Current().LoadScene(SceneNames::StageNumber);
}

}  // namespace game
