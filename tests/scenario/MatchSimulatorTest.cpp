// Computer-versus-computer matches on the real match scene through the simulator: the same seed
// gives the same report, the cap gives an honest "unfinished", the report agrees with what the
// match stored, and the match plays the same without the UI and drawing services.

#include "game/launch/MatchSimulator.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/StaticState.h"
#include "game/core/ZorlinRules.h"
#include "game/launch/SimulationReport.h"

namespace game {
namespace {

using Z = Enums::ZorlinName;

class MatchSimulatorTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetAllStatics(); }
    void TearDown() override { ResetAllStatics(); }

    static SimulateOptions Short(uint64_t seed, int matches = 2) {
        SimulateOptions o;
        o.seed = seed;
        o.matches = matches;
        o.killGoal = 1;
        o.maxMinutes = 1.5;
        return o;
    }

    static SimulationReport Run(const SimulateOptions& o, bool presentation = false) {
        MatchSimulator sim(o);
        sim.SetPresentation(presentation);
        return sim.Run();
    }
};

TEST_F(MatchSimulatorTest, TheSameSeedGivesTheSameReport) {
    const SimulateOptions o = Short(3);
    const SimulationReport a = Run(o);
    const SimulationReport b = Run(o);
    ASSERT_EQ(a.matches.size(), 2u);
    EXPECT_EQ(a.matches, b.matches);
    EXPECT_EQ(ReportJson(a, false), ReportJson(b, false));
    for (const MatchResult& m : a.matches)
        for (const SeatResult& s : m.seats)
            EXPECT_TRUE(IsRealCharacter(s.character)) << ToString(s.character);

    // Another seed plays other matches: the seed reaches the characters and the engine.
    const SimulationReport c = Run(Short(4));
    ASSERT_EQ(c.matches.size(), 2u);
    bool different = false;
    for (size_t i = 0; i < 2; ++i)
        different = different || c.matches[i].frames != a.matches[i].frames ||
                    !(c.matches[i].seats[0] == a.matches[i].seats[0]) ||
                    !(c.matches[i].seats[1] == a.matches[i].seats[1]);
    EXPECT_TRUE(different);
}

TEST_F(MatchSimulatorTest, AMatchStoppedByTheCapIsReportedUnfinished) {
    SimulateOptions o = Short(1, 1);
    o.maxMinutes = 0.1;  // 6 game seconds: the fighters are still invincible from the start
    const SimulationReport r = Run(o);
    ASSERT_EQ(r.matches.size(), 1u);
    const MatchResult& m = r.matches[0];
    EXPECT_FALSE(m.finished);
    EXPECT_EQ(m.winnerSeat, 0);
    EXPECT_GE(m.gameSeconds, 6.0);
    EXPECT_LT(m.gameSeconds, 6.0 + 1.0 / 60.0);
    EXPECT_EQ(Summarize(r).unfinished, 1);
    const std::string json = ReportJson(r, false);
    EXPECT_NE(json.find("\"finished\":false,\"winner\":null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"unfinished\":1"), std::string::npos) << json;
    EXPECT_NE(MatchText(o, m).find("unfinished"), std::string::npos);
}

TEST_F(MatchSimulatorTest, AFinishedMatchReportsWhatTheMatchStored) {
    SimulateOptions o = Short(11, 1);
    o.p1 = Z::KESSA;
    o.p2 = Z::GUMBRO;
    o.maxMinutes = 5.0;
    const SimulationReport r = Run(o);
    ASSERT_EQ(r.matches.size(), 1u);
    const MatchResult& m = r.matches[0];
    ASSERT_TRUE(m.finished);
    ASSERT_TRUE(m.winnerSeat == 1 || m.winnerSeat == 2);
    const SeatResult& winner = m.seats[m.winnerSeat - 1];
    EXPECT_EQ(m.seats[0].character, Z::KESSA);
    EXPECT_EQ(m.seats[1].character, Z::GUMBRO);
    EXPECT_EQ(m.winner, winner.character);
    EXPECT_GE(winner.kills, 1);
    EXPECT_NE(m.stage, Enums::Stage::RANDOM);  // the drawn stage, as the match stored it

    // The first credited kill decides a one-kill match; the result is stored 3 s later.
    const KillRecord* deciding = nullptr;
    for (const KillRecord& k : m.kills)
        if (k.finish != ChainsawMove::Followup::VORLA) {
            deciding = &k;
            break;
        }
    ASSERT_NE(deciding, nullptr);
    EXPECT_EQ(deciding->killerSeat, m.winnerSeat);
    EXPECT_EQ(deciding->victimSeat, 3 - m.winnerSeat);
    EXPECT_DOUBLE_EQ(m.decidedAt, deciding->at);
    EXPECT_GE(m.gameSeconds - m.decidedAt, 3.0 - 1e-6);
    EXPECT_LT(m.gameSeconds - m.decidedAt, 3.0 + 1.0 / 60.0);
    int deaths = 0;
    for (const SeatResult& s : m.seats)
        deaths += s.deaths;
    EXPECT_EQ(deaths, static_cast<int>(m.kills.size()));
}

// The simulation leaves out the UI and drawing services; the match must not notice.
TEST_F(MatchSimulatorTest, TheMatchPlaysTheSameWithoutUiAndDrawing) {
    const SimulateOptions o = Short(8);
    const SimulationReport bare = Run(o, false);
    const SimulationReport presented = Run(o, true);
    EXPECT_EQ(bare.matches, presented.matches);
}

TEST_F(MatchSimulatorTest, ACoopRunEndsWithItsScore) {
    SimulateOptions o = Short(2, 1);
    o.mode = Enums::GameMode::HOLD_HANDS;
    o.maxMinutes = 10.0;
    const SimulationReport r = Run(o);
    ASSERT_EQ(r.matches.size(), 1u);
    const MatchResult& m = r.matches[0];
    ASSERT_TRUE(m.finished);
    EXPECT_EQ(m.winnerSeat, 0);
    // The pair's one spare life is gone: two deaths at least (health cards add lives).
    EXPECT_GE(m.seats[0].deaths + m.seats[1].deaths, 2);
    EXPECT_EQ(m.seats[0].kills + m.seats[1].kills, 0);  // co-op deaths credit no kill
    for (const KillRecord& k : m.kills)
        EXPECT_EQ(k.finish, ChainsawMove::Followup::COOP);
    EXPECT_GE(m.score, 0);
}

}  // namespace
}  // namespace game
