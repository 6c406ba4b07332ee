/*
 * Tests the profile of each real character against a table written out here, and that other enum
 * values have none. GetProfiles returns an optional, so tests assert that it holds a value before
 * they read it. A special description is taken apart from its end: three rating lines, one blank
 * line before them, and the flavour text in front. The last test compares texts across characters,
 * which a test of one character cannot do.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/ZorlinRules.h"
#include "game/progress/ProfilesStuff.h"

namespace game {
namespace {

using Z = Enums::ZorlinName;

struct Expected {
    Z character;
    std::string fullName;
    std::string type;
    std::string specialName;
    // The ratings are compared as text, not as star counts, because N/A and ? occur among them.
    std::string damage;
    std::string effect;
    std::string duration;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it must stay beside Expected.
// Without it, a failing case would be printed as raw bytes.
void PrintTo(const Expected& e, std::ostream* os) {
    *os << e.fullName;
}

// One row for each of the 25 real characters. A new character needs a row here and a higher total
// in the sweep over the enum below.
const std::vector<Expected> kExpected = {
    {Z::ZEPH, "Zeph", "Melee", "Hana-Onara", "***", "***", "**"},
    {Z::TAVRO, "Tavro", "Projectile", "Energy Beam", "****", "*", "***"},
    {Z::KESSA, "Kessa", "Control", "Anti-Gravity Field", "N/A", "****", "***"},
    {Z::DROSS, "Dross", "Melee", "Atomic Sneeze", "****", "*", "****"},
    {Z::VELKO, "Velko", "Projectile", "Blazing Duet", "***", "*", "****"},
    {Z::GUMBRO, "Gumbro", "Projectile", "Laser Stick", "*", "***", "****"},
    {Z::TEEL, "Teel", "Melee", "Burning Love", "****", "**", "*"},
    {Z::UZ, "Uz", "Melee", "Terra Smash", "****", "***", "*"},
    {Z::SOLWICK, "Solwick", "Melee", "HOLA HOLA", "****", "*", "***"},
    {Z::NESSARA, "Nessara", "Teleport Melee", "Shadow Flash", "**", "****", "*"},
    {Z::CORVEN, "Corven", "Control", "Life Hackery", "N/A", "******", "**"},
    {Z::DAVO, "Davo", "Control", "Burakku Hooru", "N/A", "****", "****"},
    {Z::WUFFO, "Wuffo", "Obstacle", "Annoying Cream", "*", "*", "**********"},
    {Z::TOMLO, "Tomlo", "Control", "You Got A Bug!", "*", "***", "***"},
    {Z::VORLA, "Vorla", "?", "Master of Deception", "N/A", "?", "?"},
    {Z::GORMO, "Gormo", "Melee", "Oh Big!", "****", "**", "**"},
    {Z::ZUBI, "Zubi", "Teleport", "Screen Breaker", "**", "****", "**"},
    {Z::PELLA, "Pella", "Projectile", "Normal Bomb", "*****", "?", "****"},
    {Z::SEVRIN, "Sevrin", "Obstacle", "You Are Legion", "*", "***", "?"},
    {Z::ORREK, "Orrek", "Melee", "Hishimushimu", "****", "****", "***"},
    {Z::MOREL, "Morel", "Teleport", "Call Me", "*", "****", "****"},
    {Z::OSKO, "Osko", "Projectile", "Giant Paper Cranes", "***", "***", "***"},
    {Z::GRANDEL, "Grandel", "Obstacle", "Architectural Smash", "N/A", "****", "****"},
    {Z::DARK_G, "Dark Grandel", "Hyper Combo", "CAD Barrage", "*****", "*****", "*****"},
    {Z::AZO, "Azo", "Control", "HARO WARUDO!", "N/A", "*****", "*****"},
};

class ProfilesStuffTest : public ::testing::TestWithParam<Expected> {};

TEST_P(ProfilesStuffTest, RecordMatchesTheCharacter) {
    const Expected& e = GetParam();
    const auto profile = ProfilesStuff::GetProfiles(e.character);
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->FullName(), e.fullName);
    EXPECT_EQ(profile->Type(), e.type);
    EXPECT_EQ(profile->SpecialName(), e.specialName);

    // Flavour text, then exactly one blank line and the three rating lines at the very end.
    const std::string ratings = "\r\n\r\nDamage = " + e.damage + "\r\nEffect = " + e.effect +
                                "\r\nDuration = " + e.duration;
    const std::string& description = profile->SpecialDescription();
    // Strictly greater, so that some flavour text must remain. It also keeps the unsigned
    // subtraction below from wrapping round.
    ASSERT_GT(description.size(), ratings.size());
    EXPECT_EQ(description.substr(description.size() - ratings.size()), ratings);
    const std::string flavour = description.substr(0, description.size() - ratings.size());
    EXPECT_EQ(flavour.find("Damage ="), std::string::npos);
    EXPECT_EQ(flavour.find("\r\n\r\n"), std::string::npos);
    // A flavour text ending in one line break would pass the check for blank lines above, yet
    // would put two blank lines before the ratings.
    EXPECT_NE(flavour.substr(flavour.size() - 2), "\r\n");
    EXPECT_NE(flavour.substr(0, 2), "\r\n");
    // Line breaks are always CR LF, never a lone LF.
    for (std::size_t i = 0; i < description.size(); ++i) {
        if (description[i] == '\n') {
            // At index 0 there is no byte before this one, and i - 1 would wrap round.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(description[i - 1], '\r') << "at " << i;
        }
    }
    EXPECT_GE(profile->Stuff().size(), 60u) << "backstory of " << e.fullName;
    EXPECT_EQ(profile->Stuff().find('\n'), std::string::npos);
}

// Cases are named after the enum entry and not the full name, because GoogleTest accepts only
// letters, digits and underscores there and "Dark Grandel" has a space.
INSTANTIATE_TEST_SUITE_P(AllCharacters, ProfilesStuffTest, ::testing::ValuesIn(kExpected),
                         [](const auto& info) { return ToString(info.param.character); });

TEST(ProfilesStuffRulesTest, ExactlyTheRealCharactersHaveAProfile) {
    int found = 0;
    for (int32_t v = 0; v < EnumCount<Z>; ++v) {
        const auto z = static_cast<Z>(v);
        EXPECT_EQ(ProfilesStuff::GetProfiles(z).has_value(), IsRealCharacter(z)) << ToString(z);
        found += ProfilesStuff::GetProfiles(z).has_value() ? 1 : 0;
    }
    // The loop only shows that GetProfiles and IsRealCharacter agree. The fixed total also catches
    // both of them losing the same character.
    EXPECT_EQ(found, 25);
    // Named entries that are not characters, and two raw numbers. The -1 lies below the range of
    // the loop above, so it needs its own check.
    for (Z z : {Z::T109, Z::T215, Z::T405, Z::ENDTIER1, Z::ENDTIER3, Z::END, Z::PADDING1,
                Z::PADDING3, static_cast<Z>(-1), static_cast<Z>(52)}) {
        EXPECT_FALSE(ProfilesStuff::GetProfiles(z).has_value()) << ToString(z);
    }
}

TEST(ProfilesStuffRulesTest, WuffoEndsWithTenStars) {
    const auto wuffo = ProfilesStuff::GetProfiles(Z::WUFFO);
    ASSERT_TRUE(wuffo.has_value());
    // Starting the tail before the equals sign makes the count exact: with nine or eleven stars
    // the ends would no longer match.
    const std::string tail = "\r\nDuration = **********";
    const std::string& d = wuffo->SpecialDescription();
    ASSERT_GE(d.size(), tail.size());
    EXPECT_EQ(d.substr(d.size() - tail.size()), tail);
}

TEST(ProfilesStuffRulesTest, AuthoredTextsAreDistinctAndPlain) {
    std::set<std::string> descriptions;
    std::set<std::string> stories;
    for (const auto& e : kExpected) {
        const auto p = ProfilesStuff::GetProfiles(e.character);
        ASSERT_TRUE(p.has_value());
        descriptions.insert(p->SpecialDescription());
        stories.insert(p->Stuff());
        // Plain printable ASCII, so every glyph exists in the game's font.
        for (const std::string* text : {&p->SpecialDescription(), &p->Stuff()}) {
            for (char c : *text) {
                // Bytes of 0x80 and above fail whether char is signed or not: as negative values
                // they are below 0x20, as positive ones above 0x7f.
                const bool printable = c >= 0x20 && c < 0x7f;
                EXPECT_TRUE(printable || c == '\r' || c == '\n')
                    << e.fullName << " has byte " << static_cast<int>(c);
            }
        }
    }
    // A set drops equal strings, so the sizes agree only if no two characters share a text.
    EXPECT_EQ(descriptions.size(), kExpected.size());
    EXPECT_EQ(stories.size(), kExpected.size());
}

}  // namespace
}  // namespace game
