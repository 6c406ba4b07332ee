#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// Registers the "Battle" scene: the arena, the match controller with its references, the two
// fighters and the whole match screen (seat buttons in both layouts, portraits, health bars,
// gauges, scores, messages, overlays).
void RegisterBattleScene(engine::Engine& engine);

// Builds the whole match scene into the scene being loaded; the tutorial scene is this plus its
// step machine.
void BuildMatchScene(engine::Engine& engine);

}  // namespace game
