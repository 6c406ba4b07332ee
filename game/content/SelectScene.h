#pragma once

namespace engine {
class Engine;
}

namespace game {

// The selection screen "ZorlinSelect": the mode, kill goal and arena toggles across the top, a
// panel per seat (preview, human or computer, ready, the character list), each seat steered by
// its own keys and pad.
void RegisterSelectScene(engine::Engine& engine);

}  // namespace game
