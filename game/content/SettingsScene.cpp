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
#include "game/frontend/KeyBindingPanel.h"
#include "game/frontend/SettingsController.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

namespace {

// The two cards sit at x = -460 and 460, so at 880 wide they span -900 to -20 and 20 to 900,
// leaving a 40 unit gap at the middle of the screen.
constexpr Vec2 kPanelSize{880.0f, 760.0f};
constexpr Vec2 kCentre{0.5f, 0.5f};
// Row 0 is at 205 and row 4 at 205 - 4 * 118 = -267. Its 120 high arrows then end at -327, inside
// the panel's lower edge at -380. A sixth row would be centred at -385, off the card.
constexpr float kFirstRow = 205.0f;  // from the panel's centre, under its header band
constexpr float kRowStep = 118.0f;
constexpr Vec2 kArrowSize{120.0f, 120.0f};

// One row: "<" steps back (or toggles), ">" steps on. Returns the value's text.
engine::Text* Row(engine::Engine& e, GameObject* panel, const char* name, const char* label,
                  int index, std::function<void(bool)> step) {
    const float y = kFirstRow - kRowStep * static_cast<float>(index);
    kit::Label(e, panel, (std::string(name) + "Label").c_str(), label, kCentre, {-250.0f, y},
               {320.0f, 120.0f}, 34.0f, engine::TextAnchor::kMiddleLeft, kit::kInk);
    // The value text takes the plain name and the other parts add a suffix, so one row gives, say,
    // MusicVolumeText, MusicVolumeTextLabel, MusicVolumeTextBack and MusicVolumeTextOn, with no
    // two alike on the card.
    const std::string back = std::string(name) + "Back";
    const std::string on = std::string(name) + "On";
    // Each listener holds its own copy of the step function, because the parameter is gone once
    // this call returns while the buttons go on being pressed.
    kit::LabelledButton(e, panel, back.c_str(), "<", kCentre, {-15.0f, y}, kArrowSize)
        ->onClick.AddListener([step] { step(false); });
    // The value starts empty. The caller stores the returned pointer in the controller, which is
    // how the text can be filled in and changed later.
    engine::Text* value = kit::Label(e, panel, name, "", kCentre, {170.0f, y}, {240.0f, 120.0f},
                                     34.0f, engine::TextAnchor::kMiddleCenter, kit::kInk);
    kit::LabelledButton(e, panel, on.c_str(), ">", kCentre, {355.0f, y}, kArrowSize)
        ->onClick.AddListener([step] { step(true); });
    return value;
}

// Makes one titled column. The heading hangs from the panel's top edge, while the rows added to
// the returned object are measured from its centre, so a change of panel height moves the two
// relative to each other.
GameObject* Card(engine::Engine& e, GameObject* canvas, const char* name, const char* heading,
                 float x) {
    GameObject* card = &kit::Panel(e, canvas, name, kCentre, {x, 0.0f}, kPanelSize)->gameObject();
    kit::Label(e, card, "Heading", heading, {0.5f, 1.0f}, {0.0f, -12.0f}, {780.0f, 90.0f}, 52.0f,
               engine::TextAnchor::kMiddleCenter, engine::Color::White(), true);
    return card;
}

// An overlay over the whole screen: a shade that keeps what lies under it from being pressed, and
// a card with a heading. Hidden until its controller shows it.
GameObject* Overlay(engine::Engine& e, GameObject* canvas, const char* name, const char* heading,
                    Vec2 size, GameObject** card) {
    // The card is a child of the shade, so switching this one object on or off shows or hides the
    // whole overlay. That is why the shade is returned, and the card comes back through the out
    // parameter only to be filled.
    GameObject* veil = &kit::Shade(e, canvas, name)->gameObject();
    *card = &kit::Panel(e, veil, (std::string(name) + "Box").c_str(), kCentre, {0.0f, 0.0f}, size)
                 ->gameObject();
    // The heading is 100 narrower than the card, 50 on each side: a 1400 wide card gets a 1300
    // wide heading.
    kit::Label(e, *card, "Heading", heading, {0.5f, 1.0f}, {0.0f, -12.0f}, {size.x - 100.0f, 90.0f},
               56.0f, engine::TextAnchor::kMiddleCenter, engine::Color::White(), true);
    veil->SetActive(false);
    return veil;
}

// The match keys of both seats: a column per seat, a row per action, each key a button that
// waits for its new key; the wait shows its own prompt over the panel.
void BuildKeyPanel(engine::Engine& e, KeyBindingPanel* keys, GameObject* canvas) {
    // The listeners keep this Ref and not the raw pointer, so that each press can first test
    // whether the panel still exists.
    const Ref<KeyBindingPanel> k(keys);
    GameObject* card = nullptr;
    GameObject* veil = Overlay(e, canvas, "KeysPanel", "MATCH KEYS", {1400.0f, 820.0f}, &card);
    // Seats count from 1 but the button table counts from 0, hence the seat - 1 below. The layout
    // knows two columns: seat 1 goes left, and a seat with another number goes right.
    for (int seat = 1; seat <= KeyBindings::kSeats; ++seat) {
        const float x = seat == 1 ? -340.0f : 340.0f;
        kit::Label(e, card, seat == 1 ? "SeatOneHeading" : "SeatTwoHeading",
                   seat == 1 ? "PLAYER 1" : "PLAYER 2", kCentre, {x, 230.0f}, {520.0f, 80.0f},
                   52.0f, engine::TextAnchor::kMiddleCenter,
                   seat == 1 ? kit::kSeatOne : kit::kSeatTwo, true);
        for (int a = 0; a < KeyBindings::kActions; ++a) {
            // The cast relies on the actions being numbered from 0 without gaps up to kActions.
            const auto action = static_cast<SeatAction>(a);
            // Rows fall at 110, -40 and -190. The third row's 130 high button ends at -255, just
            // where DONE begins (-320 + 65), so a fourth action would need a new layout.
            const float y = 110.0f - 150.0f * static_cast<float>(a);
            const std::string name =
                "Key" + std::to_string(seat) + KeyBindingPanel::ActionName(action);
            kit::Label(e, card, (name + "Label").c_str(), KeyBindingPanel::ActionName(action),
                       kCentre, {x - 150.0f, y}, {220.0f, 120.0f}, 36.0f,
                       engine::TextAnchor::kMiddleLeft, kit::kInk);
            // The button is made without a caption and handed to the panel through KeyButtons
            // below, since the bound key can change while the screen is open.
            engine::Button* b = kit::LabelledButton(
                e, card, name.c_str(), "", kCentre, {x + 95.0f, y}, {300.0f, 130.0f},
                seat == 1 ? kit::ButtonLook::kSeatOne : kit::ButtonLook::kSeatTwo);
            // Seat and action are captured by value, so each button keeps the pair it was built
            // for after the loops have moved on.
            b->onClick.AddListener([k, seat, action] {
                if (k)
                    k->StartRebind(seat, action);
            });
            keys->KeyButtons[static_cast<size_t>(seat - 1)][static_cast<size_t>(a)] = b;
        }
    }
    engine::Button* done =
        kit::LabelledButton(e, card, "KeysDoneButton", "DONE", kCentre, {0.0f, -320.0f},
                            {360.0f, 130.0f}, kit::ButtonLook::kGold);
    done->isBack = true;
    done->onClick.AddListener([k] {
        if (k)
            k->Close();
    });
    // The panel gets the shade, not the card, so that opening it also covers the settings beneath.
    keys->Panel = veil;

    // The wait for a key: nothing on it takes the keyboard's focus, so every key reaches the
    // wait; a finger or the mouse cancels with its button.
    GameObject* prompt = nullptr;
    // The prompt is a sibling of the key panel on the canvas, not its child, so it is shown and
    // hidden by its own object while the key panel stays as it is.
    GameObject* wait =
        Overlay(e, canvas, "CapturePanel", "PRESS A KEY", {1100.0f, 520.0f}, &prompt);
    keys->CaptureText =
        kit::Label(e, prompt, "CaptureText", "", kCentre, {0.0f, 40.0f}, {960.0f, 200.0f}, 40.0f,
                   engine::TextAnchor::kMiddleCenter, kit::kInk);
    engine::Button* cancel = kit::LabelledButton(e, prompt, "CaptureCancelButton", "CANCEL",
                                                 kCentre, {0.0f, -160.0f}, {360.0f, 130.0f});
    cancel->navigable = false;
    cancel->onClick.AddListener([k] {
        if (k)
            k->CancelRebind();
    });
    keys->CapturePanel = wait;
}

// Reset progress: the question, then what happened.
void BuildResetPanels(engine::Engine& e, SettingsController& settings, GameObject* canvas) {
    const Ref<SettingsController> s(&settings);
    // Turns a controller method into a click listener. The inner lambda copies both the Ref and
    // the method pointer, so it stays valid after this helper is gone, and it does nothing once
    // the controller no longer exists.
    auto call = [s](void (SettingsController::*op)()) {
        return [s, op] {
            if (s)
                (s.get()->*op)();
        };
    };
    GameObject* ask = nullptr;
    settings.ResetPanel =
        Overlay(e, canvas, "ResetPanel", "RESET PROGRESS", {1300.0f, 620.0f}, &ask);
    kit::Label(e, ask, "ResetQuestion",
               "Delete your saved progress and its backup - characters, points, stars and high "
               "scores - and start a new game? This cannot be undone.",
               kCentre, {0.0f, 50.0f}, {1160.0f, 240.0f}, 40.0f, engine::TextAnchor::kMiddleCenter,
               kit::kInk);
    engine::Button* keep =
        kit::LabelledButton(e, ask, "ResetCancelButton", "KEEP IT", kCentre, {-280.0f, -190.0f},
                            {440.0f, 130.0f}, kit::ButtonLook::kGold);
    // Starting focus and the back action both land on KEEP IT, so a hasty press leaves the
    // progress alone. Deleting takes a deliberate move to RESET.
    keep->isDefaultFocus = true;
    keep->isBack = true;
    keep->onClick.AddListener(call(&SettingsController::CancelReset));
    kit::LabelledButton(e, ask, "ResetConfirmButton", "RESET", kCentre, {280.0f, -190.0f},
                        {440.0f, 130.0f}, kit::ButtonLook::kSeatTwo)
        ->onClick.AddListener(call(&SettingsController::ConfirmReset));

    GameObject* done = nullptr;
    settings.ResetDonePanel =
        Overlay(e, canvas, "ResetDonePanel", "RESET PROGRESS", {1300.0f, 520.0f}, &done);
    // The outcome is known only after the reset has been tried, so the text is left empty here and
    // given to the controller to fill.
    settings.ResetStatusText =
        kit::Label(e, done, "ResetStatusText", "", kCentre, {0.0f, 40.0f}, {1160.0f, 200.0f}, 40.0f,
                   engine::TextAnchor::kMiddleCenter, kit::kInk);
    engine::Button* ok =
        kit::LabelledButton(e, done, "ResetDoneButton", "OK", kCentre, {0.0f, -160.0f},
                            {360.0f, 130.0f}, kit::ButtonLook::kGold);
    ok->isDefaultFocus = true;
    ok->isBack = true;
    ok->onClick.AddListener(call(&SettingsController::CloseResetDone));
}

}  // namespace

// Builds the controllers first and the widgets after them, because the two sides need each other:
// the controllers receive pointers to the texts, buttons and overlays they drive, and each
// widget's listener calls back into a controller through a Ref.
void BuildSettingsScene(engine::Engine& e) {
    // An audio manager may already exist when this screen opens, so one is made only if there is
    // none. A second would compete for the single instance pointer.
    if (!AudioManager::instance)
        e.Instantiate(kAudioManagerTemplate);
    // Both controllers live on one object, so they come and go together.
    GameObject* hub = e.CreateObject("SettingsController");
    auto* settings = hub->AddComponent<SettingsController>();
    const Ref<SettingsController> s(settings);
    const Ref<KeyBindingPanel> k(hub->AddComponent<KeyBindingPanel>());
    // Adapts a method that needs the direction: "<" passes false and ">" passes true, so the Music
    // row's left arrow ends in ToggleMusicVolume(false).
    auto with = [s](void (SettingsController::*op)(bool)) {
        return [s, op](bool forward) {
            if (s)
                (s.get()->*op)(forward);
        };
    };
    // Adapts a two-state setting to the same row. The direction is dropped, since from either
    // state both arrows lead to the other one.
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
    // All three lower buttons hang from the bottom centre. MATCH KEYS spans -800 to -320, BACK
    // -180 to 180 and RESET PROGRESS 300 to 820, so widening one must respect its neighbour.
    kit::LabelledButton(e, canvas, "KeysButton", "MATCH KEYS", {0.5f, 0.0f}, {-560.0f, 20.0f},
                        {480.0f, 120.0f})
        ->onClick.AddListener([k] {
            if (k)
                k->Open();
        });
    engine::Button* reset =
        kit::LabelledButton(e, canvas, "ResetButton", "RESET PROGRESS", {0.5f, 0.0f},
                            {560.0f, 20.0f}, {520.0f, 120.0f}, kit::ButtonLook::kSeatTwo);
    kit::ButtonLabel(reset)->fontSize = 42.0f;  // on one line
    // This only asks. ConfirmReset is reached from the RESET button of the question overlay.
    reset->onClick.AddListener([s] {
        if (s)
            s->AskReset();
    });

    // The overlays are added after the cards and buttons they have to cover, and both start
    // hidden.
    BuildKeyPanel(e, k.get(), canvas);
    BuildResetPanels(e, *settings, canvas);
}

}  // namespace game
