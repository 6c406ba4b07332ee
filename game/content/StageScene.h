#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// Registers "StageNumber", the stage and versus screen before every fight.
void RegisterStageScene(engine::Engine& engine);

}  // namespace game
