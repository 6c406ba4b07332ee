/*
 * Builds the full-screen advert card and registers it under the name the adverts use. The builder
 * lays out a shade and a panel, then hands the panel's widgets to the HouseAdvertCard component on
 * the canvas; titles, pictures and the line start empty, as the layout is the same for each
 * advert.
 */
#include "game/content/HouseAdvertCardTemplate.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/ScreenKit.h"
#include "game/frontend/HouseAdvertCard.h"
#include "game/frontend/HouseAdverts.h"

namespace game {

namespace {

using engine::GameObject;

// Over every screen's own canvases.
constexpr int kCardOrder = 500;

GameObject* BuildCard(engine::Engine& e) {
    GameObject* canvas = kit::ScreenCanvas(e, "HouseAdvertCard", kCardOrder);
    // Made before the panel so that it lies beneath it.
    kit::Shade(e, canvas);
    auto* card = canvas->AddComponent<HouseAdvertCard>();
    GameObject* panel =
        &kit::Panel(e, canvas, "Card", {0.5f, 0.5f}, {}, {1500.0f, 860.0f}, true)->gameObject();
    card->badgeText =
        kit::Label(e, panel, "Badge", HouseAdvertCard::kBadge, {0.0f, 1.0f}, {50.0f, -40.0f},
                   {400.0f, 50.0f}, 30.0f, engine::TextAnchor::kMiddleLeft, kit::kGold);
    card->titleText =
        kit::Title(e, panel, "Title", "", {0.5f, 1.0f}, {0.0f, -135.0f}, {1300.0f, 140.0f}, 96.0f);
    // Three columns share the panel's 1500 units: the picture spans 90 to 470, the partner 480 to
    // 780, and the line, set 90 in from the right and 620 wide, 790 to 1410. Widening one means
    // moving its neighbour.
    card->picture =
        kit::Picture(e, panel, "Picture", "", {0.0f, 0.5f}, {90.0f, -30.0f}, {380.0f, 420.0f});
    card->partnerPicture =
        kit::Picture(e, panel, "Partner", "", {0.0f, 0.5f}, {480.0f, -60.0f}, {300.0f, 340.0f});
    card->lineText =
        kit::Label(e, panel, "Line", "", {1.0f, 0.5f}, {-90.0f, 0.0f}, {620.0f, 360.0f}, 46.0f);
    card->closeButton =
        kit::LabelledButton(e, panel, "CloseButton", HouseAdvertCard::kClose, {1.0f, 0.0f},
                            {-60.0f, 50.0f}, {300.0f, 130.0f}, kit::ButtonLook::kGold);
    card->closeButton->isDefaultFocus = true;
    // Kept apart from the button so the card can reach its wording directly.
    card->closeLabel = kit::ButtonLabel(card->closeButton.get());
    card->skipButton = kit::LabelledButton(e, panel, "SkipButton", HouseAdvertCard::kSkip,
                                           {0.0f, 0.0f}, {60.0f, 50.0f}, {300.0f, 130.0f});
    return canvas;
}

}  // namespace

void RegisterHouseAdvertCardTemplate(engine::Engine& engine) {
    engine.content().RegisterTemplate(HouseAdverts::kCardTemplate, BuildCard);
}

}  // namespace game
