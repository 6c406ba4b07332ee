#pragma once

// The scrolling arena of a match scene ("Battle", "Tutorial"): everything the match controller,
// the fighters and the hazards expect to find before the scene starts.

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Builds, in the current scene:
//   - the main camera "Main Camera" (tag "MainCamera", at (0, 0, 0), orthographic half-height 5)
//     with MoveCamera, so the view scrolls right at 2 units per second;
//   - the arena walls as children of the camera (tag and layer "Wall"): solid sides just outside
//     the view, a floor and a ceiling just beyond y = -5 and y = 5 that fighters pass through
//     (they are returned by their own band check) but rays and probes see;
//   - the spawner "KillerSpawner" (tag "Respawn") with KillerSpawner, its five left and five
//     right spawn points and the "WarningPosition" marker, all children of the camera.
// The stage scenery is not built here: the match controller creates "Stages/" + stage name when
// it starts. Returns the camera object.
engine::GameObject* BuildArena(engine::Engine& engine);

// Registers the hazard, pick-up and stage templates ("Killers/...", "PowerUp/...",
// "Stages/...") and the layer rules they rely on. Called by RegisterGameContent.
void RegisterArenaContent(engine::Engine& engine);

}  // namespace game
