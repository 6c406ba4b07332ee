#pragma once

// Which ZorlinName values are characters. The reserved slots and markers are recognised by
// their names, the way the random pick and the character lists test them.

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/Enums.h"

namespace game {

// The random-pick rule: false when the member name contains "END", "T1", "T2", "T3" or "T4".
// PADDING1..3 pass it; the pick never draws beyond END, so they never come up there.
bool IsPlayableZorlin(Enums::ZorlinName zorlin);

// A reserved empty slot (T109..T405): its name contains "T1", "T2", "T3" or "T4".
bool IsPlaceholderZorlin(Enums::ZorlinName zorlin);

// One of the twenty-five characters: passes the random-pick rule and lies before END.
bool IsRealCharacter(Enums::ZorlinName zorlin);

// The twenty-five characters in member order.
const std::vector<Enums::ZorlinName>& RealCharacters();

// Number of real characters.
inline constexpr int32_t kRealCharacterCount = 25;

}  // namespace game
