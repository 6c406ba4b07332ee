#include "game/content/TutorialScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/BattleScene.h"
#include "game/core/SceneNames.h"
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
constexpr Vec2 kButtonSize{440.0f, 130.0f};
constexpr float kControlsHeight = 56.0f;

constexpr Color kInk{0.16f, 0.11f, 0.27f, 1.0f};

GameObject* Rect(engine::Engine& e, GameObject* parent, const char* name, Vec2 anchor,
                 Vec2 position, Vec2 size) {
    GameObject* o = e.CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>()->Place(anchor, position, size);
    return o;
}

engine::Text* Label(GameObject* o, float size, Color color, engine::TextAnchor alignment) {
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = color;
    text->alignment = alignment;
    text->bold = true;
    return text;
}

// Top-left anchored box inside the panel, measured from the panel's top-left corner.
GameObject* InPanel(engine::Engine& e, GameObject* panel, const char* name, Vec2 topLeft,
                    Vec2 size) {
    GameObject* o = e.CreateObject(name, panel);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->Place({0.0f, 1.0f}, {topLeft.x, -topLeft.y}, size);
    rect->pivot = {0.0f, 1.0f};
    return o;
}

void PlaceInPanel(GameObject* o, Vec2 topLeft, Vec2 size) {
    auto* rect = o->GetComponent<engine::RectTransform>();
    rect->Place({0.0f, 1.0f}, {topLeft.x, -topLeft.y}, size);
    rect->pivot = {0.0f, 1.0f};
}

void BuildTutorial(engine::Engine& e) {
    // First, so its set-up (the stored match, the step) runs before the match controller's.
    GameObject* holder = e.CreateObject("TutorialManager");
    auto* tm = holder->AddComponent<TutorialManager>();

    BuildMatchScene(e);
    if (GameObject* hub = e.scene().Find("GameController"))
        tm->gameController = hub->GetComponent<GameController>();

    GameObject* canvasObject = e.CreateObject("TutorialCanvas");
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 10;

    GameObject* root = e.CreateObject("TutorialPanel", canvasObject);
    root->AddComponent<engine::RectTransform>()->Stretch();
    tm->tutorialPanel = root;

    // A page holds the game still: the veil dims it and keeps presses off the seat buttons.
    GameObject* veil = e.CreateObject("Veil", root);
    veil->AddComponent<engine::RectTransform>()->Stretch();
    auto* veilImage = veil->AddComponent<engine::Image>();
    veilImage->color = Color{0.05f, 0.02f, 0.12f, 0.45f};
    veilImage->raycastTarget = true;

    GameObject* panel = Rect(e, root, "Panel", {0.5f, 0.5f}, kPanelCentre, kPanelSize);
    auto* card = panel->AddComponent<engine::Image>("UI/Panel");
    card->type = engine::Image::Type::kSliced;
    card->sliceBorder = {60.0f, 60.0f, 120.0f, 60.0f};

    GameObject* title = InPanel(e, panel, "Title", {kMargin, 10.0f},
                                {kPanelSize.x - 2.0f * kMargin, kHeader - 20.0f});
    Label(title, 56.0f, Color::White(), engine::TextAnchor::kMiddleCenter)->text = "TUTORIAL";
    title->GetComponent<engine::Text>()->shadowColor = Color{0.0f, 0.0f, 0.0f, 0.45f};

    for (int i = 0; i < 9; ++i) {
        GameObject* picture =
            InPanel(e, panel, kTutorialPictures[i], {kMargin, kColumnTop}, kPictureSize);
        auto* image = picture->AddComponent<engine::Image>(kTutorialPictures[i]);
        image->preserveAspect = true;
        picture->SetActive(false);
        tm->tutorialImages.emplace_back(image);
    }

    GameObject* text = InPanel(e, panel, "TutorialText", {}, {});
    tm->tutorialText = Label(text, 40.0f, kInk, engine::TextAnchor::kMiddleCenter);
    tm->tutorialText->entry = engine::TextEntry::kFadeIn;

    GameObject* controls =
        InPanel(e, panel, "ControlsText", {kMargin, kColumnTop + kTextHeight + 12.0f},
                {kPanelSize.x - 2.0f * kMargin, kControlsHeight});
    tm->controlsText =
        Label(controls, 32.0f, Color{0.42f, 0.29f, 0.85f, 1.0f}, engine::TextAnchor::kMiddleCenter);
    tm->controlsText->entry = engine::TextEntry::kNone;
    controls->SetActive(false);

    GameObject* button = Rect(e, panel, "NextButton", {0.5f, 0.0f},
                              {0.0f, 30.0f + kButtonSize.y * 0.5f}, kButtonSize);
    button->AddComponent<engine::Image>("UI/Button");
    auto* press = button->AddComponent<engine::Button>();
    const engine::Ref<TutorialManager> manager(tm);
    press->onClick.AddListener([manager] {
        if (manager)
            manager->NextTutorial(true);
    });
    GameObject* label = Rect(e, button, "Label", {0.5f, 0.5f}, {0.0f, 6.0f}, {400.0f, 100.0f});
    tm->buttonText = Label(label, 46.0f, Color::White(), engine::TextAnchor::kMiddleCenter);
    tm->buttonText->text = "Next";
    tm->buttonText->shadowColor = Color{0.0f, 0.0f, 0.0f, 0.55f};
    tm->buttonText->entry = engine::TextEntry::kNone;

    // With a picture the text sits in the right column; alone it takes the panel's width.
    const engine::Ref<engine::GameObject> textObject(text);
    tm->layoutPage = [textObject](bool pictured) {
        if (!textObject)
            return;
        const float width = kPanelSize.x - 2.0f * kMargin;
        if (pictured)
            PlaceInPanel(textObject.get(), {kMargin + kPictureSize.x + kMargin, kColumnTop},
                         {width - kPictureSize.x - kMargin, kTextHeight});
        else
            PlaceInPanel(textObject.get(), {kMargin, kColumnTop}, {width, kTextHeight});
    };
    root->SetActive(false);
}

}  // namespace

void RegisterTutorialScene(engine::Engine& engine) {
    engine.content().RegisterScene(SceneNames::Tutorial, BuildTutorial);
}

}  // namespace game
