#pragma once

// The effect templates of the boss skills that carry no skill behaviour of their own: DARK_G's
// violet charge aura and AZO's time-stop burst.

namespace engine {
class Engine;
}

namespace game {

void RegisterBossEffectTemplates(engine::Engine& engine);

}  // namespace game
