/*
 * Pins the number and text of sampled enum members, then checks that count, text and parsing agree
 * for each enum listed. The table and the hand-written counts are the fixed points. The round-trip
 * template walks from zero up to EnumCount, so it only proves full coverage because the counts are
 * pinned separately. The remaining tests cover the edges: a number without a member turns into its
 * decimal text, and text that isn't an exact member name parses to nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/ChainsawEnums.h"
#include "game/core/Enums.h"
#include "game/core/SettingsEnums.h"

namespace game {
namespace {

using Zorlin = Enums::ZorlinName;

// Every value that content or messages turn into text, checked against the fixed table.
struct NamedValue {
    // The braces in Row fill these fields by position, and both strings and both integers would
    // swap without a compile error, so keep the order in step with Row.
    std::string text;  // expected ToString of the value
    std::string actual;
    int32_t value;
    int32_t expectedValue;
};

// A template, so one table can mix members of unrelated enum types: ToString is resolved for E,
// and the cast then reduces the member to a plain integer.
template <typename E>
NamedValue Row(E member, int32_t expectedValue, std::string expectedText) {
    return {std::move(expectedText), ToString(member), static_cast<int32_t>(member), expectedValue};
}

// Inserting or removing a member shifts the ones after it, and the rows for late members catch
// that. One new name ahead of AZO, for example, would make it 46 and fail the row that expects 45.
TEST(EnumsTest, FixedValuesAndTexts) {
    const std::vector<NamedValue> rows = {
        Row(Enums::GameMode::ARCADE, 0, "ARCADE"),
        Row(Enums::GameMode::HOLD_HANDS, 3, "HOLD_HANDS"),
        Row(Enums::GameMode::TRAIN_YOUR_ZORLIN, 4, "TRAIN_YOUR_ZORLIN"),
        Row(Enums::GameMode::END, 5, "END"),
        Row(Enums::KillGoal::KILL5, 3, "KILL5"),
        Row(Enums::KillGoal::END, 4, "END"),
        Row(Enums::Stage::TOWN_OUTSKIRTS, 0, "TOWN_OUTSKIRTS"),
        Row(Enums::Stage::MAGICAL_ACADEMY, 2, "MAGICAL_ACADEMY"),
        Row(Enums::Stage::THE_ARCHITECT, 7, "THE_ARCHITECT"),
        Row(Enums::Stage::RANDOM, 8, "RANDOM"),
        Row(Enums::Stage::END, 9, "END"),
        Row(Enums::Style::MELEE, 0, "MELEE"),
        Row(Enums::Style::RANGED, 1, "RANGED"),
        Row(Enums::Rank::Atom, 0, "Atom"),
        Row(Enums::Rank::Tardigrade, 5, "Tardigrade"),
        Row(Enums::Rank::Hipoppotamus, 28, "Hipoppotamus"),
        Row(Enums::Rank::Anaconda, 38, "Anaconda"),
        Row(Enums::Rank::PreIndustrialAgeMan, 42, "PreIndustrialAgeMan"),
        Row(Enums::Rank::Transsentient, 49, "Transsentient"),
        Row(Enums::Rank::Goddess, 50, "Goddess"),
        Row(Enums::Rank::God, 51, "God"),
        Row(Zorlin::ZEPH, 0, "ZEPH"),
        Row(Zorlin::DROSS, 3, "DROSS"),
        Row(Zorlin::UZ, 7, "UZ"),
        Row(Zorlin::T109, 8, "T109"),
        Row(Zorlin::ENDTIER1, 15, "ENDTIER1"),
        Row(Zorlin::SOLWICK, 16, "SOLWICK"),
        Row(Zorlin::WUFFO, 20, "WUFFO"),
        Row(Zorlin::T207, 22, "T207"),
        Row(Zorlin::ENDTIER2, 31, "ENDTIER2"),
        Row(Zorlin::VORLA, 32, "VORLA"),
        Row(Zorlin::OSKO, 39, "OSKO"),
        Row(Zorlin::T310, 41, "T310"),
        Row(Zorlin::ENDTIER3, 42, "ENDTIER3"),
        Row(Zorlin::GRANDEL, 43, "GRANDEL"),
        Row(Zorlin::DARK_G, 44, "DARK_G"),
        Row(Zorlin::AZO, 45, "AZO"),
        Row(Zorlin::T405, 47, "T405"),
        Row(Zorlin::END, 48, "END"),
        Row(Zorlin::PADDING1, 49, "PADDING1"),
        Row(Zorlin::PADDING3, 51, "PADDING3"),
        Row(SettingsEnums::Difficulty::EASY, 0, "EASY"),
        Row(SettingsEnums::Difficulty::PRO, 3, "PRO"),
        Row(SettingsEnums::Difficulty::END, 4, "END"),
        Row(SettingsEnums::KillerFrequency::MID, 1, "MID"),
        Row(SettingsEnums::KillerFrequency::END, 3, "END"),
        Row(SettingsEnums::PowerFrequency::HIGH, 2, "HIGH"),
        Row(SettingsEnums::ControlScheme::CORNER, 0, "CORNER"),
        Row(SettingsEnums::ControlScheme::MIDDLE, 1, "MIDDLE"),
        Row(SettingsEnums::ControlScheme::END, 2, "END"),
        Row(ChainsawEnums::KillerMove::LEFT, 0, "LEFT"),
        Row(ChainsawEnums::KillerMove::DOWN, 3, "DOWN"),
        Row(ChainsawEnums::KillerRotate::NOT_ROTATING, 0, "NOT_ROTATING"),
        Row(ChainsawEnums::KillerRotate::COUNTER_CLOCKWISE, 2, "COUNTER_CLOCKWISE"),
    };
    // EXPECT instead of ASSERT lets the loop finish, so one run lists every row that a shift has
    // broken.
    for (const auto& row : rows) {
        EXPECT_EQ(row.value, row.expectedValue) << row.text;
        EXPECT_EQ(row.actual, row.text) << "value " << row.value;
    }
}

// Goes from the bare number to the name, so it holds even where no code mentions the member
// itself.
TEST(EnumsTest, ValueFortyFiveIsAzo) {
    EXPECT_EQ(ToString(static_cast<Zorlin>(45)), "AZO");
    EXPECT_EQ(EnumName(static_cast<Enums::Stage>(8)), "RANDOM");
    EXPECT_EQ(EnumName(static_cast<Enums::Rank>(51)), "God");
}

// What a fresh install reads for each settings key that was never written.
TEST(EnumsTest, SettingsDefaults) {
    EXPECT_EQ(SettingsEnums::kDefaultDifficulty, SettingsEnums::Difficulty::EASY);
    // Not every default is the zero value: KillerFrequency::MID and ControlScheme::MIDDLE are both
    // 1, so a missing key can't simply be read as 0.
    EXPECT_EQ(SettingsEnums::kDefaultKillerFrequency, SettingsEnums::KillerFrequency::MID);
    EXPECT_EQ(SettingsEnums::kDefaultPowerFrequency, SettingsEnums::PowerFrequency::MID);
    EXPECT_EQ(SettingsEnums::kDefaultControlScheme, SettingsEnums::ControlScheme::MIDDLE);
}

// The counts include markers such as END and the PADDING members, not just real choices.
// GameMode::END is 5, which gives 6, and PADDING3 is 51, which gives 52. Code that offers choices
// has to leave the markers out itself.
TEST(EnumsTest, MemberCounts) {
    EXPECT_EQ(EnumCount<Enums::GameMode>, 6);
    EXPECT_EQ(EnumCount<Enums::KillGoal>, 5);
    EXPECT_EQ(EnumCount<Enums::Stage>, 10);
    EXPECT_EQ(EnumCount<Enums::Rank>, 52);
    EXPECT_EQ(EnumCount<Zorlin>, 52);
    EXPECT_EQ(EnumCount<Enums::Style>, 2);
    EXPECT_EQ(EnumCount<SettingsEnums::Difficulty>, 5);
    EXPECT_EQ(EnumCount<SettingsEnums::KillerFrequency>, 4);
    EXPECT_EQ(EnumCount<SettingsEnums::PowerFrequency>, 4);
    EXPECT_EQ(EnumCount<SettingsEnums::ControlScheme>, 3);
    EXPECT_EQ(EnumCount<ChainsawEnums::KillerMove>, 4);
    EXPECT_EQ(EnumCount<ChainsawEnums::KillerRotate>, 3);
}

// Every member's text parses back to the same value.
template <typename E>
void ExpectRoundTrip() {
    // Relies on members being numbered from 0 without gaps. At a gap ToString would return digits,
    // which ParseEnum refuses, so the test would fail there.
    for (int32_t v = 0; v < EnumCount<E>; ++v) {
        const auto member = static_cast<E>(v);
        const std::string text = ToString(member);
        // A failed ASSERT returns from this helper only; the caller goes on to the next enum.
        ASSERT_FALSE(text.empty()) << v;
        const auto parsed = ParseEnum<E>(text);
        // Must stop here on failure, because reading an empty optional below would be undefined.
        ASSERT_TRUE(parsed.has_value()) << text;
        // This also shows that names are unique within an enum: if two members shared a text, one
        // of them would parse back to the other.
        EXPECT_EQ(*parsed, member) << text;
    }
}

TEST(EnumsTest, EveryMemberRoundTrips) {
    ExpectRoundTrip<Enums::GameMode>();
    ExpectRoundTrip<Enums::KillGoal>();
    ExpectRoundTrip<Enums::Stage>();
    ExpectRoundTrip<Enums::Rank>();
    ExpectRoundTrip<Zorlin>();
    ExpectRoundTrip<Enums::Style>();
    ExpectRoundTrip<SettingsEnums::Difficulty>();
    ExpectRoundTrip<SettingsEnums::KillerFrequency>();
    ExpectRoundTrip<SettingsEnums::PowerFrequency>();
    ExpectRoundTrip<SettingsEnums::ControlScheme>();
    ExpectRoundTrip<ChainsawEnums::KillerMove>();
    ExpectRoundTrip<ChainsawEnums::KillerRotate>();
}

// The values sit just past either end or at the limits of int32_t. With 52 Zorlin members the last
// is 51, so 52 is the first number that has no name.
TEST(EnumsTest, ValuesOutsideTheEnumerationBecomeTheirNumber) {
    EXPECT_EQ(ToString(static_cast<Zorlin>(52)), "52");
    EXPECT_EQ(ToString(static_cast<Zorlin>(-1)), "-1");
    EXPECT_EQ(ToString(static_cast<Enums::Style>(2)), "2");
    // The smallest int32_t has no positive counterpart in 32 bits, so a conversion that negates
    // first would overflow here.
    EXPECT_EQ(ToString(static_cast<Enums::Rank>(INT32_MIN)), "-2147483648");
    EXPECT_EQ(ToString(static_cast<SettingsEnums::Difficulty>(INT32_MAX)), "2147483647");
    // EnumName has no number fallback: it gives empty text where ToString would give "10".
    EXPECT_TRUE(EnumName(static_cast<Enums::Stage>(10)).empty());
    EXPECT_FALSE(IsEnumMember(static_cast<Enums::KillGoal>(5)));
    // END is a member like the others, so IsEnumMember alone doesn't tell whether a value is a
    // real choice.
    EXPECT_TRUE(IsEnumMember(Enums::KillGoal::END));
}

// Matching is case-sensitive and trims nothing, so "azo" and "AZO " both fail.
TEST(EnumsTest, ParsingIsExact) {
    EXPECT_EQ(ParseEnum<Zorlin>("AZO"), Zorlin::AZO);
    // Several enums have an END, and the template argument decides which one is meant: 48 for
    // Zorlin, 4 for Difficulty.
    EXPECT_EQ(ParseEnum<Zorlin>("END"), Zorlin::END);
    EXPECT_EQ(ParseEnum<Enums::Rank>("God"), Enums::Rank::God);
    EXPECT_EQ(ParseEnum<Zorlin>("azo"), std::nullopt);
    EXPECT_EQ(ParseEnum<Zorlin>("AZO "), std::nullopt);
    EXPECT_EQ(ParseEnum<Zorlin>(""), std::nullopt);
    EXPECT_EQ(ParseEnum<Enums::Rank>("GOD"), std::nullopt);
    // Digits are refused even though ToString can produce them, so text made from an unknown value
    // doesn't parse back.
    EXPECT_EQ(ParseEnum<Enums::Stage>("45"), std::nullopt);
}

}  // namespace
}  // namespace game
