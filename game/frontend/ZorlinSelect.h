#pragma once

// The selection screen's controller: mode, kill goal and arena toggles, each seat's human or
// computer player, character and ready toggle. When both seats are ready it writes the match
// settings (and in the arcade builds the ladder) and moves on to the stage screen.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/Enums.h"

namespace engine {
class Button;
class Camera;
class Text;
}  // namespace engine

namespace game {

class ZorlinSelect final : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> GameModeBtn;
    engine::Ref<engine::Button> KillGoalBtn;
    engine::Ref<engine::Button> StageSelect;
    engine::Ref<engine::Button> WingleOneBtn;
    engine::Ref<engine::Button> WingleTwoBtn;
    engine::Ref<engine::Text> WingleOneName;
    engine::Ref<engine::Text> WingleTwoName;
    engine::Ref<engine::Text> GameModeText;
    engine::Ref<engine::Text> Subtext;
    engine::Ref<engine::Button> Ready1;
    engine::Ref<engine::Button> Ready2;
    engine::Ref<engine::Button> Player1;
    engine::Ref<engine::Button> Player2;
    engine::Ref<engine::GameObject> Shroud1;
    engine::Ref<engine::GameObject> Shroud2;
    engine::Ref<engine::GameObject> Player1Panel;
    engine::Ref<engine::GameObject> Player2Panel;
    Enums::GameMode gameMode = Enums::GameMode::ARCADE;
    Enums::KillGoal killGoal = Enums::KillGoal::KILL1;
    Enums::Stage stage = Enums::Stage::RANDOM;
    engine::Ref<engine::Camera> cameraMain;
    Enums::ZorlinName zorlinType1 = Enums::ZorlinName::ZEPH;
    Enums::ZorlinName zorlinType2 = Enums::ZorlinName::ZEPH;
    bool isHuman1 = true;
    bool isHuman2 = true;
    bool isReady1 = false;
    bool isReady2 = false;

    // Texts the screen writes.
    static constexpr const char* kHooman = "Hooman";
    static constexpr const char* kComputer = "[Computer]";
    static constexpr const char* kSwitch = "Switch";
    static constexpr const char* kReady = "READY!!!";
    static constexpr const char* kNotReady = "Ready?";
    static constexpr const char* kSecret = "SECRET";

    // Toggles: a non-zero argument is the forward arrow.
    void ToggleGameMode(int forward);
    void ToggleKillGoal(int forward);
    void ToggleStageSelect(int forward);
    void ToggleAIPlayer1();
    void ToggleAIPlayer2();
    void ToggleReady1();
    void ToggleReady2();
    void GoToSecret();
    void BackTOMain();
    // A seat's own way back: takes back its ready, the last choice a seat makes; false when the
    // seat is not ready (the seat's back then leaves the screen).
    bool UndoReady(int seat);
    // Rebuilds the arcade ladder in LocalData::arcadeEnemies.
    static void GetArcadeEnemies();
    // Covers and name labels for the mode; the kill goal label.
    void SetShroud();
    // Starts the match when both seats are ready.
    void GameNaBa();

    // The arena value after `stage` in the toggle's order (The Architect is never offered).
    static Enums::Stage NextStage(Enums::Stage stage, bool forward);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void ShowModeTexts();
    void ShowKillGoal();
    void ShowStage();
    void ToggleAIPlayer(int seat);
    void ToggleReady(int seat);
    static engine::Routine EyeRoutine(engine::Ref<ZorlinSelect> self);
    static engine::Routine FlyRoutine(engine::Ref<ZorlinSelect> self);
};

}  // namespace game
