#pragma once

// The effect templates of the first-tier skills that carry no skill behaviour of their own:
// shock rings, TAVRO's charge aura, UZ's ice-blue burst and VELKO's partner.

namespace engine {
class Engine;
}

namespace game {

void RegisterSkillEffectTemplates(engine::Engine& engine);

}  // namespace game
