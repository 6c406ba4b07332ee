// The main menu: the logo over the menu backdrop, the modes in a grid, the other screens beneath,
// and the arcade continue panel over everything while it shows.

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/FrontEndWidgets.h"
#include "game/frontend/CreditsController.h"
#include "game/frontend/GoToTutorial.h"
#include "game/frontend/MainMenuController.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr Vec2 kButtonSize{500.0f, 130.0f};
constexpr float kColumns[3] = {410.0f, 960.0f, 1510.0f};
constexpr float kRows[3] = {600.0f, 430.0f, 260.0f};

}  // namespace

void BuildMainMenuScene(engine::Engine& e) {
    if (!AudioManager::instance)
        e.Instantiate(kAudioManagerTemplate);
    GameObject* hub = e.CreateObject("MainMenuController");
    auto* menu = hub->AddComponent<MainMenuController>();
    auto* tutorial = hub->AddComponent<GoToTutorial>();
    const Ref<MainMenuController> m(menu);
    const Ref<GoToTutorial> t(tutorial);

    GameObject* canvas = fe::Canvas(e);
    fe::Backdrop(e, canvas);
    GameObject* logo = e.CreateObject("Logo", canvas);
    logo->AddComponent<engine::RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -40.0f},
                                                       {1000.0f, 300.0f});
    auto* logoImage = logo->AddComponent<engine::Image>("UI/Logo");
    logoImage->preserveAspect = true;
    logoImage->raycastTarget = false;

    auto at = [](int column, int row) { return Vec2{kColumns[column], kRows[row]}; };
    auto call = [m](void (MainMenuController::*op)()) {
        return [m, op] {
            if (m)
                (m.get()->*op)();
        };
    };
    menu->ArcadeButton = fe::LabelButton(e, canvas, "ArcadeButton", "ARCADE", at(0, 0), kButtonSize,
                                         call(&MainMenuController::Arcade));
    menu->HeadButton = fe::LabelButton(e, canvas, "HeadButton", "HEAD TO HEAD", at(1, 0),
                                       kButtonSize, call(&MainMenuController::HeadToHead));
    menu->SurvivalButton = fe::LabelButton(e, canvas, "SurvivalButton", "SURVIVAL", at(2, 0),
                                           kButtonSize, call(&MainMenuController::Survival));
    menu->CoopButton = fe::LabelButton(e, canvas, "CoopButton", "CO-OP", at(0, 1), kButtonSize,
                                       call(&MainMenuController::Coop));
    menu->TrainButton = fe::LabelButton(e, canvas, "TrainButton", "PROFILES", at(1, 1), kButtonSize,
                                        call(&MainMenuController::Train));
    fe::LabelButton(e, canvas, "TutorialButton", "TUTORIAL", at(2, 1), kButtonSize, [t] {
        if (t)
            t->Go();
    });
    fe::LabelButton(e, canvas, "SecretButton", "SHOP", at(0, 2), kButtonSize,
                    call(&MainMenuController::GoToSecret));
    menu->SettingsButton = fe::LabelButton(e, canvas, "SettingsButton", "SETTINGS", at(1, 2),
                                           kButtonSize, call(&MainMenuController::Settings));
    fe::LabelButton(e, canvas, "CreditsButton", "CREDITS", at(2, 2), kButtonSize,
                    call(&MainMenuController::Credits));
    fe::LabelButton(e, canvas, "QuitButton", "QUIT", {960.0f, 100.0f}, {300.0f, 120.0f},
                    call(&MainMenuController::Quit));

    // The continue panel: a veil that keeps the menu's buttons from being pressed, and the
    // question with its two answers.
    GameObject* veil = e.CreateObject("ContinuePanel", canvas);
    veil->AddComponent<engine::RectTransform>()->Stretch();
    auto* dim = veil->AddComponent<engine::Image>();
    dim->color = engine::Color{0.02f, 0.02f, 0.08f, 0.7f};
    dim->raycastTarget = true;
    GameObject* box = fe::Panel(e, veil, "ContinueBox", {960.0f, 540.0f}, {1200.0f, 560.0f});
    fe::Label(e, box, "Question", "An arcade run is still going.\nPick it up where you left off?",
              {600.0f, 400.0f}, {1100.0f, 200.0f}, 52.0f);
    fe::LabelButton(e, box, "ResumeButton", "RESUME", {320.0f, 180.0f}, kButtonSize,
                    call(&MainMenuController::ArcadeContinue));
    fe::LabelButton(e, box, "StartOverButton", "START OVER", {880.0f, 180.0f}, kButtonSize,
                    call(&MainMenuController::ArcadeStartOver));
    fe::LabelButton(e, box, "CloseButton", "BACK", {1100.0f, 500.0f}, {160.0f, 120.0f},
                    call(&MainMenuController::CloseContinue));
    menu->ContinuePanel = veil;
}

}  // namespace game
