#include "game/content/TutorialScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/BattleScene.h"
#include "game/content/ScreenKit.h"
#include "game/core/SceneNames.h"
#include "game/frontend/PauseController.h"
#include "game/match/GameController.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

const char* const kTutorialPictures[9] = {
    "UI/TutorialButtons",  "UI/TutorialHop",   "UI/TutorialDash",
    "UI/TutorialChainsaw", "UI/TutorialSmash", "UI/TutorialAura",
    "UI/TutorialSpecial",  "UI/TutorialBrake", "UI/TutorialPickUps",
};

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// --- the page panel, in canvas units (1920 x 1080): clear of the seat buttons at the sides
// and of the health bars, gauges and scores along the top.
constexpr Vec2 kPanelSize{1240.0f, 700.0f};
constexpr Vec2 kPanelCentre{0.0f, -90.0f};  // from the canvas centre
constexpr float kHeader = 110.0f;
constexpr float kMargin = 40.0f;
constexpr Vec2 kPictureSize{560.0f, 315.0f};
constexpr float kColumnTop = kHeader + 30.0f;  // below the header band
constexpr float kTextHeight = 315.0f;
constexpr float kControlsHeight = 56.0f;
constexpr Vec2 kButton{600.0f, 130.0f};  // wide enough for the longest label on one line
constexpr Color kControlsColor{0.42f, 0.29f, 0.85f, 1.0f};

// Places a box by its top-left corner, measured from the panel's top-left corner.
void PlaceInPanel(GameObject* o, Vec2 topLeft, Vec2 size) {
    auto* rect = o->GetComponent<engine::RectTransform>();
    rect->Place({0.0f, 1.0f}, {topLeft.x, -topLeft.y}, size);
    rect->pivot = {0.0f, 1.0f};
}

template <typename Widget>
Widget* InPanel(Widget* widget, Vec2 topLeft, Vec2 size) {
    PlaceInPanel(&widget->gameObject(), topLeft, size);
    return widget;
}

void BuildTutorial(engine::Engine& e) {
    // First, so its set-up (the stored match, the step) runs before the match controller's.
    GameObject* holder = e.CreateObject("TutorialManager");
    auto* tm = holder->AddComponent<TutorialManager>();

    BuildMatchScene(e);
    if (GameObject* hub = e.scene().Find("GameController"))
        tm->gameController = hub->GetComponent<GameController>();
    if (GameObject* pause = e.scene().Find("PauseMenu"))
        tm->pauseController = pause->GetComponent<PauseController>();

    // Over the match's own canvas.
    GameObject* canvas = kit::ScreenCanvas(e, "TutorialCanvas", 10);
    GameObject* root = kit::Fill(e, canvas, "TutorialPanel");
    tm->tutorialPanel = root;
    // A page holds the game still: the shade dims it and keeps presses (and the focus) off the
    // seat buttons and portraits under it.
    kit::Shade(e, root, "Veil");

    GameObject* panel =
        &kit::Panel(e, root, "Panel", {0.5f, 0.5f}, kPanelCentre, kPanelSize)->gameObject();
    constexpr float inner = kPanelSize.x - 2.0f * kMargin;
    InPanel(kit::Label(e, panel, "Title", "TUTORIAL", {}, {}, {}, 56.0f,
                       engine::TextAnchor::kMiddleCenter, Color::White(), true),
            {kMargin, 10.0f}, {inner, kHeader - 20.0f});

    for (int i = 0; i < 9; ++i) {
        engine::Image* image =
            InPanel(kit::Picture(e, panel, kTutorialPictures[i], kTutorialPictures[i], {}, {}, {}),
                    {kMargin, kColumnTop}, kPictureSize);
        image->gameObject().SetActive(false);
        tm->tutorialImages.emplace_back(image);
    }

    tm->tutorialText = kit::Label(e, panel, "TutorialText", "", {}, {}, {}, 40.0f,
                                  engine::TextAnchor::kMiddleCenter, kit::kInk);
    tm->tutorialText->shadowColor = Color{0.0f, 0.0f, 0.0f, 0.0f};
    tm->tutorialText->entry = engine::TextEntry::kFadeIn;

    tm->controlsText =
        InPanel(kit::Label(e, panel, "ControlsText", "", {}, {}, {}, 32.0f,
                           engine::TextAnchor::kMiddleCenter, kControlsColor),
                {kMargin, kColumnTop + kTextHeight + 12.0f}, {inner, kControlsHeight});
    tm->controlsText->shadowColor = Color{0.0f, 0.0f, 0.0f, 0.0f};
    tm->controlsText->gameObject().SetActive(false);

    engine::Button* next =
        kit::LabelledButton(e, panel, "NextButton", "Next", {0.5f, 0.0f}, {0.0f, 30.0f}, kButton);
    next->isDefaultFocus = true;
    const engine::Ref<TutorialManager> manager(tm);
    next->onClick.AddListener([manager] {
        if (manager)
            manager->NextTutorial(true);
    });
    tm->buttonText = kit::ButtonLabel(next);

    // With a picture the text sits in the right column; alone it takes the panel's width.
    const engine::Ref<engine::GameObject> text(&tm->tutorialText->gameObject());
    tm->layoutPage = [text](bool pictured) {
        if (!text)
            return;
        if (pictured)
            PlaceInPanel(text.get(), {kMargin + kPictureSize.x + kMargin, kColumnTop},
                         {inner - kPictureSize.x - kMargin, kTextHeight});
        else
            PlaceInPanel(text.get(), {kMargin, kColumnTop}, {inner, kTextHeight});
    };
    root->SetActive(false);
}

}  // namespace

void RegisterTutorialScene(engine::Engine& engine) {
    engine.content().RegisterScene(SceneNames::Tutorial, BuildTutorial);
}

}  // namespace game
