// The pause button along the top of a match and the pause overlay it opens: a shade over the
// match, which keeps the seats' buttons from being pressed, and a card with resume and leave.

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/ScreenKit.h"
#include "game/core/KeyBindings.h"
#include "game/frontend/PauseController.h"

namespace game {

using engine::GameObject;
using engine::Ref;

void BuildPauseMenu(engine::Engine& e, GameObject* canvas) {
    GameObject* root = kit::Fill(e, canvas, "PauseMenu");
    auto* pause = root->AddComponent<PauseController>();
    const Ref<PauseController> p(pause);

    // Top centre, between the two seats' displays. Keys and pads pause with Escape or Start;
    // Space and Return belong to the seats in a match, so the focus leaves this button alone.
    GameObject* button =
        kit::Box(e, root, "PauseButton", {0.5f, 1.0f}, {0.0f, -12.0f}, {130.0f, 130.0f});
    button->AddComponent<engine::Image>("UI/PauseButton")->raycastTarget = true;
    pause->wait = button->AddComponent<engine::Button>();
    pause->wait->navigable = false;
    pause->wait->onClick.AddListener([p] {
        if (p)
            p->Pause();
    });

    GameObject* veil = &kit::Shade(e, root, "PausePanel")->gameObject();
    GameObject* card =
        &kit::Panel(e, veil, "PauseCard", {0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 680.0f})
             ->gameObject();
    kit::Label(e, card, "Title", "PAUSED", {0.5f, 1.0f}, {0.0f, -12.0f}, {700.0f, 90.0f}, 64.0f,
               engine::TextAnchor::kMiddleCenter, engine::Color::White(), true);
    pause->ok = kit::LabelledButton(e, card, "ResumeButton", "RESUME", {0.5f, 0.5f}, {0.0f, 125.0f},
                                    {520.0f, 130.0f}, kit::ButtonLook::kGold);
    pause->ok->isDefaultFocus = true;
    pause->ok->isBack = true;
    pause->ok->onClick.AddListener([p] {
        if (p)
            p->OK();
    });
    pause->back = kit::LabelledButton(e, card, "LeaveButton", "LEAVE MATCH", {0.5f, 0.5f},
                                      {0.0f, -40.0f}, {520.0f, 130.0f}, kit::ButtonLook::kSeatTwo);
    pause->back->onClick.AddListener([p] {
        if (p)
            p->Back();
    });
    // The seats' keys (left / right / special) as the settings bound them, on the card: below
    // it they would lie over the seats' own buttons in their corners.
    for (int seat = 1; seat <= KeyBindings::kSeats; ++seat)
        kit::Label(e, card, seat == 1 ? "SeatOneKeys" : "SeatTwoKeys",
                   "PLAYER " + std::to_string(seat) + ":  " + KeyBindings::Summary(seat),
                   {0.5f, 0.5f}, {0.0f, seat == 1 ? -190.0f : -248.0f}, {700.0f, 56.0f}, 36.0f,
                   engine::TextAnchor::kMiddleCenter, seat == 1 ? kit::kSeatOne : kit::kSeatTwo,
                   true);
    pause->pausePanel = veil;
}

}  // namespace game
