#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// Registers the fighters' effect templates: hit sparks, the brake flash, the full-gauge glow,
// the souls of a smash and the skill-state effects the contact handler creates.
void RegisterFighterContent(engine::Engine& engine);

}  // namespace game
