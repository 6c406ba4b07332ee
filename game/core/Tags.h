#pragma once

// Object tags by which contact handlers recognise the other body.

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

}  // namespace game::Tags
