// The match keys: defaults, rebinding with swaps, refused keys, stored values out of range, and
// how a key is written for the player.

#include "game/core/KeyBindings.h"

#include <gtest/gtest.h>

#include "engine/storage/Settings.h"
#include "game/core/Prefs.h"

namespace game {
namespace {

using engine::Key;
using A = SeatAction;

// An in-memory settings store, so nothing touches a real data folder.
class KeyBindingsTest : public ::testing::Test {
  protected:
    // Bindings live in the shared settings store, not in the fixture, so it is reopened on both
    // sides of a test to keep one test's keys out of the next.
    void SetUp() override { engine::Settings::Store().Open(""); }
    void TearDown() override { engine::Settings::Store().Open(""); }
    // One row per seat, with the columns in the order left, right, special.
    static KeyBindings::Set Defaults() {
        return {{{Key::kA, Key::kD, Key::kSpace}, {Key::kJ, Key::kL, Key::kK}}};
    }
};

TEST_F(KeyBindingsTest, AFreshInstallHasTheFixedKeys) {
    EXPECT_EQ(KeyBindings::All(), Defaults());
    // Seats are counted from 1 here, while the rows of the Set are indexed from 0.
    EXPECT_EQ(KeyBindings::LabelOf(1, A::kSpecial), "SPACE");
    EXPECT_EQ(KeyBindings::Summary(2), "J / L / K");
}

TEST_F(KeyBindingsTest, ANewKeyIsStoredAndAKeyInUseIsSwapped) {
    // Q belongs to neither seat, so nothing is swapped and A simply becomes free.
    ASSERT_TRUE(KeyBindings::Bind(1, A::kLeft, Key::kQ));
    EXPECT_EQ(KeyBindings::Get(1, A::kLeft), Key::kQ);
    EXPECT_EQ(engine::Settings::GetInt(Prefs::KEY_ONE_LEFT), static_cast<int>(Key::kQ));

    // Seat two's right takes seat one's special: seat one's special gets L, the old key of it.
    ASSERT_TRUE(KeyBindings::Bind(2, A::kRight, Key::kSpace));
    EXPECT_EQ(KeyBindings::Get(2, A::kRight), Key::kSpace);
    EXPECT_EQ(KeyBindings::Get(1, A::kSpecial), Key::kL);

    // Within one seat as well; binding a key to the action that has it changes nothing.
    ASSERT_TRUE(KeyBindings::Bind(1, A::kRight, Key::kQ));
    // Seat one held Q, D, L. Right takes Q, so left receives D, the key that right gave up.
    EXPECT_EQ(KeyBindings::Get(1, A::kLeft), Key::kD);
    EXPECT_EQ(KeyBindings::Get(1, A::kRight), Key::kQ);
    ASSERT_TRUE(KeyBindings::Bind(1, A::kRight, Key::kQ));
    EXPECT_EQ(KeyBindings::Summary(1), "D / Q / L");

    const KeyBindings::Set all = KeyBindings::All();
    // Flattens two seats of three actions into 0 to 5: i / 3 is the seat row and i % 3 the action,
    // so 4 is seat two's right.
    for (size_t i = 0; i < 6; ++i)
        for (size_t j = i + 1; j < 6; ++j)
            EXPECT_NE(all[i / 3][i % 3], all[j / 3][j % 3]) << "no key drives two actions";
}

TEST_F(KeyBindingsTest, KeysWithAJobEverywhereCannotBeBound) {
    for (Key k : {Key::kEscape, Key::kF11, Key::kF12, Key::kUnknown, Key::kCount}) {
        EXPECT_FALSE(KeyBindings::CanBind(k)) << engine::KeyName(k);
        EXPECT_FALSE(KeyBindings::Bind(1, A::kLeft, k));
    }
    EXPECT_FALSE(KeyBindings::Bind(3, A::kLeft, Key::kQ)) << "there are two seats";
    EXPECT_EQ(KeyBindings::All(), Defaults());
    // Comparing All() with the defaults isn't enough, since an unusable stored value also reads as
    // its default. The empty store proves that a refused key was never written.
    EXPECT_TRUE(engine::Settings::All().empty());
}

// Every occurrence of a placeholder is replaced, and an unknown one such as {OTHER} stays in the
// text as it is.
TEST_F(KeyBindingsTest, HelpTextsNameTheBoundKeys) {
    ASSERT_TRUE(KeyBindings::Bind(2, A::kLeft, Key::kLeftAlt));
    EXPECT_EQ(KeyBindings::Fill("{LEFT}/{RIGHT}, {SPECIAL}; {LEFT} again", 2),
              "LEFT ALT/L, K; LEFT ALT again");
    EXPECT_EQ(KeyBindings::Fill("{LEFT} {RIGHT} {SPECIAL} {OTHER}", 1), "A D SPACE {OTHER}");
}

// Deriving from the fixture gives each parameter a freshly opened store.
class StoredKeyValues : public KeyBindingsTest, public ::testing::WithParamInterface<int> {};

TEST_P(StoredKeyValues, AnUnusableStoredValueReadsAsTheDefault) {
    // Writes the raw number past Bind, which would have refused it, so the check under test is the
    // one made on reading.
    engine::Settings::SetInt(Prefs::KEY_TWO_SPECIAL, GetParam());
    EXPECT_EQ(KeyBindings::Get(2, A::kSpecial), Key::kK);
}

// Escape and F12 are real keys, so a range check alone wouldn't reject them; reading has to apply
// the same refusal as binding. The lowest int is written as a subtraction because 2147483648
// doesn't fit an int literal.
INSTANTIATE_TEST_SUITE_P(Values, StoredKeyValues,
                         ::testing::Values(-2147483647 - 1, -1, 0, static_cast<int>(Key::kCount),
                                           2147483647, static_cast<int>(Key::kEscape),
                                           static_cast<int>(Key::kF12)));

struct LabelCase {
    Key key;
    const char* label;
};

class KeyLabels : public ::testing::TestWithParam<LabelCase> {};

// Words are separated and digits keep their plain form: kLeftShift becomes "LEFT SHIFT" and k7
// becomes "7".
TEST_P(KeyLabels, AreWrittenInCapitalsWithSpaces) {
    EXPECT_EQ(KeyBindings::Label(GetParam().key), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyLabels,
                         ::testing::Values(LabelCase{Key::kA, "A"}, LabelCase{Key::k7, "7"},
                                           LabelCase{Key::kSpace, "SPACE"},
                                           LabelCase{Key::kLeftShift, "LEFT SHIFT"},
                                           LabelCase{Key::kRightBracket, "RIGHT BRACKET"},
                                           LabelCase{Key::kF10, "F10"}));

}  // namespace
}  // namespace game
