#pragma once

// Resource paths of templates and pictures. The family prefix says what a template is; stage
// and character paths are built from enumeration member names, so a bad value yields a path
// that names its number and simply finds nothing.

#include <string>
#include <string_view>

#include "game/core/Enums.h"

namespace game::ResourcePaths {

inline constexpr std::string_view StagesPrefix = "Stages/";
inline constexpr std::string_view ZorlinsPrefix = "Zorlins/";
inline constexpr std::string_view KillersPrefix = "Killers/";
inline constexpr std::string_view PowerUpPrefix = "PowerUp/";
inline constexpr std::string_view EffectsPrefix = "Effects/";
inline constexpr std::string_view ParticlesPrefix = "Particles/";

// Suffix of the template whose animation set a fighter adopts.
inline constexpr std::string_view AnimationSetSuffix = "X";

inline constexpr const char* Langaw = "Zorlins/LANGAW";
inline constexpr const char* Jellyfish = "Zorlins/JELLYFISH";
inline constexpr const char* Tardigood = "Zorlins/TARDIGOOD";
inline constexpr const char* Kat = "Zorlins/KAT";
inline constexpr const char* WingleClone = "Zorlins/WingleClone";

inline constexpr const char* ChainsawDown = "Killers/ChainsawDown";
inline constexpr const char* ChainsawUp = "Killers/ChainsawUp";
inline constexpr const char* Warning = "Killers/Warning";
inline constexpr const char* EyeOfDoom = "Killers/EyeOfDoom";
inline constexpr const char* MissileFromLeft = "Killers/MissileFromLeft";

inline constexpr const char* HealthCard = "PowerUp/HealthCard";

inline constexpr const char* BloodSplat = "Effects/BloodSplat";
inline constexpr const char* BloodSplatSmol = "Effects/BloodSplatSmol";

inline constexpr const char* Ulan = "Particles/ULAN";
inline constexpr const char* Bubbles = "Particles/BUBBLES";

// The stage events the spawner sends with the camera.
inline constexpr const char* Kidlat = "Effects/kidlat";
inline constexpr const char* Crow = "Effects/Crow";
inline constexpr const char* Airplane = "Effects/Airplane";
inline constexpr const char* Meteor = "Effects/Meteor";

// Every fixed path above, for checks that each names real content.
inline constexpr const char* Fixed[] = {
    Langaw,       Jellyfish,  Tardigood,      Kat,       WingleClone,
    ChainsawDown, ChainsawUp, Warning,        EyeOfDoom, MissileFromLeft,
    HealthCard,   BloodSplat, BloodSplatSmol, Ulan,      Bubbles,
    Kidlat,       Crow,       Airplane,       Meteor};

// Prefix followed by a name, e.g. Join(EffectsPrefix, "Sipon").
inline std::string Join(std::string_view prefix, std::string_view name) {
    std::string path;
    path.reserve(prefix.size() + name.size());
    path.append(prefix).append(name);
    return path;
}

// "Stages/" + member name: the stage scenery template.
inline std::string StagePath(Enums::Stage stage) {
    return Join(StagesPrefix, ToString(stage));
}

// "Zorlins/" + member name: the character's picture.
inline std::string ZorlinPicturePath(Enums::ZorlinName zorlin) {
    return Join(ZorlinsPrefix, ToString(zorlin));
}

// "Zorlins/" + member name + "X": the template whose animation set the fighter adopts.
inline std::string ZorlinAnimationSetPath(Enums::ZorlinName zorlin) {
    return ZorlinPicturePath(zorlin).append(AnimationSetSuffix);
}

}  // namespace game::ResourcePaths
