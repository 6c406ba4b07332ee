#pragma once

// The front end's own screens: the boot loader, the main menu, the settings and the credits,
// and the pause menu every match scene carries.

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Registers the loader first and the main menu second: the loader loads build index 1.
void RegisterFrontEndScenes(engine::Engine& engine);

void BuildLoadingScene(engine::Engine& engine);
void BuildMainMenuScene(engine::Engine& engine);
void BuildSettingsScene(engine::Engine& engine);
void BuildCreditsScene(engine::Engine& engine);

// Adds the on-screen pause button and the pause overlay, with its PauseController, to a match
// scene's canvas; drawn over everything else on it.
void BuildPauseMenu(engine::Engine& engine, engine::GameObject* canvas);

}  // namespace game
