/*
 * Prepares the screen shown before a fight and decides which scene follows it. Start copies the
 * stored mode into GameController, reads the fighters, and fills the texts and portraits through
 * Versus or HideVersus. A mode with a fight then starts the Fight routine, which loads the battle
 * scene after a delay. Arcade can instead stop at the game-over prompt, whose buttons lead to
 * Continue and BackToMenu, or load the ending.
 */
#include "game/progress/NextStage.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EnumTraits.h"
#include "game/core/Prefs.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneNames.h"
#include "game/match/GameController.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"
#include "game/progress/ArcadeLadder.h"
#include "game/progress/LocalData.h"
#include "game/progress/SaveController.h"

namespace game {

namespace {

using engine::Settings;
using Mode = Enums::GameMode;
using Z = Enums::ZorlinName;

constexpr const char* kVersusObject = "VSText";
// Survival's opponents are unknown until they come: the question-mark picture.
constexpr const char* kUnknownOpponent = "Zorlins/PLACEHOLDER";

// Characters are stored as the integer values of the enumeration, so renumbering it would change
// what existing settings mean.
Z Stored(const char* key) {
    return static_cast<Z>(Settings::GetInt(key));
}

std::string NameOf(Z z) {
    return std::string(EnumName(z));
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    present::SetText(text.get(), std::move(value));
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get())
        b->gameObject().SetActive(shown);
}

// An empty path means no portrait: the holder is hidden and the image keeps its old picture.
void ShowPicture(const engine::Ref<engine::GameObject>& holder,
                 const engine::Ref<engine::Image>& image, std::string_view templatePath) {
    if (engine::GameObject* o = holder.get())
        o->SetActive(!templatePath.empty());
    if (!templatePath.empty())
        present::SetPicture(image.get(), templatePath);
}

}  // namespace

void NextStage::Start() {
    ShowButton(yes, false);
    ShowButton(no, false);
    GameController::gameMode = static_cast<Mode>(Settings::GetInt(Prefs::GAMEMODEint));
    const Z human = ArcadeLadder::HumanCharacter();
    const Z one = Stored(Prefs::WINGLEONEint);
    const Z two = Stored(Prefs::WINGLETWOint);

    switch (GameController::gameMode) {
        case Mode::ARCADE: {
            const int n = Settings::GetInt(Prefs::STAGENUMBER);
            engine::Log::Info("Stage number: " + std::to_string(n));
            // Tested before RunIsOver, so a lost fight brings up the prompt whatever the stage
            // number and continue count say. Continue clears the flag.
            if (Settings::GetInt(Prefs::YOUareGAMEOVER) != 0) {
                if (engine::Text* t = StageText.get())
                    t->entry = engine::TextEntry::kNone;
                SetText(StageText, "GAME OVER");
                SetText(subText, "So...Continue?");
                HideVersus();
                ShowButton(yes, true);
                ShowButton(no, true);
                sound::PlayVOX("VOX_REMATCH");
                ArcadeLadder::LowerDynamicDifficulty();
                break;
            }
            // Comes before the RunIsOver test, so the visit that leads to the ending raises the
            // difficulty too.
            ArcadeLadder::RaiseDynamicDifficulty();
            const int stageEight =
                ArcadeLadder::StageEightDifficulty(Settings::GetInt(Prefs::DIFFICULTY));
            if (ArcadeLadder::RunIsOver(n, stageEight, Settings::GetInt(Prefs::CONTINUE_COUNT))) {
                SetText(StageText, "");
                SetText(subText, "");
                HideVersus();
                engine::Engine::Current().LoadScene(SceneNames::Ending);
                // Leaves before Fight is started, so no delayed battle load follows the ending.
                // The save after the switch still runs.
                break;
            }
            // A run resumed without its ladder (or a position past it) still gets a fight.
            if (LocalData::arcadeEnemies.size() < static_cast<size_t>(ArcadeLadder::kStages))
                ArcadeLadder::GetArcadeEnemies();
            // Stages count from 1 and the ladder from index 0, so stage 3 reads index 2. The clamp
            // keeps the index in range: a stored 0 gives stage 1, and a number above kStages gives
            // the last stage.
            const int stage = std::clamp(n, 1, ArcadeLadder::kStages);
            const Z enemy = LocalData::arcadeEnemies[static_cast<size_t>(stage - 1)];
            sound::PlayBGM("BGM_PRELUDE");
            // The position played, not the stored one: a damaged -1 plays and reads as stage 1.
            SetText(StageText, "Stage " + std::to_string(stage));
            SetText(subText, "Get ready for a bloody round...");
            Versus(NameOf(human), NameOf(enemy), ResourcePaths::ZorlinPicturePath(human),
                   ResourcePaths::ZorlinPicturePath(enemy));
            StartRoutine(Fight());
            break;
        }
        case Mode::SURVIVAL:
            sound::PlayBGM("BGM_PRELUDE");
            SetText(StageText, "Try to beat your best!");
            SetText(subText, "This is getting interesting...");
            Versus(NameOf(human), "EVERYONE!", ResourcePaths::ZorlinPicturePath(human),
                   kUnknownOpponent);
            StartRoutine(Fight());
            break;
        case Mode::HOLD_HANDS:
            sound::PlayBGM("BGM_PRELUDE");
            SetText(StageText, "Stay ALIVE as long as possible!");
            SetText(subText, "Find and get health cards if you can!");
            // Both partners share the first side: their names stand on two lines, but the single
            // portrait there is that of the first.
            Versus(NameOf(one) + "\r\n" + NameOf(two), "LANGAWS!",
                   ResourcePaths::ZorlinPicturePath(one), ResourcePaths::Langaw);
            StartRoutine(Fight());
            break;
        case Mode::HEAD_TO_HEAD:
        case Mode::TRAIN_YOUR_ZORLIN:
            sound::PlayBGM("BGM_PRELUDE");
            SetText(StageText, "HEAD TO HEAD!");
            SetText(subText, "Get ready for a bloody round...");
            Versus(NameOf(one), NameOf(two), ResourcePaths::ZorlinPicturePath(one),
                   ResourcePaths::ZorlinPicturePath(two));
            StartRoutine(Fight());
            break;
        // An unlisted mode starts no routine, so the screen stays up without loading a fight.
        default:
            HideVersus();
            break;
    }
    // Every branch ends in a break, so this also runs for the game-over prompt and the ending.
    SaveController::SaveGame();
    engine::Log::Info("dynamic D: " + std::to_string(LocalData::DynamicDifficulty));
}

void NextStage::Versus(const std::string& one, const std::string& two, std::string_view onePicture,
                       std::string_view twoPicture) {
    SetText(P1Name, one);
    SetText(P2Name, two);
    ShowPicture(P1Picture, P1Image, onePicture);
    ShowPicture(P2Picture, P2Image, twoPicture);
    ShowVersusObject(true);
}

void NextStage::ShowVersusObject(bool shown) {
    // The search runs while the reference is empty, and a found object is kept for later calls.
    if (!VSText)
        VSText = engine::FindObject(kVersusObject);
    if (engine::GameObject* vs = VSText.get())
        vs->SetActive(shown);
}

void NextStage::HideVersus() {
    SetText(P1Name, "");
    SetText(P2Name, "");
    ShowPicture(P1Picture, P1Image, "");
    ShowPicture(P2Picture, P2Image, "");
    ShowVersusObject(false);
}

engine::Routine NextStage::Fight() {
    // Start does not wait for this routine, so its save is done before the battle scene is loaded.
    co_await engine::Wait(kFightDelay);
    engine::Engine::Current().LoadScene(SceneNames::Battle);
}

void NextStage::Continue() {
    sound::PlaySFX("SFX_READY");
    // With the flag cleared, the next arcade visit to this screen goes past the prompt. Both
    // values are set before the scene change, so the next scene can already read them.
    Settings::SetInt(Prefs::YOUareGAMEOVER, 0);
    LocalData::isContinue = true;
    engine::Engine::Current().LoadScene(SceneNames::Tips);
}

// Loads the same scene as Continue; the difference is that the game-over flag and isContinue are
// left as they are.
void NextStage::BackToMenu() {
    sound::PlaySFX("SFX_TOGGLE");
    engine::Engine::Current().LoadScene(SceneNames::Tips);
}

}  // namespace game
