#include "game/content/FrontEndScenes.h"

#include "engine/core/Engine.h"
#include "game/core/SceneNames.h"

namespace game {

void RegisterFrontEndScenes(engine::Engine& engine) {
    auto& content = engine.content();
    content.RegisterScene(SceneNames::Loading, BuildLoadingScene);
    // What the loader warms while its screen shows: the menu's look and its first sounds.
    content.RegisterScene(
        SceneNames::MainMenu, BuildMainMenuScene,
        {"UI/MenuBackground", "UI/Logo", "UI/Button", "UI/Panel", "audio/BGM_TITLE.wav",
         "audio/SFX_HEAVYHIT.wav", "audio/SFX_SPLASH.wav"});
    content.RegisterScene(SceneNames::Settings, BuildSettingsScene);
    content.RegisterScene(SceneNames::Credits, BuildCreditsScene);
}

}  // namespace game
