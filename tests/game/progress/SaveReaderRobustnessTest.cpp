// The reader against damaged and hostile input: every fault is an error with a message and a
// byte offset, never a crash, an endless loop or an allocation the input does not pay for.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <utility>

#include "game/progress/SaveCodec.h"
#include "game/progress/nrbf/ByteWriter.h"
#include "tests/game/progress/AllocationTracker.h"
#include "tests/game/progress/SaveTestSupport.h"

namespace game {
namespace {

using Bytes = std::vector<uint8_t>;

// One attempt at decoding, kept whole so that the checks can run after it: ExpectCleanError reads
// decoded and error, and the table of faults also bounds largestAllocation.
struct Outcome {
    bool decoded = false;
    std::string error;
    size_t largestAllocation = 0;
};

Outcome Decode(const Bytes& bytes) {
    // The tracker runs only around the decoder call, so what a test spent on building its input
    // does not count.
    Outcome out;
    test::AllocationTracker::Start();
    out.decoded = SaveCodec::Decode(bytes, &out.error).has_value();
    out.largestAllocation = test::AllocationTracker::Stop();
    return out;
}

// The byte offset an error names ("byte N: ...").
long ErrorOffset(const std::string& error) {
    // The prefix must stand at the very start. Without it the answer is -1, which fails the check
    // for at least 0; "byte 17: ..." gives 17.
    if (error.rfind("byte ", 0) != 0)
        return -1;
    return std::strtol(error.c_str() + 5, nullptr, 10);
}

void ExpectCleanError(const Bytes& bytes, const Outcome& o) {
    // ASSERT_FALSE leaves only this helper, not the test that called it, so the callers that loop
    // look at HasFailure() afterwards.
    ASSERT_FALSE(o.decoded);
    EXPECT_FALSE(o.error.empty());
    const long at = ErrorOffset(o.error);
    EXPECT_GE(at, 0) << o.error;
    // An offset equal to the size is allowed: input that stops too early is reported just past its
    // last byte.
    EXPECT_LE(at, static_cast<long>(bytes.size())) << o.error;
    EXPECT_EQ(o.error.find('\n'), std::string::npos);
}

// Three fixtures plus one save from the encoder, filled with entries so that its lists and its
// star map are damaged too and not just empty ones.
std::vector<Bytes> ValidFiles() {
    Save filled;
    filled.locked = {Enums::ZorlinName::AZO, Enums::ZorlinName::T109};
    filled.lockedStage = {Enums::Stage::INNER_SPACE};
    filled.Stars = {{Enums::ZorlinName::ZEPH, 3}, {Enums::ZorlinName::UZ, 1}};
    filled.arcadeEnemies = {Enums::ZorlinName::DROSS};
    return {test::HexFixture("small.hex"), test::HexFixture("variant-a.hex"),
            test::HexFixture("variant-b.hex"), SaveCodec::Encode(filled)};
}

TEST(SaveReaderRobustness, EveryTruncationIsAnError) {
    for (const Bytes& file : ValidFiles()) {
        // The whole file must decode first, or an error on its cuts would prove nothing.
        ASSERT_TRUE(Decode(file).decoded);
        // Starts with no bytes at all and ends one byte short of the full file, so losing only the
        // last byte must be an error as well.
        for (size_t n = 0; n < file.size(); ++n) {
            const Bytes cut(file.begin(), file.begin() + static_cast<long>(n));
            const Outcome o = Decode(cut);
            ExpectCleanError(cut, o);
            if (HasFailure()) {
                ADD_FAILURE() << "cut at " << n << " of " << file.size();
                return;
            }
        }
    }
}

TEST(SaveReaderRobustness, RandomCorruptionsNeverCrash) {
    // The seed is fixed, so a failing round comes back when the same build runs again.
    std::mt19937 rng(20240102);
    int errors = 0, decoded = 0;
    for (const Bytes& file : ValidFiles()) {
        for (int round = 0; round < 4000; ++round) {
            Bytes bytes = file;
            const int edits = 1 + static_cast<int>(rng() % 4);
            // An erase can empty the buffer, and rng() % 0 would be undefined.
            for (int e = 0; e < edits && !bytes.empty(); ++e) {
                const size_t at = rng() % bytes.size();
                switch (rng() % 4) {
                    case 0:
                        bytes[at] = static_cast<uint8_t>(rng());
                        break;
                    case 1:
                        bytes[at] ^= static_cast<uint8_t>(1u << (rng() % 8));
                        break;
                    case 2:
                        // Removes one to eight bytes, clamped to the end: with 10 bytes, at 8 and
                        // a draw of 5, the end would be 14 and becomes 10, so two bytes go.
                        bytes.erase(bytes.begin() + static_cast<long>(at),
                                    bytes.begin() + static_cast<long>(std::min(
                                                        bytes.size(), at + 1 + rng() % 8)));
                        break;
                    default:
                        // Puts one to four copies of a single random byte before `at`, which
                        // shifts everything behind it.
                        bytes.insert(bytes.begin() + static_cast<long>(at), 1 + rng() % 4,
                                     static_cast<uint8_t>(rng()));
                        break;
                }
            }
            const Outcome o = Decode(bytes);
            if (o.decoded) {
                ++decoded;  // a changed number is still a well-formed save
                continue;
            }
            ++errors;
            ExpectCleanError(bytes, o);
            if (HasFailure())
                return;
        }
    }
    // What decodes is not checked further, so without this count a reader that accepted nearly
    // everything would pass.
    EXPECT_GT(errors, decoded);
}

// Patches of the hand-derived file, each a fault the reader must name.
size_t Find(const Bytes& bytes, const Bytes& pattern, size_t from = 0) {
    // Returns the first match at or after `from`, so a pattern needs enough neighbouring bytes to
    // hit the intended record. A missing pattern throws, so a changed fixture fails the case and
    // is not left unpatched.
    auto it = std::search(bytes.begin() + static_cast<long>(from), bytes.end(), pattern.begin(),
                          pattern.end());
    if (it == bytes.end())
        throw std::runtime_error("pattern not in fixture");
    return static_cast<size_t>(it - bytes.begin());
}
Bytes Text(const char* s) {
    // The terminating zero is left out, since strings in the file carry a length instead.
    return Bytes(s, s + std::strlen(s));
}
// Overwrites in place and never grows the buffer, so `with` must fit behind `at`. A short patch
// keeps the bytes after it: {0x09, 0x63} over 09 0C 00 00 00 leaves the id's upper three bytes
// zero.
void Put(Bytes& bytes, size_t at, const Bytes& with) {
    std::copy(with.begin(), with.end(), bytes.begin() + static_cast<long>(at));
}

// Seventeen bytes: record type 0, then root id 1, header id -1 and version 1.0 as little-endian
// 32-bit integers. Arrays that follow it through AfterHeader take id 1 to be the root.
Bytes Header() {
    return {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
}

struct FaultCase {
    const char* name;
    // A function, so a case's bytes are built when its test runs and not when the table is listed.
    std::function<Bytes()> make;
    const char* fragment;
};

// Names the case in test listings.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

// Edited keeps references to these two, so they must live as long as the test program.
const Bytes kSmall = test::HexFixture("small.hex");
const Bytes kVariantB = test::HexFixture("variant-b.hex");

// A case made by editing a copy of `file`.
std::function<Bytes()> Edited(std::function<void(Bytes&)> edit, const Bytes& file = kSmall) {
    // `file` is captured by reference and read only when the case runs. Pass a global, never a
    // temporary.
    return [edit = std::move(edit), &file] {
        Bytes b = file;
        edit(b);
        return b;
    };
}

// A case of the serialisation header followed by `records`.
std::function<Bytes()> AfterHeader(Bytes records) {
    return [records = std::move(records)] {
        Bytes b = Header();
        b.insert(b.end(), records.begin(), records.end());
        return b;
    };
}

// Many patterns are a record's type byte and its four-byte little-endian id: 09 08 00 00 00 is a
// reference to object 8. Each expected text is specific, so a case fails if the reader stops at
// some other fault first.
std::vector<FaultCase> Faults() {
    return {
        {"Empty", [] { return Bytes{}; }, "ends inside the header"},
        {"WrongMagic", Edited([](Bytes& b) { b[0] = 'P'; }),
         "does not begin with a serialisation header"},
        {"ZipFileInstead", [] { return Bytes{'P', 'K', 3, 4, 20, 0, 0, 0}; }, "does not begin"},
        {"WrongVersion", Edited([](Bytes& b) { b[9] = 2; }), "format version 2.0 is not 1.0"},
        {"HugeStringLength", Edited([](Bytes& b) {
             // Offset 22 is the length of the library name, behind the 17-byte header, a type byte
             // and a four-byte id. Lengths hold seven bits per byte, lowest first: four 0xFF give
             // 28 set bits and 0x07 three more, 2^31-1.
             b.erase(b.begin() + 22);
             b.insert(b.begin() + 22, {0xFF, 0xFF, 0xFF, 0xFF, 0x07});
         }),
         "ends inside a library name (2147483647 bytes needed"},
        {"MalformedStringLength", Edited([](Bytes& b) {
             // Here the fifth byte sets bits beyond the 31 a length may use, so the length itself
             // is at fault and not the missing bytes.
             b.erase(b.begin() + 22);
             b.insert(b.begin() + 22, {0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
         }),
         "the length of a library name is malformed"},
        {"HugeMemberCount", Edited([](Bytes& b) {
             // The pattern is a count of 11 and the length of a six-letter name. Only the count is
             // overwritten.
             Put(b, Find(b, {0x0B, 0, 0, 0, 0x06}), {0xFF, 0xFF, 0xFF, 0x7F});
         }),
         "a member count of 2147483647 needs at least"},
        {"NegativeMemberCount", Edited([](Bytes& b) {
             Put(b, Find(b, {0x0B, 0, 0, 0, 0x06}), {0xFE, 0xFF, 0xFF, 0xFF});
         }),
         "a member count is negative"},
        {"HugePrimitiveArray", AfterHeader({15, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 8, 0x0B}),
         "ends inside an array's elements"},
        // Costs five bytes to say, so must cost no memory to read.
        {"HugeArrayOfNulls",
         AfterHeader({16, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 14, 0xFF, 0xFF, 0xFF, 0x7F, 0x0B}),
         "the root object is an array, not a Save"},
        {"HugeListOfNulls", Edited([](Bytes& b) {
             // locked: _size 2^31-1 over an items array of 2^31-1 slots, all one null run.
             Put(b, Find(b, {0x09, 0x08, 0, 0, 0}) + 5, {0xFF, 0xFF, 0xFF, 0x7F});
             // Type 7, id 8 and the array kind take six bytes and the rank four more, so the
             // array's length is at offset 10.
             const size_t array = Find(b, {0x07, 0x08, 0, 0, 0, 0x00});
             Put(b, array + 10, {0xFF, 0xFF, 0xFF, 0x7F});
             // Each element takes 13 bytes: the type byte, then its own id, its class's id and its
             // value, four bytes each. The first has id -13. All four give way to one five-byte
             // null run.
             const size_t first = Find(b, {0x01, 0xF3, 0xFF, 0xFF, 0xFF}, array);
             b.erase(b.begin() + static_cast<long>(first),
                     b.begin() + static_cast<long>(first + 4 * 13));
             b.insert(b.begin() + static_cast<long>(first), {14, 0xFF, 0xFF, 0xFF, 0x7F});
         }),
         "Save.locked[0] is null"},
        {"NullRunOverrunsArray", AfterHeader({16, 1, 0, 0, 0, 2, 0, 0, 0, 13, 5, 0x0B}),
         "a run of 5 nulls overruns the array's 2 elements"},
        {"HugeRank", AfterHeader({7, 1, 0, 0, 0, 2, 0xFF, 0xFF, 0xFF, 0x7F}),
         "an array's rank of 2147483647 needs at least"},
        {"ElementCountOverflow",
         AfterHeader(
             {7, 1, 0, 0, 0, 2, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 2}),
         "more than 2^31 elements"},
        {"DanglingReference", Edited([](Bytes& b) {
             Put(b, Find(b, {0x09, 0x0C, 0, 0, 0}), {0x09, 0x63});
         }),
         "a reference to object 99, which the file does not contain"},
        {"RootNotInFile", Edited([](Bytes& b) { b[1] = 77; }), "names object 77 as the root"},
        {"DuplicateId", Edited([](Bytes& b) {
             Put(b, Find(b, {0x04, 0x0A, 0, 0, 0}), {0x04, 0x09});  // comparer takes id 9
         }),
         "object id 9 is defined twice"},
        {"IdZero", Edited([](Bytes& b) {
             Put(b, Find(b, {0x04, 0x0A, 0, 0, 0}), {0x04, 0x00});
         }),
         "an object has id 0"},
        {"ListRefersToItself", Edited([](Bytes& b) {
             // Object 3 is the list that owns the reference, so the reader must refuse it by type
             // and not follow it round.
             Put(b, Find(b, {0x09, 0x08, 0, 0, 0}), {0x09, 0x03});
         }),
         "Save.locked._items is a System.Collections.Generic.List`1"},
        {"UnknownRecord", Edited([](Bytes& b) { b.back() = 42; }),
         "unknown record type 42 cannot stand between objects"},
        {"TrailingBytes", Edited([](Bytes& b) { b.push_back(0); }),
         "goes on for 1 more bytes after its end record"},
        {"BadBoolean", Edited([](Bytes& b) {
             // The pattern is the number 3, the Boolean and a reference to object 5, which puts
             // the Boolean at offset 4.
             b[Find(b, {0x03, 0, 0, 0, 0x01, 0x09, 0x05}) + 4] = 2;
         }),
         "a Boolean holds 2, not 0 or 1"},
        {"SizeBeyondCapacity", Edited([](Bytes& b) {
             b[Find(b, {0x09, 0x08, 0, 0, 0}) + 5] = 5;
         }),
         "Save.locked._size is 5, but the list has 4 slots"},
        {"WrongRootClass", Edited([](Bytes& b) { b[Find(b, Text("Save")) + 3] = 'a'; }),
         "the root object is a Sava, not a Save"},
        {"MissingMember", Edited([](Bytes& b) {
             b[Find(b, {0x02, 'B', 'P'}) + 2] = 'Q';
         }),
         "Save.BP is missing"},
        {"WrongMemberType", Edited([](Bytes& b) {
             // Only the type code changes, from 8 to 15. Both types take four bytes, so the values
             // still line up and nothing but the type check can notice.
             b[Find(b, {0x08, 0x08, 0x08, 0x08, 0x01})] = 15;  // BP as UInt32
         }),
         "Save.BP is not an Int32"},
        {"DuplicateStarKey",
         Edited(
             [](Bytes& b) {
                 // The value follows the type byte, id 17 and class id 6, at offset 9.
                 b[Find(b, {0x01, 0x11, 0, 0, 0, 0x06, 0, 0, 0}) + 9] = 0;  // AZO -> ZEPH
             },
             kVariantB),
         "Save.Stars holds ZEPH twice"},
        {"LibraryNotYetDefined", Edited([](Bytes& b) {
             // The leading 0x08 is a member's type code; the library id starts right after it.
             Put(b, Find(b, {0x08, 0x02, 0, 0, 0, 0x09}) + 1, {0x05});
         }),
         "library id 5 is used before any library record defines it"},
        {"ClassWithIdWithoutClass", Edited([](Bytes& b) {
             Put(b, Find(b, {0x01, 0x06, 0, 0, 0, 0x03}) + 5, {0x33});
         }),
         "takes its class from object 51, which is not an earlier class record"},
        {"DeepNesting",
         [] {
             nrbf::ByteWriter w;
             for (uint8_t byte : Header())
                 w.U8(byte);
             w.U8(12);
             w.I32(2);
             w.String("L");
             // Each object's only member is the next object, written inline. The data ends without
             // an innermost value, so the depth limit has to stop the reader before the end does.
             for (int i = 0; i < 100; ++i) {
                 w.U8(5);
                 w.I32(i + 1);
                 w.String("N");
                 w.I32(1);
                 w.String("x");
                 w.U8(2);  // Object
                 w.I32(2);
             }
             return w.Take();
         },
         "objects nest deeper than 64 levels"},
        {"NullRunAsMember", Edited([](Bytes& b) {
             // A run of one null, then three single null records that fill up the five bytes, so
             // nothing behind them moves.
             Put(b, Find(b, {0x09, 0x06, 0, 0, 0}), {13, 1, 10, 10, 10});
         }),
         "a run of nulls stands outside an array"},
        {"FarTooLarge", [] { return Bytes(SaveCodec::kMaxBytes + 1, 0); },
         "far more than any save"},
    };
}

class SaveReaderFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SaveReaderFaults, AreNamedWithTheirOffset) {
    const Bytes bytes = GetParam().make();
    const Outcome o = Decode(bytes);
    ExpectCleanError(bytes, o);
    EXPECT_NE(o.error.find(GetParam().fragment), std::string::npos) << o.error;
    if (test::AllocationTracker::kAvailable) {
        // The 64 KiB floor leaves room for small inputs. HugePrimitiveArray is 28 bytes long and
        // claims 2^31-1 four-byte elements, about 8 GB, and must still stay under it.
        EXPECT_LT(o.largestAllocation, std::max<size_t>(64 * 1024, 2 * bytes.size()));
    }
}

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, SaveReaderFaults, ::testing::ValuesIn(Faults()),
                         [](const auto& info) { return std::string(info.param.name); });

// A later version writes characters this one does not know: those entries go, the rest of the
// progress stays. The unknown value is planted where two encodings differ only in one value.
TEST(SaveReaderRobustness, UnknownCharactersAreDroppedAndTheRestLoads) {
    using Z = Enums::ZorlinName;
    auto encoded = [](Z planted) {
        Save s;
        s.BP = 4242;
        s.locked = {Z::AZO, planted, Z::PELLA};
        s.Stars = {{Z::ZEPH, 3}, {planted, 2}};
        s.arcadeEnemies = {Z::DROSS};
        s.arcadeLastPick = planted;
        return SaveCodec::Encode(s);
    };
    const Bytes a = encoded(Z::ORREK);
    Bytes b = encoded(Z::MOREL);
    ASSERT_EQ(a.size(), b.size());
    int planted = 0;
    for (size_t i = 0; i < b.size(); ++i)
        if (a[i] != b[i]) {
            // Turns each planted character into 127 without touching its neighbours.
            b[i] = 0x7F;
            ++planted;
        }
    // Another count would mean that the two encodings differ somewhere else, and the patch would
    // have damaged unrelated bytes.
    ASSERT_EQ(planted, 3);  // the list entry, the star's key, the last pick

    std::string error;
    std::vector<std::string> dropped;
    const auto save = SaveCodec::Decode(b, &error, &dropped);
    ASSERT_TRUE(save) << error;
    EXPECT_EQ(save->BP, 4242);
    EXPECT_EQ(save->locked, (std::vector<Z>{Z::AZO, Z::PELLA}));
    EXPECT_EQ(save->Stars, (std::map<Z, int32_t>{{Z::ZEPH, 3}}));
    EXPECT_EQ(save->arcadeEnemies, std::vector<Z>{Z::DROSS});
    // A single value cannot be dropped like an entry, so it falls back to ZEPH.
    EXPECT_EQ(save->arcadeLastPick, Z::ZEPH);
    // One note for each of the three places, the last pick included.
    ASSERT_EQ(dropped.size(), 3u);
    EXPECT_NE(dropped[0].find("Save.locked: dropped 1 of 3"), std::string::npos) << dropped[0];
}

TEST(SaveReaderRobustness, ErrorsPointAtTheFaultyRecord) {
    Bytes b = kSmall;
    const size_t at = Find(b, {0x09, 0x0C, 0, 0, 0});
    Put(b, at, {0x09, 0x63});
    std::string error;
    ASSERT_FALSE(SaveCodec::Decode(b, &error));
    // The offset is that of the reference record itself, not of the id inside it.
    EXPECT_EQ(ErrorOffset(error), static_cast<long>(at)) << error;

    b = kSmall;
    // Takes away just the end record, so the offset must equal the shortened size.
    b.resize(b.size() - 1);
    ASSERT_FALSE(SaveCodec::Decode(b, &error));
    EXPECT_EQ(ErrorOffset(error), static_cast<long>(b.size())) << error;
}

// The allocation bound above means something only if the tracker sees allocations.
TEST(SaveReaderRobustness, AllocationTrackerSeesALargeAllocation) {
    if (!test::AllocationTracker::kAvailable)
        GTEST_SKIP() << "sanitizer build: allocations are not tracked";
    test::AllocationTracker::Start();
    // The vector object is small; its buffer of 1 MiB is the allocation that must be seen.
    auto block = std::make_unique<std::vector<char>>(1 << 20);
    const size_t largest = test::AllocationTracker::Stop();
    EXPECT_GE(largest, size_t{1} << 20);
    EXPECT_EQ(block->size(), size_t{1} << 20);
}

}  // namespace
}  // namespace game
