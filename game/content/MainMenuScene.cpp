// The main menu: the logo over the menu backdrop, the modes in a grid, the other screens beneath,
// and the arcade continue panel over everything while it shows.

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/ScreenKit.h"
#include "game/frontend/GoToTutorial.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/NoticePanel.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kButtonSize{540.0f, 130.0f};
// Buttons are 540 by 130, columns 580 apart and rows 170 apart, which leaves a gap of 40 both
// ways. A change to kButtonSize needs these two changed with it.
constexpr float kColumn = 580.0f;                      // between the grid's columns
constexpr float kRows[3] = {40.0f, -130.0f, -300.0f};  // from the centre

// The notice panel over everything, the menu's buttons out of reach until it is dismissed.
void BuildNoticePanel(engine::Engine& e, GameObject* hub, GameObject* canvas) {
    auto* notices = hub->AddComponent<NoticePanel>();
    // The click listener outlives this function, so it captures a Ref that it can test before use
    // instead of the raw pointer.
    const Ref<NoticePanel> n(notices);
    GameObject* veil = &kit::Shade(e, canvas, "NoticePanel")->gameObject();
    GameObject* box =
        &kit::Panel(e, veil, "NoticeBox", kCentre, {0.0f, 40.0f}, {1500.0f, 760.0f})->gameObject();
    kit::Label(e, box, "Heading", "PLEASE NOTE", {0.5f, 1.0f}, {0.0f, -12.0f}, {1200.0f, 90.0f},
               60.0f, engine::TextAnchor::kMiddleCenter, engine::Color::White(), true);
    // 460 tall around y 10, the text ends at -220, just above the OK button's top edge at -225; a
    // taller text area would run into it.
    notices->Message =
        kit::Label(e, box, "NoticeText", "", kCentre, {0.0f, 10.0f}, {1360.0f, 460.0f}, 40.0f,
                   engine::TextAnchor::kMiddleCenter, kit::kInk);
    engine::Button* ok =
        kit::LabelledButton(e, box, "NoticeOkButton", "OK", kCentre, {0.0f, -290.0f},
                            {360.0f, 130.0f}, kit::ButtonLook::kGold);
    // OK is the panel's one answer, so it takes both the default focus and the back action.
    ok->isDefaultFocus = true;
    ok->isBack = true;
    ok->onClick.AddListener([n] {
        if (n)
            n->Dismiss();
    });
    notices->Panel = veil;
    // The box and its contents hang under the veil, so this one switch hides them all. The panel
    // starts hidden, with its text still empty.
    veil->SetActive(false);
}

}  // namespace

void BuildMainMenuScene(engine::Engine& e) {
    // The menu can be built again after a match, so a manager is made only when none exists yet.
    if (!AudioManager::instance)
        e.Instantiate(kAudioManagerTemplate);
    GameObject* hub = e.CreateObject("MainMenuController");
    auto* menu = hub->AddComponent<MainMenuController>();
    const Ref<MainMenuController> m(menu);
    const Ref<GoToTutorial> tutorial(hub->AddComponent<GoToTutorial>());

    GameObject* canvas = kit::ScreenCanvas(e);
    kit::Backdrop(e, canvas);
    kit::Picture(e, canvas, "Logo", "UI/Logo", {0.5f, 1.0f}, {0.0f, -25.0f}, {1000.0f, 300.0f});

    // Positions count from the centre of the parent, which is the canvas unless another is given.
    // Capturing by reference is fine here because the helper runs only during this build; the
    // action itself is handed to the button.
    auto button = [&](const char* name, const char* label, Vec2 at, auto action,
                      GameObject* parent = nullptr, Vec2 size = kButtonSize,
                      kit::ButtonLook look = kit::ButtonLook::kBlue) {
        engine::Button* b =
            kit::LabelledButton(e, parent ? parent : canvas, name, label, kCentre, at, size, look);
        b->onClick.AddListener(action);
        return b;
    };
    // Turns a controller method into a click listener. The inner lambda copies both the Ref and
    // the method pointer, since the locals here are gone by the time of a click, and it does
    // nothing if the controller no longer exists.
    auto call = [m](void (MainMenuController::*op)()) {
        return [m, op] {
            if (m)
                (m.get()->*op)();
        };
    };
    // Column 1 is the middle one: cell(0, 1) gives (-580, -130) and cell(2, 0) gives (580, 40).
    // Rows index kRows unchecked, so they must stay within 0 to 2.
    auto cell = [](int column, int row) { return Vec2{kColumn * (column - 1), kRows[row]}; };

    menu->ArcadeButton =
        button("ArcadeButton", "ARCADE", cell(0, 0), call(&MainMenuController::Arcade), nullptr,
               kButtonSize, kit::ButtonLook::kGold);
    menu->HeadButton =
        button("HeadButton", "HEAD TO HEAD", cell(1, 0), call(&MainMenuController::HeadToHead));
    menu->SurvivalButton =
        button("SurvivalButton", "SURVIVAL", cell(2, 0), call(&MainMenuController::Survival));
    menu->CoopButton = button("CoopButton", "CO-OP", cell(0, 1), call(&MainMenuController::Coop));
    menu->TrainButton =
        button("TrainButton", "PROFILES", cell(1, 1), call(&MainMenuController::Train));
    // Goes through the GoToTutorial component on the hub rather than the controller, hence its own
    // listener instead of call.
    button("TutorialButton", "TUTORIAL", cell(2, 1), [tutorial] {
        if (tutorial)
            tutorial->Go();
    });
    button("SecretButton", "SHOP", cell(0, 2), call(&MainMenuController::GoToSecret));
    menu->SettingsButton =
        button("SettingsButton", "SETTINGS", cell(1, 2), call(&MainMenuController::Settings));
    button("CreditsButton", "CREDITS", cell(2, 2), call(&MainMenuController::Credits));
    // Sits outside the grid: the last row ends at -365 and this button's top edge is at -390.
    button("QuitButton", "QUIT", {0.0f, -450.0f}, call(&MainMenuController::Quit), nullptr,
           {300.0f, 120.0f}, kit::ButtonLook::kSeatTwo);

    // The continue panel: a shade that keeps the menu's buttons from being pressed, and the
    // question with its answers.
    engine::Image* shade = kit::Shade(e, canvas, "ContinuePanel");
    // The veil is the parent of the box and the BACK button, so showing or hiding it moves the
    // whole question in and out together.
    GameObject* veil = &shade->gameObject();
    GameObject* box =
        &kit::Panel(e, veil, "ContinueBox", kCentre, {0.0f, 0.0f}, {1200.0f, 600.0f})->gameObject();
    kit::Label(e, box, "Heading", "ARCADE RUN", {0.5f, 1.0f}, {0.0f, -12.0f}, {900.0f, 90.0f},
               60.0f, engine::TextAnchor::kMiddleCenter, engine::Color::White(), true);
    kit::Label(e, box, "Question",
               "Your arcade run is still going.\nPick it up where you left off?", kCentre,
               {0.0f, 60.0f}, {1080.0f, 180.0f}, 50.0f, engine::TextAnchor::kMiddleCenter,
               kit::kInk);
    // At x -290 and 290 with a width of 540, the two answers keep 40 between them. Both are
    // children of the box, so their places are relative to its centre.
    engine::Button* resume =
        button("ResumeButton", "RESUME", {-290.0f, -150.0f},
               call(&MainMenuController::ArcadeContinue), box, kButtonSize, kit::ButtonLook::kGold);
    resume->isDefaultFocus = true;
    button("StartOverButton", "START OVER", {290.0f, -150.0f},
           call(&MainMenuController::ArcadeStartOver), box);
    // Hangs under the veil, not the box, because it lies below it: the box ends at -300 and this
    // button starts at -340. Back closes the question, while the default focus stays on RESUME.
    engine::Button* close =
        button("CloseButton", "BACK", {0.0f, -400.0f}, call(&MainMenuController::CloseContinue),
               veil, {300.0f, 120.0f});
    close->isBack = true;
    menu->ContinuePanel = veil;
    veil->SetActive(false);

    // Built last so that a notice also covers the continue panel.
    BuildNoticePanel(e, hub, canvas);
}

}  // namespace game
