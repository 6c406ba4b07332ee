/*
 * Runs the match setup screen: mode, kill goal, arena, and for each of two seats a character, a
 * human or computer player and a ready state. Awake and Start fill the fields from Settings and
 * the mode's rules, the toggles change them and redraw labels, and SelectZorlin buttons write the
 * character fields directly. Every ready press ends in GameNaBa, which does nothing until both
 * seats are ready, then stores the choices and loads the next scene. Two endless routines decorate
 * the screen meanwhile.
 */
#include "game/frontend/ZorlinSelect.h"
#include "game/core/StoredNumbers.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/core/Prefs.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneNames.h"
#include "game/frontend/SelectLabels.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"
#include "game/progress/ArcadeLadder.h"
#include "game/progress/LocalData.h"
#include "game/progress/SaveController.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

using engine::Settings;
using M = Enums::GameMode;

void SetLabel(engine::Button* button, const std::string& value) {
    if (!button)
        return;
    if (auto* text = button->gameObject().GetComponentInChildren<engine::Text>(true))
        text->text = value;
}

// Button text is also state here: ToggleReady and UndoReady compare it with kSwitch and kReady, so
// those labels must be set from the constants. A missing button or text reads as empty.
std::string Label(engine::Button* button) {
    if (!button)
        return {};
    auto* text = button->gameObject().GetComponentInChildren<engine::Text>(true);
    return text ? text->text : std::string();
}

void Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

bool SecretSecondSeat(M mode) {
    return mode == M::ARCADE || mode == M::SURVIVAL;
}

// One seat's widgets and state, so the two seats share the toggles' code.
struct Seat {
    // These are references, so writing through a Seat changes the screen's own fields; a Seat must
    // not outlive its ZorlinSelect.
    engine::Ref<engine::Button>& ready;
    engine::Ref<engine::Button>& player;
    engine::Ref<engine::GameObject>& panel;
    engine::Ref<engine::GameObject>& shroud;
    engine::Ref<engine::Text>& name;
    bool& isHuman;
    bool& isReady;
};

Seat SeatOf(ZorlinSelect& s, int seat) {
    if (seat == 1)
        return {s.Ready1,        s.Player1,  s.Player1Panel, s.Shroud1,
                s.WingleOneName, s.isHuman1, s.isReady1};
    return {s.Ready2,        s.Player2,  s.Player2Panel, s.Shroud2,
            s.WingleTwoName, s.isHuman2, s.isReady2};
}

}  // namespace

void ZorlinSelect::Awake() {
    engine::Screen::SetTargetFrameRate(60);
    gameMode = StoredEnum<M>(Settings::GetInt(Prefs::GAMEMODEint));
    ShowModeTexts();
    killGoal = StoredEnum<Enums::KillGoal>(Settings::GetInt(Prefs::KILLGOALint));
    ShowKillGoal();
    stage = Enums::Stage::RANDOM;
    ShowStage();
}

void ZorlinSelect::Start() {
    TutorialManager::isTutorial = false;
    // Title music that is already playing carries on instead of starting over.
    if (!AudioManager::instance || !AudioManager::instance->IsBGMPlaying("BGM_TITLE"))
        sound::PlayBGM("BGM_TITLE");
    zorlinType1 = static_cast<Enums::ZorlinName>(Settings::GetInt(Prefs::WINGLEONEint));
    zorlinType2 = static_cast<Enums::ZorlinName>(Settings::GetInt(Prefs::WINGLETWOint));
    killGoal = Enums::KillGoal::KILL2;
    ShowKillGoal();

    SetShroud();
    // In HEAD_TO_HEAD and TRAIN_YOUR_ZORLIN these calls flip each seat's initial human flag and
    // write its label. In the other modes they only play the sound, and the branches below set the
    // flags.
    ToggleAIPlayer1();
    ToggleAIPlayer2();

    StartRoutine(EyeRoutine(this));
    StartRoutine(FlyRoutine(this));

    if (SecretSecondSeat(gameMode)) {
        Settings::SetInt(Prefs::CONTINUE_COUNT, 0);
        SetLabel(Ready2.get(), kSwitch);
        // The computer's seat is ready from the outset, so one press on Ready1 makes both seats
        // ready and starts the match.
        isHuman1 = true;
        isHuman2 = false;
        isReady1 = false;
        isReady2 = true;
    } else if (gameMode == M::HOLD_HANDS) {
        isHuman1 = true;
        isHuman2 = true;
        SetLabel(Player1.get(), kHooman);
        SetLabel(Player2.get(), kHooman);
    }

    engine::Log::Info("Data folder: " + engine::DataFolder::Path());
    // Carries out a save requested by another screen, such as the settings screen on its way out.
    if (LocalData::toSave)
        SaveController::SaveGame();
}

void ZorlinSelect::ShowModeTexts() {
    present::SetText(GameModeText.get(), SelectLabels::ModeTitle(gameMode));
    // Training keeps the description that was shown before it.
    if (gameMode != M::TRAIN_YOUR_ZORLIN)
        present::SetText(Subtext.get(), SelectLabels::ModeSubtext(gameMode));
}

void ZorlinSelect::ShowKillGoal() {
    SetLabel(KillGoalBtn.get(), SelectLabels::KillGoalLabel(gameMode, killGoal));
}

void ZorlinSelect::ShowStage() {
    SetLabel(StageSelect.get(), SelectLabels::StageLabel(gameMode, stage));
}

void ZorlinSelect::ToggleGameMode(int forward) {
    sound::PlaySFX("SFX_TOGGLE");
    // Any nonzero argument steps forward. Modes run from 0 to 4 and wrap: 4 forward gives 5, then
    // 0; 0 back gives -1, then 4. A new mode needs both limits raised.
    int m = static_cast<int>(gameMode) + (forward ? 1 : -1);
    if (m > 4)
        m = 0;
    if (m < 0)
        m = 4;
    gameMode = static_cast<M>(m);
    // Also redraws the kill goal, whose label depends on the mode.
    SetShroud();
    ShowModeTexts();
    // The arena label reads "------" in the arcade only.
    ShowStage();
}

void ZorlinSelect::ToggleKillGoal(int forward) {
    engine::Log::Info("ToggleKillGoal");
    sound::PlaySFX("SFX_TOGGLE");
    int k = static_cast<int>(killGoal) + (forward ? 1 : -1);
    if (k > 3)
        k = 0;
    if (k < 0)
        k = 3;
    killGoal = static_cast<Enums::KillGoal>(k);
    ShowKillGoal();
}

Enums::Stage ZorlinSelect::NextStage(Enums::Stage stage, bool forward) {
    using S = Enums::Stage;
    int s = static_cast<int>(stage) + (forward ? 1 : -1);
    // THE_ARCHITECT can't be picked, so a step that lands on it takes one more the same way. This
    // comes before the wrap, so that a second step past an end is still caught. The wrapped value
    // is not tested again: THE_ARCHITECT must be neither 0 nor RANDOM, and RANDOM must stay the
    // highest value.
    if (s == static_cast<int>(S::THE_ARCHITECT))
        s += forward ? 1 : -1;
    if (s > static_cast<int>(S::RANDOM))
        s = 0;
    if (s < 0)
        s = static_cast<int>(S::RANDOM);
    return static_cast<S>(s);
}

void ZorlinSelect::ToggleStageSelect(int forward) {
    sound::PlaySFX("SFX_TOGGLE");
    stage = NextStage(stage, forward != 0);
    ShowStage();
}

void ZorlinSelect::ToggleAIPlayer1() {
    ToggleAIPlayer(1);
}

void ZorlinSelect::ToggleAIPlayer2() {
    ToggleAIPlayer(2);
}

void ZorlinSelect::ToggleAIPlayer(int seat) {
    sound::PlaySFX("SFX_TING");
    if (gameMode != M::HEAD_TO_HEAD && gameMode != M::TRAIN_YOUR_ZORLIN)
        return;
    Seat s = SeatOf(*this, seat);
    s.isHuman = !s.isHuman;
    SetLabel(s.player.get(), s.isHuman ? kHooman : kComputer);
}

// Fits the seats to the current mode, at the start and after each mode change. Arcade and survival
// cover seat two and give it to the computer; the other modes uncover both seats and leave the
// human flags alone.
void ZorlinSelect::SetShroud() {
    ShowKillGoal();
    if (SecretSecondSeat(gameMode)) {
        Show(Player2Panel.get(), true);
        Show(Shroud2.get(), true);
        Show(Player1Panel.get(), false);
        Show(Shroud1.get(), false);
        present::SetText(WingleTwoName.get(), kSecret);
        isHuman2 = false;
        SetLabel(Player2.get(), kComputer);
        return;
    }
    Show(Player1Panel.get(), false);
    Show(Shroud1.get(), false);
    Show(Player2Panel.get(), false);
    Show(Shroud2.get(), false);
    present::SetText(WingleOneName.get(), "wala naman");
    present::SetText(WingleTwoName.get(), "wala naman");
}

void ZorlinSelect::ToggleReady1() {
    ToggleReady(1);
}

void ZorlinSelect::ToggleReady2() {
    ToggleReady(2);
}

void ZorlinSelect::ToggleReady(int seat) {
    sound::PlaySFX("SFX_READY");
    Seat here = SeatOf(*this, seat);
    Seat there = SeatOf(*this, seat == 1 ? 2 : 1);
    // Example: with the human in seat one, pressing Ready2 (labelled kSwitch) makes seat two human
    // and not ready, and seat one computer and ready. Ready1 now carries kSwitch, so the player
    // can move back. GameNaBa does nothing yet; a second press on Ready2 starts the match.
    if (Label(here.ready.get()) == kSwitch) {
        // The human moves to this seat; the computer plays the other one in secret.
        Show(here.panel.get(), false);
        Show(here.shroud.get(), false);
        present::SetText(here.name.get(), "ewan");
        Show(there.panel.get(), true);
        Show(there.shroud.get(), true);
        present::SetText(there.name.get(), kSecret);
        here.isHuman = true;
        here.isReady = false;
        there.isHuman = false;
        there.isReady = true;
        SetLabel(there.ready.get(), kSwitch);
        SetLabel(here.player.get(), kHooman);
        SetLabel(there.player.get(), kComputer);
    } else {
        here.isReady = !here.isReady;
    }
    // Also replaces kSwitch after a move, so the next press on this button toggles ready instead
    // of moving again.
    SetLabel(here.ready.get(), here.isReady ? kReady : kNotReady);
    GameNaBa();
}

// The choices go to Settings before the scene loads, since this screen's fields end with it. The
// stage number and game-over flag are reset with them, so each start from here is a new run.
void ZorlinSelect::GameNaBa() {
    if (!isReady1 || !isReady2)
        return;
    Settings::SetInt(Prefs::GAMEMODEint, static_cast<int>(gameMode));
    Settings::SetInt(Prefs::KILLGOALint, static_cast<int>(killGoal));
    Settings::SetInt(Prefs::STAGEtype, static_cast<int>(stage));
    Settings::SetInt(Prefs::WINGLEONEint, static_cast<int>(zorlinType1));
    Settings::SetInt(Prefs::WINGLETWOint, static_cast<int>(zorlinType2));
    Settings::SetInt(Prefs::PLAYER1isHOOMAN, isHuman1 ? 1 : 0);
    Settings::SetInt(Prefs::PLAYER2isHOOMAN, isHuman2 ? 1 : 0);
    Settings::SetInt(Prefs::STAGENUMBER, 1);
    Settings::SetInt(Prefs::YOUareGAMEOVER, 0);
    if (gameMode == M::ARCADE) {
        // The player's pick is the human seat's character, which is seat two's after a move.
        LocalData::arcadeLastPick = isHuman1 ? zorlinType1 : zorlinType2;
        GetArcadeEnemies();
    }
    engine::Engine::Current().LoadScene(SceneNames::StageNumber);
}

void ZorlinSelect::GetArcadeEnemies() {
    ArcadeLadder::GetArcadeEnemies();
}

void ZorlinSelect::GoToSecret() {
    engine::Engine::Current().LoadScene(SceneNames::Secret);
}

// Returns true only if it took back a ready state, so the caller can tell whether the press was
// used up. Going through ToggleReady also gives the sound and label; the seat is then not ready,
// so its GameNaBa call can't start the match.
bool ZorlinSelect::UndoReady(int seat) {
    Seat here = SeatOf(*this, seat);
    // A "Switch" seat is the computer's, ready by itself: nothing the player chose.
    if (!here.isReady || Label(here.ready.get()) != kReady)
        return false;
    ToggleReady(seat);
    return true;
}

void ZorlinSelect::BackTOMain() {
    LocalData::toSave = true;
    engine::Engine::Current().LoadScene(SceneNames::MainMenu);
}

// Each pass begins with the wait, so the continue below can't turn this into a busy loop. The
// screen may close during a wait, hence the second test of self.
engine::Routine ZorlinSelect::EyeRoutine(engine::Ref<ZorlinSelect> self) {
    while (self) {
        co_await engine::Wait(engine::Engine::Current().random().Float(4.0f, 80.0f));
        if (!self)
            co_return;
        engine::Engine& e = engine::Engine::Current();
        const float dy = e.random().Float(-4.0f, 2.0f);
        engine::Camera* camera = self->cameraMain.get();
        // The eye is a stage event's template; a build without it leaves the screen plain.
        if (!camera || !e.content().FindTemplate(ResourcePaths::EyeOfDoom))
            continue;
        if (engine::GameObject* eye =
                e.Instantiate(ResourcePaths::EyeOfDoom, &camera->gameObject())) {
            // The position is set from the camera's after creation, with a random height: a camera
            // at y = 0 puts the eye between -4 and 2. Depth is a fixed 0, not the camera's own.
            const engine::Vec3 at = camera->transform().position();
            eye->transform().SetPosition(engine::Vec3{at.x - 0.14f, at.y + dy, 0.0f});
        }
    }
}

engine::Routine ZorlinSelect::FlyRoutine(engine::Ref<ZorlinSelect> self) {
    while (self) {
        co_await engine::Wait(engine::Engine::Current().random().Float(20.0f, 60.0f));
        if (!self)
            co_return;
        engine::Engine& e = engine::Engine::Current();
        engine::Camera* camera = self->cameraMain.get();
        if (!camera)
            continue;
        if (engine::GameObject* fly = e.Instantiate(ResourcePaths::Langaw, &camera->gameObject())) {
            const engine::Vec3 at = camera->transform().position();
            // Starts 4.5 units above the camera's centre, again at depth 0.
            fly->transform().SetPosition(engine::Vec3{at.x, at.y + 4.5f, 0.0f});
        }
    }
}

}  // namespace game
