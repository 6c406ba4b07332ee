#pragma once

// The templates of the stages' recurring events that the spawner sends with the camera:
// lightning, airplanes, meteors and the eye of doom with its laser beams. (The castle's crow is
// an arena template.)

namespace engine {
class Engine;
}

namespace game {

void RegisterStageEventTemplates(engine::Engine& engine);

}  // namespace game
