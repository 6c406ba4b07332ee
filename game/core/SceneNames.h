#pragma once

// Names under which the scenes are registered and loaded.

namespace game::SceneNames {

inline constexpr const char* Loading = "Loading";  // the boot loader, first of every launch
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* ZorlinSelect = "ZorlinSelect";
inline constexpr const char* StageNumber = "StageNumber";  // next-stage and versus screen
inline constexpr const char* Battle = "Battle";
inline constexpr const char* BattleResult = "BattleResult";
inline constexpr const char* Tips = "Tips";
inline constexpr const char* Ending = "Ending";
inline constexpr const char* Credits = "Credits";
inline constexpr const char* Secret = "Secret";  // the shop
inline constexpr const char* Profiles = "Profiles";
inline constexpr const char* Settings = "Settings";
inline constexpr const char* Tutorial = "Tutorial";

}  // namespace game::SceneNames
