#pragma once

// Stored settings and saved counters come from files a player (or a damaged disk) can change:
// arithmetic on them saturates instead of overflowing, and a count is never negative.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/EnumTraits.h"

namespace game {

inline int32_t SaturatingAdd(int32_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) + b,
                                                    std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A stored count (kills in a match) within what a match can hold.
inline int32_t StoredCount(int32_t stored) {
    constexpr int32_t kMaxCount = 1'000'000;
    return std::clamp(stored, 0, kMaxCount);
}

// A stored enumeration value, or the first member (what a key never written reads as) when it
// names none: stepping through a mode or goal from there cannot run past the ends.
template <NamedEnum E>
E StoredEnum(int32_t stored) {
    const auto value = static_cast<E>(stored);
    return IsEnumMember(value) ? value : E{};
}

}  // namespace game
