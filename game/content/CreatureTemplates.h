#pragma once

// The templates of the arena's creatures, flies, jellyfish and tardigoods, and of the effects
// that creatures and the burning cat leave on a fighter: the zap and the fire.

namespace engine {
class Engine;
}

namespace game {

void RegisterCreatureTemplates(engine::Engine& engine);

}  // namespace game
