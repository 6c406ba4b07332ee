#pragma once

// The main menu: starts each mode (through the selection screen) and leads to the profiles,
// settings, shop and credits. An arcade run in progress is offered to be resumed or started over.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class MainMenuController final : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> ArcadeButton;
    engine::Ref<engine::Button> HeadButton;
    engine::Ref<engine::Button> TrainButton;
    engine::Ref<engine::Button> SurvivalButton;
    engine::Ref<engine::Button> CoopButton;
    engine::Ref<engine::Button> SettingsButton;
    engine::Ref<engine::GameObject> ContinuePanel;  // resume or start over an arcade run

    // A fresh ladder ("Stage_Number" 1) goes to the selection; a run in progress asks first.
    void Arcade();
    // Resumes the run with the character last taken into it, at its stored stage.
    void ArcadeContinue();
    void ArcadeStartOver();
    void HeadToHead();
    void Survival();
    void Coop();
    void Train();  // the profile screen
    void Settings();
    void GoToSecret();  // the shop, without a sound
    // The credits from the menu, which earn no points (the ending's credits do).
    void Credits();
    // Hides the continue panel, leaving the run as it is.
    void CloseContinue();
    void Quit();

  protected:
    void Start() override;
};

}  // namespace game
