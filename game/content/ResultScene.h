#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// Registers "BattleResult", the screen after every match.
void RegisterResultScene(engine::Engine& engine);

}  // namespace game
