#pragma once

// The templates of the second- and third-tier skills that carry no skill behaviour of their
// own: auras and rings, the hack and confusion marks, the black hole, VORLA's decoy, ZUBI's
// frozen and broken screen, ORREK's stance, MOREL's call, smoke, and SEVRIN's fighter clone.

namespace engine {
class Engine;
}

namespace game {

void RegisterLaterSkillTemplates(engine::Engine& engine);

}  // namespace game
