// The pause button along the top of a match and the pause overlay it opens: a veil over the
// match, which keeps the seats' buttons from being pressed, and a panel with resume and leave.

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/FrontEndWidgets.h"
#include "game/frontend/PauseController.h"

namespace game {

using engine::GameObject;
using engine::Ref;

void BuildPauseMenu(engine::Engine& e, GameObject* canvas) {
    GameObject* root = e.CreateObject("PauseMenu", canvas);
    root->AddComponent<engine::RectTransform>()->Stretch();
    auto* pause = root->AddComponent<PauseController>();
    const Ref<PauseController> p(pause);

    // Top centre, between the two seats' displays.
    GameObject* button = e.CreateObject("PauseButton", root);
    button->AddComponent<engine::RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -12.0f},
                                                         {130.0f, 130.0f});
    button->AddComponent<engine::Image>("UI/PauseButton")->raycastTarget = true;
    pause->wait = button->AddComponent<engine::Button>();
    pause->wait->onClick.AddListener([p] {
        if (p)
            p->Pause();
    });

    GameObject* veil = e.CreateObject("PausePanel", root);
    veil->AddComponent<engine::RectTransform>()->Stretch();
    auto* dim = veil->AddComponent<engine::Image>();
    dim->color = engine::Color{0.02f, 0.02f, 0.08f, 0.72f};
    dim->raycastTarget = true;
    GameObject* box = fe::Panel(e, veil, "PauseBox", {960.0f, 540.0f}, {900.0f, 560.0f});
    fe::Label(e, box, "Title", "PAUSED", {450.0f, 440.0f}, {800.0f, 140.0f}, 96.0f);
    pause->ok =
        fe::LabelButton(e, box, "ResumeButton", "RESUME", {450.0f, 270.0f}, {560.0f, 130.0f}, [p] {
            if (p)
                p->OK();
        });
    pause->back = fe::LabelButton(e, box, "LeaveButton", "LEAVE MATCH", {450.0f, 110.0f},
                                  {560.0f, 130.0f}, [p] {
                                      if (p)
                                          p->Back();
                                  });
    pause->pausePanel = veil;
}

}  // namespace game
