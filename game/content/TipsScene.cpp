/*
 * Builds the tips screen and hands its widgets to the two components that use them. The tip label
 * starts empty and goes to TipsStuff on the button's own object, while the hidden figure goes to
 * ZorlinShow. Registration only stores the builder under the scene's name.
 */
#include "game/content/TipsScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/ScreenKit.h"
#include "game/core/SceneNames.h"
#include "game/frontend/TipsStuff.h"
#include "game/frontend/ZorlinShow.h"

namespace game {

namespace {

using engine::GameObject;

void BuildTips(engine::Engine& e) {
    kit::EnsureAudioManager(e);
    GameObject* canvas = kit::ScreenCanvas(e);
    kit::Backdrop(e, canvas);
    kit::Title(e, canvas, "Title", "DID YOU KNOW?", {0.5f, 1.0f}, {0.0f, -60.0f});

    // Measured from the canvas centre, the card spans x from -780 to 420 and the figure's box from
    // 400 to 820, so widening either one adds to their 20-unit overlap.
    GameObject* card =
        &kit::Panel(e, canvas, "TipCard", {0.5f, 0.5f}, {-180.0f, 20.0f}, {1200.0f, 520.0f})
             ->gameObject();
    kit::Label(e, card, "Header", "TIP", {0.5f, 1.0f}, {0.0f, -14.0f}, {600.0f, 80.0f}, 56.0f,
               engine::TextAnchor::kMiddleCenter, engine::Color::White(), true);
    engine::Text* tip =
        kit::Label(e, card, "Tip", "", {0.5f, 0.5f}, {0.0f, -50.0f}, {1040.0f, 330.0f}, 50.0f,
                   engine::TextAnchor::kMiddleCenter, kit::kInk);
    // Zero alpha makes the text's shadow invisible.
    tip->shadowColor = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    tip->entry = engine::TextEntry::kFadeIn;

    GameObject* show =
        kit::Box(e, canvas, "ZorlinShow", {0.5f, 0.5f}, {610.0f, 20.0f}, {420.0f, 520.0f});
    engine::Image* figure =
        kit::Picture(e, show, "ZorlinX", "", {0.5f, 0.5f}, {}, {420.0f, 520.0f});
    // Only the figure is switched off; ZorlinShow sits on its parent, which stays active, and
    // reaches the figure through zorlinX.
    figure->gameObject().SetActive(false);
    show->AddComponent<ZorlinShow>()->zorlinX = &figure->gameObject();

    engine::Button* button =
        kit::LabelledButton(e, canvas, "ContinueButton", "Get Ready...", {0.5f, 0.0f},
                            {0.0f, 80.0f}, {620.0f, 140.0f}, kit::ButtonLook::kGold);
    button->isDefaultFocus = true;
    auto* stuff = button->gameObject().AddComponent<TipsStuff>();
    stuff->theTip = tip;
}

}  // namespace

void RegisterTipsScene(engine::Engine& engine) {
    engine.content().RegisterScene(SceneNames::Tips, BuildTips);
}

}  // namespace game
