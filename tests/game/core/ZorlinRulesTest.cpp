/*
 * Checks the rules that sort Zorlin values into characters, padding, markers and placeholders.
 * Hand-written name lists decide the expected class, and whatever is on no list counts as a
 * placeholder. The later tests narrow this to the random pick's range and to numbers outside the
 * enum.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/ZorlinRules.h"

namespace game {
namespace {

using Zorlin = Enums::ZorlinName;

// These 25 names have to match kRealCharacterCount, so a new character needs an entry here as
// well.
const std::set<std::string> kCharacters = {
    "ZEPH",    "TAVRO",  "KESSA", "DROSS", "VELKO",   "GUMBRO", "TEEL",  "UZ",   "SOLWICK",
    "NESSARA", "CORVEN", "DAVO",  "WUFFO", "TOMLO",   "VORLA",  "GORMO", "ZUBI", "PELLA",
    "SEVRIN",  "ORREK",  "MOREL", "OSKO",  "GRANDEL", "DARK_G", "AZO",
};
const std::set<std::string> kPadding = {"PADDING1", "PADDING2", "PADDING3"};
const std::set<std::string> kMarkers = {"ENDTIER1", "ENDTIER2", "ENDTIER3", "END"};

// Classifies all 52 members against hand-written lists rather than the name rule itself.
TEST(ZorlinRulesTest, ClassifiesEveryMember) {
    int characters = 0;
    int placeholders = 0;
    for (int32_t v = 0; v < EnumCount<Zorlin>; ++v) {
        const auto z = static_cast<Zorlin>(v);
        const std::string name = ToString(z);
        const bool isCharacter = kCharacters.count(name) > 0;
        const bool isPadding = kPadding.count(name) > 0;
        const bool isMarker = kMarkers.count(name) > 0;
        const bool isPlaceholder = !isCharacter && !isPadding && !isMarker;

        EXPECT_EQ(IsRealCharacter(z), isCharacter) << name;
        // The literal pick rule lets PADDING through; everything else matches the characters.
        EXPECT_EQ(IsPlayableZorlin(z), isCharacter || isPadding) << name;
        EXPECT_EQ(IsPlaceholderZorlin(z), isPlaceholder) << name;
        if (isPlaceholder) {
            // The first letter is necessary but not sufficient: TAVRO, TEEL and TOMLO are
            // characters that start with T too.
            EXPECT_EQ(name[0], 'T') << name;
            ++placeholders;
        }
        characters += isCharacter ? 1 : 0;
    }
    EXPECT_EQ(characters, kRealCharacterCount);
    // The list holds the same characters, in member order.
    std::vector<std::string> listed;
    for (Zorlin z : RealCharacters())
        listed.push_back(ToString(z));
    ASSERT_EQ(listed.size(), static_cast<size_t>(kRealCharacterCount));
    // The two iterators come from separate calls, so RealCharacters must hand out the same
    // container each time.
    EXPECT_TRUE(std::is_sorted(RealCharacters().begin(), RealCharacters().end()));
    for (const std::string& name : listed)
        EXPECT_EQ(kCharacters.count(name), 1u) << name;
    // Members minus characters, padding and markers leaves 20 placeholders.
    EXPECT_EQ(placeholders, 52 - 25 - 3 - 4);
}

// The padding members sit at 49 to 51, beyond END at 48, so the one difference between the two
// rules can't occur in this range.
TEST(ZorlinRulesTest, PickRangeHoldsExactlyTheCharacters) {
    // The random pick draws 0..47, so within that range the pick rule is the character rule.
    for (int32_t v = 0; v < static_cast<int32_t>(Zorlin::END); ++v) {
        const auto z = static_cast<Zorlin>(v);
        EXPECT_EQ(IsPlayableZorlin(z), IsRealCharacter(z)) << ToString(z);
    }
}

// Such values belong to no class at all, so "not a character" must not be taken to mean
// "placeholder".
TEST(ZorlinRulesTest, ValuesOutsideTheEnumerationAreNothing) {
    for (int32_t v : {-1, 52, 1000, INT32_MIN, INT32_MAX}) {
        const auto z = static_cast<Zorlin>(v);
        EXPECT_FALSE(IsPlayableZorlin(z)) << v;
        EXPECT_FALSE(IsRealCharacter(z)) << v;
        EXPECT_FALSE(IsPlaceholderZorlin(z)) << v;
    }
}

}  // namespace
}  // namespace game
