#pragma once

// Object tags by which contact handlers recognise the other body.

#include "engine/core/NameKey.h"

namespace game::Tags {

inline constexpr const char* Player = "Player";
inline constexpr const char* Invincible = "Invincible";
inline constexpr const char* Dead = "Dead";
inline constexpr const char* PlayerClone = "PlayerClone";
inline constexpr const char* Killers = "Killers";
inline constexpr const char* Wall = "Wall";
inline constexpr const char* PowerUp = "PowerUp";
inline constexpr const char* Langaw = "Langaw";
inline constexpr const char* WuffoPoop = "WuffoPoop";
inline constexpr const char* Respawn = "Respawn";
inline constexpr const char* WarningPosition = "WarningPosition";
inline constexpr const char* Projectile = "Projectile";
inline constexpr const char* Rage = "Rage";
inline constexpr const char* Boom = "Boom";
inline constexpr const char* MainCamera = "MainCamera";

// The tags that objects are found by every frame, as keys made once at start-up.
namespace Keys {
inline const engine::NameKey Killers{Tags::Killers};
inline const engine::NameKey PowerUp{Tags::PowerUp};
inline const engine::NameKey Respawn{Tags::Respawn};
inline const engine::NameKey Projectile{Tags::Projectile};
inline const engine::NameKey MainCamera{Tags::MainCamera};
}  // namespace Keys

}  // namespace game::Tags
