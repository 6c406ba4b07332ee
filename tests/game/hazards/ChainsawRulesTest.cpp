// The arithmetic and choices of the chainsaw's contact handler, as plain functions.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "game/fighters/YourZorlin.h"
#include "game/hazards/ChainsawMove.h"

namespace game {
namespace {

using Followup = ChainsawMove::Followup;
using GameMode = Enums::GameMode;

// Survival pays a base of 50 and co-op 15. Only a count above the record adds 300 or 100 for each
// kill, so 5 against 3 gives 50 + 5 * 300 = 1550, while 3 against 3 gives just 50.
TEST(ChainsawRulesTest, PointsForSurvivalKillsAndCoopFlies) {
    struct Case {
        int count, record, survival, coop;
    };
    const Case cases[] = {
        {5, 3, 50 + 1500, 15 + 500},  // above the record every kill pays again
        {6, 3, 50 + 1800, 15 + 600},
        {3, 3, 50, 15},  // equal to the record is not above it
        {1, 0, 50 + 300, 15 + 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " against " << c.record);
        EXPECT_EQ(ChainsawMove::SurvivalKillPoints(c.count, c.record), c.survival);
        EXPECT_EQ(ChainsawMove::CoopFlyPoints(c.count, c.record), c.coop);
    }
    // From 0 to 4 the damage grows by 8, on top of a base of 40.
    EXPECT_EQ(ChainsawMove::HazardDamage(0), 40);
    EXPECT_EQ(ChainsawMove::HazardDamage(4), 48);
}

// The cases follow an order of precedence. A single kill between both sides is first blood, then a
// dead fighter's streak of 3 or more is a shutdown, and only after that does the killer's own
// streak choose the voice. So 4/7 against 2/2 is a shutdown and not VOX_2X.
TEST(ChainsawRulesTest, AnnouncementVoiceByKillsAndStreaks) {
    struct Case {
        int deadKills, deadStreak, killerKills, killerStreak;
        const char* voice;
    };
    const Case cases[] = {
        {0, 0, 1, 1, "VOX_FIRSTBLOOD"}, {1, 0, 0, 0, "VOX_FIRSTBLOOD"},
        {3, 3, 1, 1, "VOX_SHUTDOWN"},   {4, 7, 2, 2, "VOX_SHUTDOWN"},
        {1, 2, 1, 0, "VOX_1X"},         {1, 0, 2, 1, "VOX_1X"},
        {1, 0, 2, 2, "VOX_2X"},         {1, 0, 3, 3, "VOX_3X"},
        {1, 0, 4, 4, "VOX_4X"},         {1, 0, 5, 5, "VOX_CHAVAGE"},
        {1, 0, 6, 6, "VOX_IMPOSSIBLE"}, {0, 0, 9, 9, "VOX_IMPOSSIBLE"},
    };
    // The edges matter most: a dead streak of 2 is still too short for a shutdown, a killer streak
    // of 0 shares VOX_1X with 1, and 9 gets the same voice as 6.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deadKills << "/" << c.deadStreak << " vs "
                                        << c.killerKills << "/" << c.killerStreak);
        EXPECT_EQ(ChainsawMove::DeadAnnounceVoxKey(c.deadKills, c.deadStreak, c.killerKills,
                                                   c.killerStreak),
                  c.voice);
    }
}

TEST(ChainsawRulesTest, FollowupCasesAreTestedInOrder) {
    // The fighters are components, so they need an engine and objects to live on even though no
    // frame is run.
    engine::Engine e;
    auto* killer = e.CreateObject("K")->AddComponent<YourZorlin>();
    auto* victim = e.CreateObject("V")->AddComponent<YourZorlin>();
    struct Case {
        const char* what;
        GameMode mode;
        int lives;  // killer's life + victim's life, all on the killer
        bool vorla;
        float victimSpecial, killerSpecial, killerTechnical;
        Followup expected;
    };
    // The early rows leave the later conditions true as well, so only the order of the tests can
    // explain the result. The vorla row, for instance, has all three timers running and must still
    // not come out as COUNTER.
    const Case cases[] = {
        {"co-op beats everything", GameMode::HOLD_HANDS, 0, true, 1, 1, 1, Followup::COOP},
        {"lives left count as co-op", GameMode::HEAD_TO_HEAD, 1, true, 1, 1, 1, Followup::COOP},
        {"vorla", GameMode::HEAD_TO_HEAD, 0, true, 1, 1, 1, Followup::VORLA},
        {"counter", GameMode::ARCADE, 0, false, 1, 1, 1, Followup::COUNTER},
        {"special", GameMode::ARCADE, 0, false, 0, 1, 1, Followup::SPECIAL},
        {"technical", GameMode::SURVIVAL, 0, false, 0, 0, 1, Followup::TECHNICAL},
        {"accident", GameMode::SURVIVAL, 0, false, 0, 0, 0, Followup::ACCIDENT},
        {"spent lives are no co-op", GameMode::SURVIVAL, -1, false, 0, 0, 0, Followup::ACCIDENT},
    };
    // The same two fighters serve every case, so each field that varies is set again; a skipped
    // one would carry over from the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sum of both lives must be above zero to count as co-op, which is why -1 falls
        // through to ACCIDENT.
        killer->life = c.lives;
        victim->life = 0;
        victim->VorlaSkill = c.vorla;
        // Whose timer runs decides the outcome: the victim's special timer makes a counter, the
        // killer's makes a special.
        victim->SpecialKillTimer = c.victimSpecial;
        killer->SpecialKillTimer = c.killerSpecial;
        killer->TechnicalKillTimer = c.killerTechnical;
        EXPECT_EQ(ChainsawMove::FollowupOf(c.mode, *killer, *victim), c.expected);
    }
}

// COOP and VORLA have a voice but no notice and no points, and ACCIDENT has none of the three.
// Callers must therefore accept empty text.
TEST(ChainsawRulesTest, FollowupVoicesAndNotices) {
    struct Case {
        Followup kind;
        std::string voice, notice;
        int points;
    };
    const Case cases[] = {
        {Followup::COOP, "VOX_FOCUS", "", 0},
        {Followup::VORLA, "VOX_IMPOSSIBLE", "", 0},
        {Followup::COUNTER, "VOX_COUNTER", "COUNTER FINISH!", 40},
        {Followup::SPECIAL, "VOX_SPECIALKILL", "SPECIAL FINISH!", 40},
        {Followup::TECHNICAL, "VOX_TECHNICALKILL", "TECHNICAL FINISH!", 25},
        {Followup::ACCIDENT, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voice);
        EXPECT_EQ(ChainsawMove::FollowupVoxKey(c.kind), c.voice);
        EXPECT_EQ(ChainsawMove::FinishNoticeText(c.kind), c.notice);
        EXPECT_EQ(ChainsawMove::FinishNoticePoints(c.kind), c.points);
    }
}

}  // namespace
}  // namespace game
