#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// Registers the profile scene "Profiles": the statistics view with the stars count and rank,
// and the profile view of a chosen character with its stars.
void RegisterProfilesScene(engine::Engine& engine);

}  // namespace game
