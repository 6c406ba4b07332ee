#pragma once

// Enumerations of the settings screen. The settings behaviour aliases them; they live here so
// the match, the spawner and the progress code can use them without the front end.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/core/EnumTraits.h"

namespace game {

struct SettingsEnums {
    enum class Difficulty : int32_t { EASY = 0, NORMAL = 1, HARD = 2, PRO = 3, END = 4 };
    enum class KillerFrequency : int32_t { LOW = 0, MID = 1, HIGH = 2, END = 3 };
    enum class PowerFrequency : int32_t { LOW = 0, MID = 1, HIGH = 2, END = 3 };
    enum class ControlScheme : int32_t { CORNER = 0, MIDDLE = 1, END = 2 };

    // What a reader gets when the stored key was never written.
    static constexpr Difficulty kDefaultDifficulty = Difficulty::EASY;
    static constexpr KillerFrequency kDefaultKillerFrequency = KillerFrequency::MID;
    static constexpr PowerFrequency kDefaultPowerFrequency = PowerFrequency::MID;
    static constexpr ControlScheme kDefaultControlScheme = ControlScheme::MIDDLE;
};

template <>
struct EnumTraits<SettingsEnums::Difficulty> {
    static constexpr std::array<std::string_view, 5> names{"EASY", "NORMAL", "HARD", "PRO", "END"};
};

template <>
struct EnumTraits<SettingsEnums::KillerFrequency> {
    static constexpr std::array<std::string_view, 4> names{"LOW", "MID", "HIGH", "END"};
};

template <>
struct EnumTraits<SettingsEnums::PowerFrequency> {
    static constexpr std::array<std::string_view, 4> names{"LOW", "MID", "HIGH", "END"};
};

template <>
struct EnumTraits<SettingsEnums::ControlScheme> {
    static constexpr std::array<std::string_view, 3> names{"CORNER", "MIDDLE", "END"};
};

// Each table names every member once, in value order, and its last entry is the last member.
static_assert(NamesAreComplete(EnumTraits<SettingsEnums::Difficulty>::names));
static_assert(EnumCount<SettingsEnums::Difficulty> ==
              static_cast<int32_t>(SettingsEnums::Difficulty::END) + 1);
static_assert(EnumName(SettingsEnums::Difficulty::END) == "END");
static_assert(NamesAreComplete(EnumTraits<SettingsEnums::KillerFrequency>::names));
static_assert(EnumCount<SettingsEnums::KillerFrequency> ==
              static_cast<int32_t>(SettingsEnums::KillerFrequency::END) + 1);
static_assert(EnumName(SettingsEnums::KillerFrequency::END) == "END");
static_assert(NamesAreComplete(EnumTraits<SettingsEnums::PowerFrequency>::names));
static_assert(EnumCount<SettingsEnums::PowerFrequency> ==
              static_cast<int32_t>(SettingsEnums::PowerFrequency::END) + 1);
static_assert(EnumName(SettingsEnums::PowerFrequency::END) == "END");
static_assert(NamesAreComplete(EnumTraits<SettingsEnums::ControlScheme>::names));
static_assert(EnumCount<SettingsEnums::ControlScheme> ==
              static_cast<int32_t>(SettingsEnums::ControlScheme::END) + 1);
static_assert(EnumName(SettingsEnums::ControlScheme::END) == "END");

}  // namespace game
