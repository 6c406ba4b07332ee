#pragma once

namespace engine {
class Engine;
}

namespace game {

// The tips screen "Tips": a tip on a card, a character striking poses, and the one button that
// unlocks after a short wait.
void RegisterTipsScene(engine::Engine& engine);

}  // namespace game
