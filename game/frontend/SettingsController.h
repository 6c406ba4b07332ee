#pragma once

// The settings screen. The four match settings (computer strength, hazard and pick-up
// frequencies, button layout) cycle on the screen and are stored only when it is left through
// its back button. The player's own settings (music, effects and voice volumes, full screen,
// fewer flashes) take effect and are stored at once, so what is heard is what is kept.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SettingsEnums.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SettingsController final : public engine::Behaviour {
  public:
    using Difficulty = SettingsEnums::Difficulty;
    using KillerFrequency = SettingsEnums::KillerFrequency;
    using PowerFrequency = SettingsEnums::PowerFrequency;
    using ControlScheme = SettingsEnums::ControlScheme;

    engine::Ref<engine::Text> DifficultyText;
    engine::Ref<engine::Text> KillerFrequencyText;
    engine::Ref<engine::Text> PowerFrequencyText;
    engine::Ref<engine::Text> ControlSchemeText;
    Difficulty difficulty = Difficulty::EASY;
    KillerFrequency killerFrequency = KillerFrequency::MID;
    PowerFrequency powerFrequency = PowerFrequency::MID;
    ControlScheme controlScheme = ControlScheme::MIDDLE;

    engine::Ref<engine::Text> MusicVolumeText;
    engine::Ref<engine::Text> EffectsVolumeText;
    engine::Ref<engine::Text> VoiceVolumeText;
    engine::Ref<engine::Text> FullScreenText;
    engine::Ref<engine::Text> ReduceFlashesText;
    static constexpr int kVolumeSteps = 10;
    int musicVolume = kVolumeSteps;  // 0 .. kVolumeSteps
    int effectsVolume = kVolumeSteps;
    int voiceVolume = kVolumeSteps;
    bool fullScreen = false;
    bool reduceFlashes = false;

    void ToggleDifficulty(bool forward);
    void ToggleKillF(bool forward);
    void TogglePowerF(bool forward);
    void ToggleControl(bool forward);
    void BackToMain();

    // One step louder or quieter, held between silent and full.
    void ToggleMusicVolume(bool louder);
    void ToggleEffectsVolume(bool louder);
    void ToggleVoiceVolume(bool louder);
    void ToggleFullScreen();
    void ToggleReduceFlashes();

    // "Reset progress": asks first (ResetPanel); confirmed, it deletes the save and its backup
    // and starts a new game, then says so (ResetDonePanel with ResetStatusText).
    engine::Ref<engine::GameObject> ResetPanel;
    engine::Ref<engine::GameObject> ResetDonePanel;
    engine::Ref<engine::Text> ResetStatusText;
    void AskReset();
    void ConfirmReset();
    void CancelReset();
    void CloseResetDone();
    static constexpr const char* kResetDone = "Progress reset: a new game has started.";

    static std::string DifficultyLabel(Difficulty value);
    static std::string FrequencyLabel(int value);  // killer and power frequencies alike
    static std::string ControlLabel(ControlScheme value);
    static std::string VolumeLabel(int steps);
    static std::string OnOffLabel(bool on);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void ShowLabels();
    void ApplyVolumes();
};

}  // namespace game
