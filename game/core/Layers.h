#pragma once

// Physics layer names that ray casts select colliders by.

namespace game::Layers {

inline constexpr const char* Killer = "Killer";
inline constexpr const char* Wall = "Wall";
inline constexpr const char* PowerUp = "PowerUp";
// Stage scenery with bodies (the crow): bumps the fighters, flies through the walls.
inline constexpr const char* Scenery = "Scenery";

}  // namespace game::Layers
