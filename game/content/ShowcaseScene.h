#pragma once

namespace engine {
class Engine;
}

namespace game {

// "Showcase": a looking scene for the presentation layer (sprites, parallax layers, a glow, a
// trail, particles, texts, a button and a health-style slider). Not part of the game's flow.
void RegisterShowcaseScene(engine::Engine& engine);

}  // namespace game
