/*
 * Builds the screen shown after a match: the winner's card, the points card and the button that
 * leads on. Build creates the WinPanelStuff component first and stores the empty labels, portrait
 * and count-up in its fields, so the texts are left for that component to fill. Two buttons lead
 * to its Continue(): the visible one and a transparent one that covers the whole screen.
 */
#include "game/content/ResultScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenKit.h"
#include "game/core/SceneNames.h"
#include "game/frontend/CountUpText.h"
#include "game/progress/WinPanelStuff.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

// --- the layout, in canvas units: the winner's card on the left, the points card on the
// right, the way on below them.
constexpr Vec2 kWinnerCard{720.0f, 620.0f};
// Offsets are from the canvas centre to each card's centre. This card spans x -830 to -110 and the
// points card -60 to 860, which leaves 50 between them.
constexpr Vec2 kWinnerCardAt{-470.0f, -30.0f};
constexpr Vec2 kPointsCard{920.0f, 620.0f};
constexpr Vec2 kPointsCardAt{400.0f, -30.0f};
constexpr float kHeaderBand = 110.0f;  // the card art's header
constexpr float kPortrait = 300.0f;
constexpr Vec2 kContinueSize{640.0f, 140.0f};

// A card's heading, in its header band.
void Header(engine::Engine& e, GameObject* card, const char* text) {
    kit::Label(e, card, "Header", text, {0.5f, 1.0f}, {0.0f, -12.0f}, {640.0f, 90.0f}, 52.0f,
               engine::TextAnchor::kMiddleCenter, engine::Color::White(), true);
}

void Build(engine::Engine& e) {
    kit::EnsureAudioManager(e);
    GameObject* canvas = kit::ScreenCanvas(e);
    kit::Backdrop(e, canvas);

    GameObject* hub = e.CreateObject("WinPanel");
    auto* panel = hub->AddComponent<WinPanelStuff>();
    Ref<WinPanelStuff> panelRef(panel);

    // Taps anywhere count once the way on is shown; keys go through its button's focus.
    auto* anywhere = kit::Fill(e, canvas, "TapAnywhere")->AddComponent<engine::Image>();
    // Fully transparent: it gives the button its area without changing the picture. It is created
    // before the cards and the visible button, so those come after it among the canvas's children.
    anywhere->color = {0.0f, 0.0f, 0.0f, 0.0f};
    auto* anywhereButton = anywhere->gameObject().AddComponent<engine::Button>();
    anywhereButton->navigable = false;

    panel->WinnerMessageText =
        kit::Title(e, canvas, "WinnerMessageText", "", {0.5f, 1.0f}, {0.0f, -50.0f});

    // The winner.
    GameObject* card =
        &kit::Panel(e, canvas, "WinnerCard", {0.5f, 0.5f}, kWinnerCardAt, kWinnerCard)
             ->gameObject();
    Header(e, card, "WINNER");
    // Starts 130 below the card's top, the header band plus 20. Seat 0 picks the neutral ring,
    // since the winner may be from either seat.
    GameObject* portrait = kit::Portrait(e, card, "WinnerPortrait", {0.5f, 1.0f},
                                         {0.0f, -kHeaderBand - 20.0f}, kPortrait, 0);
    // This is the holder "Face", not the image itself; the picture is its only child.
    panel->WingleWinner = kit::PortraitFace(portrait);
    panel->WinnerNameText =
        kit::Label(e, card, "WinnerNameText", "", {0.5f, 0.0f}, {0.0f, 120.0f}, {680.0f, 80.0f},
                   56.0f, engine::TextAnchor::kMiddleCenter, kit::kGold, true);
    panel->KillsText =
        kit::Label(e, card, "KillsText", "", {0.5f, 0.0f}, {0.0f, 30.0f}, {680.0f, 90.0f}, 34.0f,
                   engine::TextAnchor::kMiddleCenter, kit::kInk);
    // Replaces the dark shadow that Label sets, which would blur dark ink on the light card.
    panel->KillsText->shadowColor = {};

    // The points.
    GameObject* points =
        &kit::Panel(e, canvas, "PointsCard", {0.5f, 0.5f}, kPointsCardAt, kPointsCard)
             ->gameObject();
    Header(e, points, "POINTS");
    // One text box holds all the lines of points. It runs from 135 to 595 below the top of the 620
    // high card.
    engine::Text* gained =
        kit::Label(e, points, "GainedBP", "", {0.5f, 1.0f}, {0.0f, -kHeaderBand - 25.0f},
                   {820.0f, 460.0f}, 38.0f, engine::TextAnchor::kUpperLeft, kit::kInk);
    gained->shadowColor = {};
    gained->lineSpacing = 1.15f;
    panel->GainedBP = gained;
    // Sits on the same object as the text it rolls, and the panel gets a reference to both.
    auto* roll = gained->gameObject().AddComponent<CountUpText>();
    roll->target = gained;
    panel->countUp = roll;

    engine::Button* next =
        kit::LabelledButton(e, canvas, "TapToContinue", "Tap To Continue", {0.5f, 0.0f},
                            {0.0f, 40.0f}, kContinueSize, kit::ButtonLook::kGold);
    next->isDefaultFocus = true;
    panel->TapToContinue = next;
    next->onClick.AddListener([panelRef] {
        if (panelRef)
            panelRef->Continue();
    });
    Ref<engine::Button> nextRef(next);
    anywhereButton->onClick.AddListener([panelRef, nextRef] {
        // activeInHierarchy also covers a hidden parent, so an early tap does nothing until the
        // visible button is really on screen.
        if (panelRef && nextRef && nextRef->gameObject().activeInHierarchy())
            panelRef->Continue();
    });
}

}  // namespace

void RegisterResultScene(engine::Engine& engine) {
    engine.content().RegisterScene(SceneNames::BattleResult, Build);
}

}  // namespace game
