#pragma once

namespace engine {
class Engine;
}

namespace game {

// Registers every scene and template of the game, and the physics layers, with the engine.
void RegisterGameContent(engine::Engine& engine);

}  // namespace game
