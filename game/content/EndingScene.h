#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// Registers "Ending", the end of a finished arcade run.
void RegisterEndingScene(engine::Engine& engine);

}  // namespace game
