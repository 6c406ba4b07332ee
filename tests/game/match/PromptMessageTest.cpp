/*
 * Tests the message tables behind PromptMessage: which records a random draw can return, which
 * text a combo earns, and that texts keep their exact bytes. The random tests seed the shared
 * engine::Random, draw 1500 times and collect the texts in sets, so they judge coverage by the
 * distinct texts seen. They therefore depend on the seed, and a table that gains or loses a record
 * needs its count here changed too.
 */
#include "game/match/PromptMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/core/Random.h"

namespace game {
namespace {

struct TableCase {
    const char* name;
    std::function<PromptMessage()> draw;
    size_t records;  // real records; the placeholder after them is never drawn
};

class RandomTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(RandomTableTest, DrawsEveryRealRecordAndNeverThePlaceholder) {
    engine::Random::Global().Seed(2024);
    std::set<std::string> seen;
    // Enough draws to reach the largest table: if each of 48 records were equally likely, the
    // chance of missing a given one would be about 2 in 10^14. The fixed seed keeps the result
    // repeatable.
    for (int i = 0; i < 1500; ++i) {
        const PromptMessage m = GetParam().draw();
        EXPECT_NE(m.MainMessage(), "!?");
        EXPECT_NE(m.MainMessage(), " ");
        EXPECT_FALSE(m.MainMessage().empty());
        // Three lines form the key, so records that share a main text still count separately.
        seen.insert(m.MainMessage() + "|" + m.SubMessage() + "|" + m.fMainMessage());
    }
    // Too few means that a record cannot be drawn or that two are alike; too many means that the
    // table has grown.
    EXPECT_EQ(seen.size(), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RandomTableTest,
    ::testing::Values(TableCase{"Ready", PromptMessage::GetRandomReadyMessages, 46},
                      TableCase{"Accident", PromptMessage::GetRandomAccidentDeadMessages, 13},
                      TableCase{"Special", PromptMessage::GetRandomSpecialKillMessages, 4},
                      TableCase{"Technical", PromptMessage::GetRandomTechnicalKillMessages, 6},
                      TableCase{"Vorla", PromptMessage::GetVorlaKillMessage, 3},
                      TableCase{"Tips", PromptMessage::GetRandomTipsMessages, 48},
                      TableCase{"Coop", PromptMessage::GetRandomCoopMessages, 1},
                      TableCase{"CoopKill", PromptMessage::GetRandomCoopKillMessages, 1},
                      TableCase{"HealthCard", PromptMessage::GetRandomHealthCardMessages, 1},
                      TableCase{"Danger", PromptMessage::GetDangerMessages, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// These tables hold one record each, so the draw has a fixed result and needs no seed. The leading
// space in three of the main texts is part of the record.
TEST(PromptMessageTest, SingleRecordTablesCarryAllFourLines) {
    struct Case {
        PromptMessage m;
        const char* main;
        const char* sub;
    };
    const Case cases[] = {
        {PromptMessage::GetRandomCoopMessages(), "AS YOU CAN!", "Kill as many FLIES"},
        {PromptMessage::GetRandomCoopKillMessages(), " USED ONE HEALTHCARD!",
         "Buti na lang meron kang HealthCard!"},
        {PromptMessage::GetRandomHealthCardMessages(), " GOT A HEALTHCARD!",
         "Ayos buti may nakita ka!"},
        {PromptMessage::GetDangerMessages(), " IS IN DANGER!", "Chainsaws will Kill You!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main);
        EXPECT_EQ(c.m.MainMessage(), c.main);
        EXPECT_EQ(c.m.SubMessage(), c.sub);
        EXPECT_EQ(c.m.fMainMessage(), "SO DO NOT DIE!");
        EXPECT_EQ(c.m.fSubMessage(), "You die, you lose!");
    }
}

// The text changes at combos of 2, 5, 8 and 10, and the cases sit on both sides of each step: 4 is
// still SUPER and 5 is HYPER. Below 2, negative numbers included, the plain text is used, and 250
// still gives ULTRA.
TEST(PromptMessageTest, DeadlyHitGrowsWithTheCombo) {
    struct Case {
        int combo;
        const char* main;
    };
    const Case cases[] = {
        {-3, "DEADLY HIT!"},       {0, "DEADLY HIT!"},         {1, "DEADLY HIT!"},
        {2, "SUPER DEADLY HIT!"},  {4, "SUPER DEADLY HIT!"},   {5, "HYPER DEADLY HIT!"},
        {7, "HYPER DEADLY HIT!"},  {8, "MEGA DEADLY HIT!"},    {9, "MEGA DEADLY HIT!"},
        {10, "ULTRA DEADLY HIT!"}, {250, "ULTRA DEADLY HIT!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        const PromptMessage m = PromptMessage::GetDeadlyHitMessages(c.combo);
        EXPECT_EQ(m.MainMessage(), c.main);
        EXPECT_EQ(m.SubMessage(), " ");
    }
}

// Texts are shown byte for byte: line breaks, leading and trailing spaces included.
TEST(PromptMessageTest, TextsKeepTheirExactBytes) {
    engine::Random::Global().Seed(7);
    std::set<std::string> accident, ready, tips;
    for (int i = 0; i < 1500; ++i) {
        accident.insert(PromptMessage::GetRandomAccidentDeadMessages().MainMessage());
        const PromptMessage r = PromptMessage::GetRandomReadyMessages();
        // Joining two lines of the same draw checks that they belong to one record, and the arrow
        // makes a trailing space visible, as in "fries?! ->".
        ready.insert(r.MainMessage() + "->" + r.fMainMessage());
        tips.insert(PromptMessage::GetRandomTipsMessages().MainMessage());
    }
    // The name goes directly in front of the stored text, so the record must bring its own leading
    // space.
    EXPECT_EQ("DROSS" + *accident.find(" HAS \r\nBEEN SLAIN!"), "DROSS HAS \r\nBEEN SLAIN!");
    EXPECT_EQ(accident.count(" IS \r\nSO DEAD"), 1u);
    EXPECT_EQ(ready.count("Sino ang kakaen ng huling piraso ng fries?! ->"
                          "BAHALA KAU AKIN NA LANG YAN!"),
              1u);
    EXPECT_EQ(ready.count("Handa ka na bang madurog!?->DURUGAN NA!"), 1u);
    EXPECT_EQ(tips.count("You'll get a huge % boost in your Special Gauge once your HP drops 0%!"),
              1u);
}

}  // namespace
}  // namespace game
