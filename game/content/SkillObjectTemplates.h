#pragma once

// The templates of the objects that skills create and that carry their own behaviour or are
// recognised by the fighter's contact handler: bombs and the beam, explosions, shots, punches,
// cranes, knives, droppings, the homing stick, the building, the burning cat and the effects
// that remove themselves.

namespace engine {
class Engine;
}

namespace game {

void RegisterSkillObjectTemplates(engine::Engine& engine);

}  // namespace game
