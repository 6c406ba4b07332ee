// The settings screen: the match's four settings on the left, the player's own on the right, each
// a row of its name, a step back, the value and a step on; the back button beneath.

#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/FrontEndWidgets.h"
#include "game/frontend/SettingsController.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr Vec2 kPanelSize{880.0f, 780.0f};
constexpr float kRowTop = 590.0f;  // in the panel
constexpr float kRowStep = 125.0f;
constexpr Vec2 kArrowSize{120.0f, 120.0f};

// One row: "<" steps back (or toggles), ">" steps on. Returns the value's text.
engine::Text* Row(engine::Engine& e, GameObject* panel, const char* name, const char* label,
                  int index, std::function<void(bool)> step) {
    const float y = kRowTop - kRowStep * static_cast<float>(index);
    fe::Label(e, panel, label, label, {200.0f, y}, {340.0f, 120.0f}, 36.0f)->wrap = true;
    std::string left = std::string(name) + "Back";
    std::string right = std::string(name) + "On";
    fe::LabelButton(e, panel, left.c_str(), "<", {445.0f, y}, kArrowSize, [step] { step(false); });
    engine::Text* value = fe::Label(e, panel, name, "", {625.0f, y}, {230.0f, 120.0f}, 36.0f);
    fe::LabelButton(e, panel, right.c_str(), ">", {805.0f, y}, kArrowSize, [step] { step(true); });
    return value;
}

}  // namespace

void BuildSettingsScene(engine::Engine& e) {
    if (!AudioManager::instance)
        e.Instantiate(kAudioManagerTemplate);
    GameObject* hub = e.CreateObject("SettingsController");
    auto* settings = hub->AddComponent<SettingsController>();
    const Ref<SettingsController> s(settings);
    auto with = [s](void (SettingsController::*op)(bool)) {
        return [s, op](bool forward) {
            if (s)
                (s.get()->*op)(forward);
        };
    };
    auto toggle = [s](void (SettingsController::*op)()) {
        return [s, op](bool) {
            if (s)
                (s.get()->*op)();
        };
    };

    GameObject* canvas = fe::Canvas(e);
    fe::Backdrop(e, canvas);
    fe::Label(e, canvas, "Title", "SETTINGS", {960.0f, 1000.0f}, {1200.0f, 120.0f}, 90.0f);

    GameObject* match = fe::Panel(e, canvas, "MatchPanel", {500.0f, 545.0f}, kPanelSize);
    fe::Label(e, match, "Heading", "MATCH", {440.0f, 720.0f}, {800.0f, 80.0f}, 52.0f);
    settings->DifficultyText =
        Row(e, match, "DifficultyText", "Computer", 0, with(&SettingsController::ToggleDifficulty));
    settings->KillerFrequencyText =
        Row(e, match, "KillerFrequencyText", "Hazards", 1, with(&SettingsController::ToggleKillF));
    settings->PowerFrequencyText =
        Row(e, match, "PowerFrequencyText", "Pick-ups", 2, with(&SettingsController::TogglePowerF));
    settings->ControlSchemeText =
        Row(e, match, "ControlSchemeText", "Buttons", 3, with(&SettingsController::ToggleControl));

    GameObject* you = fe::Panel(e, canvas, "PlayerPanel", {1420.0f, 545.0f}, kPanelSize);
    fe::Label(e, you, "Heading", "SOUND AND SCREEN", {440.0f, 720.0f}, {800.0f, 80.0f}, 52.0f);
    settings->MusicVolumeText =
        Row(e, you, "MusicVolumeText", "Music", 0, with(&SettingsController::ToggleMusicVolume));
    settings->EffectsVolumeText = Row(e, you, "EffectsVolumeText", "Effects", 1,
                                      with(&SettingsController::ToggleEffectsVolume));
    settings->VoiceVolumeText =
        Row(e, you, "VoiceVolumeText", "Voices", 2, with(&SettingsController::ToggleVoiceVolume));
    settings->FullScreenText = Row(e, you, "FullScreenText", "Full screen", 3,
                                   toggle(&SettingsController::ToggleFullScreen));
    settings->ReduceFlashesText =
        Row(e, you, "ReduceFlashesText", "Reduce flashes and screen shake", 4,
            toggle(&SettingsController::ToggleReduceFlashes));

    fe::LabelButton(e, canvas, "BackButton", "BACK", {960.0f, 75.0f}, {360.0f, 120.0f}, [s] {
        if (s)
            s->BackToMain();
    });
}

}  // namespace game
