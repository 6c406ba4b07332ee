#pragma once

// Direction and spin of a moving killer. The chainsaw behaviour aliases these.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/core/EnumTraits.h"

namespace game {

struct ChainsawEnums {
    enum class KillerMove : int32_t { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };
    enum class KillerRotate : int32_t { NOT_ROTATING = 0, CLOCKWISE = 1, COUNTER_CLOCKWISE = 2 };
};

template <>
struct EnumTraits<ChainsawEnums::KillerMove> {
    static constexpr std::array<std::string_view, 4> names{"LEFT", "RIGHT", "UP", "DOWN"};
};

template <>
struct EnumTraits<ChainsawEnums::KillerRotate> {
    static constexpr std::array<std::string_view, 3> names{"NOT_ROTATING", "CLOCKWISE",
                                                           "COUNTER_CLOCKWISE"};
};

// Each table names every member once, in value order, and its last entry is the last member.
static_assert(NamesAreComplete(EnumTraits<ChainsawEnums::KillerMove>::names));
static_assert(EnumCount<ChainsawEnums::KillerMove> ==
              static_cast<int32_t>(ChainsawEnums::KillerMove::DOWN) + 1);
static_assert(EnumName(ChainsawEnums::KillerMove::DOWN) == "DOWN");
static_assert(NamesAreComplete(EnumTraits<ChainsawEnums::KillerRotate>::names));
static_assert(EnumCount<ChainsawEnums::KillerRotate> ==
              static_cast<int32_t>(ChainsawEnums::KillerRotate::COUNTER_CLOCKWISE) + 1);
static_assert(EnumName(ChainsawEnums::KillerRotate::COUNTER_CLOCKWISE) == "COUNTER_CLOCKWISE");

}  // namespace game
