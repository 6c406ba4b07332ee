#pragma once

// The templates of the arena's creatures, flies, jellyfish and tardigoods, and of the effects
// their encounters leave: the small blood splat, the zap and the fire on a fighter.

namespace engine {
class Engine;
}

namespace game {

void RegisterCreatureTemplates(engine::Engine& engine);

}  // namespace game
