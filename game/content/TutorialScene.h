#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// Registers the "Tutorial" scene: the whole match scene plus the tutorial's step machine and its
// page panel (text, picture, the keys and pad buttons, and the button that moves on).
void RegisterTutorialScene(engine::Engine& engine);

// The pictures of the tutorial's pages, by index.
extern const char* const kTutorialPictures[9];

}  // namespace game
