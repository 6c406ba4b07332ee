/*
 * Checks the save codec from three sides: exact bytes against hand-written hex fixtures, round
 * trips through Encode and Decode, and files that lay out the same data differently. Small builder
 * functions make the expected Save records, and parameterised suites feed them to a shared test
 * body. Decode hands back a result that may be empty plus an error text, so a test asserts the
 * result before it dereferences it. The last tests go one layer down, to the string length prefix
 * and the parsing of generic type names.
 */
#include "game/progress/SaveCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "game/progress/nrbf/ByteReader.h"
#include "game/progress/nrbf/ByteWriter.h"
#include "game/progress/nrbf/TypeName.h"
#include "tests/game/progress/SaveTestSupport.h"

namespace game {
namespace {

using Z = Enums::ZorlinName;
using S = Enums::Stage;

// The record that tests/data/saves/small.hex spells out byte by byte.
Save SmallSave() {
    // Two tests compare small.hex with this record, one per direction, so a value changed here
    // needs the same change in small.hex and in its .save twin.
    Save s;
    s.locked = {Z::SOLWICK};
    s.lockedStage = {S::INNER_SPACE};
    s.BP = 9001;
    s.SurvivalHighScore = 12;
    s.CoopHighScore = 0;
    s.TotalMatches = 3;
    s.isUpdated0001 = true;
    s.Stars = {{Z::DROSS, 2}};
    s.arcadeEnemies = {};
    s.arcadeLastPick = Z::DROSS;
    s.continueCount = 1;
    return s;
}

// Returns the length of the common prefix. {1, 2, 3} against {1, 2} gives 2, the shorter size, and
// equal vectors give their full size.
size_t FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return i;
}

TEST(SaveCodec, WritesTheBytesDerivedByHandFromTheFormat) {
    const std::vector<uint8_t> expected = test::HexFixture("small.hex");
    const std::vector<uint8_t> written = SaveCodec::Encode(SmallSave());
    EXPECT_EQ(written.size(), expected.size());
    // Only equal vectors reach the larger size. If one is a prefix of the other, the index stops
    // at the shorter size and the check fails; comparing with the smaller size would let that
    // pass.
    EXPECT_EQ(FirstDifference(written, expected), std::max(written.size(), expected.size()))
        << "first difference at byte " << FirstDifference(written, expected);
}

TEST(SaveCodec, ReadsTheBytesDerivedByHand) {
    std::string error;
    auto save = SaveCodec::Decode(test::HexFixture("small.hex"), &error);
    ASSERT_TRUE(save) << error;
    EXPECT_EQ(*save, SmallSave());
}

// The binary fixtures (also the fuzzer's seeds) are the hex sources, byte for byte.
TEST(SaveCodec, BinaryFixturesMatchTheirAnnotatedSources) {
    int pairs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::SaveFixturePath(""))) {
        if (entry.path().extension() != ".hex")
            continue;
        std::filesystem::path binary = entry.path();
        binary.replace_extension(".save");
        ASSERT_TRUE(std::filesystem::exists(binary)) << binary;
        EXPECT_EQ(test::ReadBytes(binary.string()),
                  test::HexFixture(entry.path().filename().string()))
            << binary;
        ++pairs;
    }
    // Without this the test would pass on a folder that holds no .hex file, since the loop body
    // would never run.
    EXPECT_GT(pairs, 0);
}

// The name becomes the suffix of the test name, so it must be unique within the suite and use only
// letters, digits and underscores.
struct RoundTripCase {
    const char* name;
    Save save;
};

// Names the case in test listings.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

Save Filled() {
    Save s;
    for (int32_t v = 0; v < EnumCount<Z>; ++v) {
        s.locked.push_back(static_cast<Z>(v));
        // Gives star values of both signs: -100 for v = 0, -2 for v = 14, 5 for v = 15.
        s.Stars[static_cast<Z>(v)] = v * 7 - 100;
    }
    for (int32_t v = 0; v < EnumCount<S>; ++v)
        s.lockedStage.push_back(static_cast<S>(v));
    // The two limits and the -1 show that all 32 bits and the sign survive in both directions.
    s.BP = std::numeric_limits<int32_t>::max();
    s.SurvivalHighScore = -1;
    s.CoopHighScore = std::numeric_limits<int32_t>::min();
    s.TotalMatches = 123456;
    s.isUpdated0001 = true;
    // ZEPH stands twice on purpose: the list has to keep duplicates as well as order.
    s.arcadeEnemies = {Z::AZO, Z::DARK_G, Z::GRANDEL, Z::ZEPH, Z::ZEPH};
    s.arcadeLastPick = Z::PADDING3;
    s.continueCount = 9;
    return s;
}

Save NewGame() {
    Save s;
    s.locked = {Z::PELLA,   Z::SOLWICK, Z::TOMLO, Z::VORLA, Z::CORVEN, Z::NESSARA,
                Z::SEVRIN,  Z::ORREK,   Z::WUFFO, Z::DAVO,  Z::OSKO,   Z::MOREL,
                Z::GRANDEL, Z::DARK_G,  Z::AZO,   Z::GORMO, Z::ZUBI};
    // These 20 numeric values follow the 17 named ones, which makes 37 locked entries.
    for (int32_t v : {8, 9, 10, 11, 12, 13, 14, 22, 23, 24, 25, 26, 27, 28, 29, 30, 40, 41, 46, 47})
        s.locked.push_back(static_cast<Z>(v));
    s.lockedStage = {S::INNER_SPACE};
    s.BP = 9001;
    s.isUpdated0001 = true;
    return s;
}

// Lists at the capacity steps (4 -> 8) and dictionaries at the bucket steps (3 -> 7).
Save AtTheSteps(size_t listSize, size_t starCount) {
    Save s;
    for (size_t i = 0; i < listSize; ++i) {
        s.locked.push_back(static_cast<Z>(i));
        // Counts down from 51 so that this list differs from locked, which counts up. With equal
        // lists, a codec that swapped the two fields would still pass. listSize must stay at 52 or
        // below, or the unsigned subtraction wraps.
        s.arcadeEnemies.push_back(static_cast<Z>(51 - i));
        s.lockedStage.push_back(static_cast<S>(i % 10));
    }
    for (size_t i = 0; i < starCount; ++i)
        s.Stars[static_cast<Z>(i * 3)] = static_cast<int32_t>(i);
    return s;
}

class SaveRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(SaveRoundTrip, EveryFieldComesBack) {
    const Save& original = GetParam().save;
    const std::vector<uint8_t> bytes = SaveCodec::Encode(original);
    std::string error;
    auto decoded = SaveCodec::Decode(bytes, &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(*decoded, original);
    // Encoding the decoded record again must reproduce the bytes, so the result may not depend on
    // how the record was built.
    EXPECT_EQ(SaveCodec::Encode(*decoded), bytes);
}

// "Four" has 4 list entries and 3 stars, which just fill a step; "Five" has 5 and 4, one past it.
// LaunchValues covers a Save with no field set.
INSTANTIATE_TEST_SUITE_P(Cases, SaveRoundTrip,
                         ::testing::Values(RoundTripCase{"LaunchValues", Save{}},
                                           RoundTripCase{"NewGame", NewGame()},
                                           RoundTripCase{"EverythingFilled", Filled()},
                                           RoundTripCase{"Four", AtTheSteps(4, 3)},
                                           RoundTripCase{"Five", AtTheSteps(5, 4)},
                                           RoundTripCase{"One", AtTheSteps(1, 1)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Files as other conforming writers lay out the same graph.
struct VariantCase {
    const char* file;
    Save expected;
};

// Names the case in test listings.
void PrintTo(const VariantCase& c, std::ostream* os) {
    *os << c.file;
}

// Fields not assigned here keep the defaults of Save, and the fixture has to decode to those as
// well.
Save VariantA() {
    Save s;
    s.lockedStage = {S::INNER_SPACE, S::RADIANT_CASTLE};
    s.BP = 12345;
    s.SurvivalHighScore = 40;
    s.CoopHighScore = 7;
    s.TotalMatches = 250;
    s.isUpdated0001 = false;
    s.arcadeLastPick = Z::TEEL;
    s.continueCount = 2;
    return s;
}

Save VariantB() {
    Save s;
    s.locked = {Z::VORLA, Z::GORMO, Z::ZUBI};
    s.lockedStage = {S::INNER_SPACE};
    s.BP = 500;
    s.SurvivalHighScore = 3;
    s.CoopHighScore = 1;
    s.TotalMatches = 9;
    s.isUpdated0001 = true;
    s.Stars = {{Z::ZEPH, 1}, {Z::AZO, 3}};
    s.arcadeLastPick = Z::AZO;
    s.continueCount = 7;
    return s;
}

class OtherWriters : public ::testing::TestWithParam<VariantCase> {};

TEST_P(OtherWriters, DecodeToTheSameRecord) {
    std::string error;
    auto save = SaveCodec::Decode(test::HexFixture(GetParam().file), &error);
    ASSERT_TRUE(save) << error;
    // Compares records and not bytes: these layouts may differ from what Encode writes, so
    // encoding again need not give the file back.
    EXPECT_EQ(*save, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, OtherWriters,
                         ::testing::Values(VariantCase{"variant-a.hex", VariantA()},
                                           VariantCase{"variant-b.hex", VariantB()}));

struct StringLengthCase {
    size_t length;
    std::vector<uint8_t> prefix;
};

void PrintTo(const StringLengthCase& c, std::ostream* os) {
    *os << c.length << " bytes";
}

class LengthPrefix : public ::testing::TestWithParam<StringLengthCase> {};

// Each prefix byte carries seven bits of the length, lowest group first, and its high bit says
// that another byte follows. 146 is 1 * 128 + 18, so it becomes 0x12 | 0x80 = 0x92, then 0x01. The
// cases sit on both sides of each growth step: 127 to 128 and 16383 to 16384.
TEST_P(LengthPrefix, SevenBitGroupsLowFirst) {
    const std::string text(GetParam().length, 'x');
    nrbf::ByteWriter w;
    w.String(text);
    const auto& prefix = GetParam().prefix;
    // Must stop the test on failure, because the next check builds a range of prefix.size() bytes
    // and would run past the end of a shorter buffer.
    ASSERT_EQ(w.bytes().size(), prefix.size() + text.size());
    EXPECT_EQ(std::vector<uint8_t>(w.bytes().begin(), w.bytes().begin() + prefix.size()), prefix);
    nrbf::ByteReader r(w.bytes());
    EXPECT_EQ(r.String("a test string"), text);
    // Shows that the reader consumed exactly the prefix and the text.
    EXPECT_TRUE(r.AtEnd());
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LengthPrefix,
    ::testing::Values(StringLengthCase{0, {0x00}}, StringLengthCase{126, {0x7E}},
                      StringLengthCase{127, {0x7F}}, StringLengthCase{128, {0x80, 0x01}},
                      StringLengthCase{146, {0x92, 0x01}}, StringLengthCase{16383, {0xFF, 0x7F}},
                      StringLengthCase{16384, {0x80, 0x80, 0x01}}));

TEST(TypeName, SplitsGenericNamesAndDropsLibraries) {
    auto list = nrbf::TypeName::Parse(
        "System.Collections.Generic.List`1[[A.B+C, Lib, Version=1.0.0.0, Culture=neutral]]");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->base, "System.Collections.Generic.List`1");
    EXPECT_EQ(list->arguments, (std::vector<std::string>{"A.B+C"}));

    auto dict = nrbf::TypeName::Parse("D`2[[K, L1],[X`1[[Y, L2]], L3]]");
    ASSERT_TRUE(dict);
    // The library is dropped for the outer arguments only. The nested X`1 keeps its own ", L2", so
    // the argument can be parsed again as a name of its own.
    EXPECT_EQ(dict->arguments, (std::vector<std::string>{"K", "X`1[[Y, L2]]"}));

    auto bare = nrbf::TypeName::Parse("D`2[System.Int32,System.String]");
    ASSERT_TRUE(bare);
    // Without inner brackets the comma separates two arguments; it does not introduce a library.
    EXPECT_EQ(bare->arguments, (std::vector<std::string>{"System.Int32", "System.String"}));

    // Empty brackets, a bracket left open and text after the last bracket are all refused.
    EXPECT_FALSE(nrbf::TypeName::Parse("A.B+C[]"));
    EXPECT_FALSE(nrbf::TypeName::Parse("List`1[[A, L]"));
    EXPECT_FALSE(nrbf::TypeName::Parse("List`1[[A, L]]x"));
}

}  // namespace
}  // namespace game
