// The boot loader's screen: the logo, a bar and the percentage, on the menu backdrop. The whole
// screen hangs under the loader's object, so it outlives the load it shows.

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/ScreenKit.h"
#include "game/frontend/SceneLoader.h"

namespace game {

using engine::GameObject;

void BuildLoadingScene(engine::Engine& e) {
    kit::EnsureAudioManager(e);
    GameObject* root = e.CreateObject("SceneLoader");
    auto* loader = root->AddComponent<SceneLoader>();

    GameObject* screen = e.CreateObject("LoadingScreen", root);
    screen->AddComponent<engine::Canvas>()->sortingOrder = 100;  // over the scene it loads
    // A canvas places itself only at the top of the hierarchy; under the loader (at the origin)
    // it is put where it would be.
    screen->transform().localPosition = {engine::Canvas::kReferenceSize * 0.5f, 0.0f};
    kit::Backdrop(e, screen);
    kit::Picture(e, screen, "Logo", "UI/Logo", {0.5f, 0.5f}, {0.0f, 140.0f}, {1100.0f, 420.0f});

    GameObject* bar =
        kit::Box(e, screen, "ProgressBar", {0.5f, 0.5f}, {0.0f, -210.0f}, {900.0f, 70.0f});
    bar->AddComponent<engine::Image>("UI/LoadingTrack")->raycastTarget = false;
    GameObject* fill = kit::Box(e, bar, "Fill", {0.5f, 0.5f}, {0.0f, 3.0f}, {876.0f, 46.0f});
    fill->AddComponent<engine::Image>("UI/LoadingStripes")->raycastTarget = false;
    engine::Text* percent =
        kit::Label(e, screen, "PercentLoaded", "0%", {0.5f, 0.5f}, {0.0f, -305.0f}, {400.0f, 90.0f},
                   56.0f, engine::TextAnchor::kMiddleCenter, engine::Color::White(), true);

    loader->loadingScreen = screen;
    loader->progressBar = bar;
    loader->barFillRectTransform = fill->GetComponent<engine::RectTransform>();
    loader->percentLoadedText = percent;
    screen->SetActive(false);  // Show turns it on
}

}  // namespace game
