// The settings screen: the match's four settings on the left, the player's own on the right, each
// a row of its name, a step back, the value and a step on; the back button beneath.

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/ScreenKit.h"
#include "game/frontend/SettingsController.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr Vec2 kPanelSize{880.0f, 760.0f};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kFirstRow = 205.0f;  // from the panel's centre, under its header band
constexpr float kRowStep = 118.0f;
constexpr Vec2 kArrowSize{120.0f, 120.0f};

// One row: "<" steps back (or toggles), ">" steps on. Returns the value's text.
engine::Text* Row(engine::Engine& e, GameObject* panel, const char* name, const char* label,
                  int index, std::function<void(bool)> step) {
    const float y = kFirstRow - kRowStep * static_cast<float>(index);
    kit::Label(e, panel, (std::string(name) + "Label").c_str(), label, kCentre, {-250.0f, y},
               {320.0f, 120.0f}, 34.0f, engine::TextAnchor::kMiddleLeft, kit::kInk);
    const std::string back = std::string(name) + "Back";
    const std::string on = std::string(name) + "On";
    kit::LabelledButton(e, panel, back.c_str(), "<", kCentre, {-15.0f, y}, kArrowSize)
        ->onClick.AddListener([step] { step(false); });
    engine::Text* value = kit::Label(e, panel, name, "", kCentre, {170.0f, y}, {240.0f, 120.0f},
                                     34.0f, engine::TextAnchor::kMiddleCenter, kit::kInk);
    kit::LabelledButton(e, panel, on.c_str(), ">", kCentre, {355.0f, y}, kArrowSize)
        ->onClick.AddListener([step] { step(true); });
    return value;
}

GameObject* Card(engine::Engine& e, GameObject* canvas, const char* name, const char* heading,
                 float x) {
    GameObject* card = &kit::Panel(e, canvas, name, kCentre, {x, 0.0f}, kPanelSize)->gameObject();
    kit::Label(e, card, "Heading", heading, {0.5f, 1.0f}, {0.0f, -12.0f}, {780.0f, 90.0f}, 52.0f,
               engine::TextAnchor::kMiddleCenter, engine::Color::White(), true);
    return card;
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

    GameObject* canvas = kit::ScreenCanvas(e);
    kit::Backdrop(e, canvas);
    kit::Title(e, canvas, "Title", "SETTINGS", {0.5f, 1.0f}, {0.0f, -20.0f}, {1200.0f, 130.0f},
               96.0f);

    GameObject* match = Card(e, canvas, "MatchPanel", "MATCH", -460.0f);
    settings->DifficultyText =
        Row(e, match, "DifficultyText", "Computer", 0, with(&SettingsController::ToggleDifficulty));
    settings->KillerFrequencyText =
        Row(e, match, "KillerFrequencyText", "Hazards", 1, with(&SettingsController::ToggleKillF));
    settings->PowerFrequencyText =
        Row(e, match, "PowerFrequencyText", "Pick-ups", 2, with(&SettingsController::TogglePowerF));
    settings->ControlSchemeText =
        Row(e, match, "ControlSchemeText", "Buttons", 3, with(&SettingsController::ToggleControl));

    GameObject* you = Card(e, canvas, "PlayerPanel", "SOUND AND SCREEN", 460.0f);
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

    engine::Button* back =
        kit::LabelledButton(e, canvas, "BackButton", "BACK", {0.5f, 0.0f}, {0.0f, 20.0f},
                            {360.0f, 120.0f}, kit::ButtonLook::kGold);
    back->isBack = true;
    back->onClick.AddListener([s] {
        if (s)
            s->BackToMain();
    });
}

}  // namespace game
