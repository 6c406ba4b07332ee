// The balance sweep: a small round robin played in one process and in eight worker processes
// gives the same merged report; results survive the hand-over from a worker; the heat map shows
// each pair in the colour of its win rate.

#include "game/launch/RoundRobin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>

#include "engine/render/sdl/PixelImage.h"
#include "engine/render/sdl/SdlPainter.h"
#include "game/core/StaticState.h"
#include "game/launch/SimulationReport.h"
#include "game/launch/WinRatePlot.h"
#include "game/launch/WinRateTable.h"

namespace game {
namespace {

using Z = Enums::ZorlinName;
using D = SettingsEnums::Difficulty;

// Matches played in this process change the game's static state, so it is reset on both sides of a
// test and no result depends on which test ran before.
class RoundRobinTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetAllStatics(); }
    void TearDown() override { ResetAllStatics(); }

    // Three characters in both seats at two difficulties, one match each: 3 x 3 x 2 = 18 matches.
    // The seed is fixed, so only the number of jobs differs between two sweeps.
    static SimulateOptions Small(int jobs) {
        SimulateOptions o;
        o.roundRobin = true;
        o.characters = {Z::ZEPH, Z::KESSA, Z::GUMBRO};
        o.difficulties = {D::EASY, D::PRO};
        o.matches = 1;
        o.killGoal = 1;
        // 90 game seconds at most, which keeps a match without a kill from holding up the sweep.
        o.maxMinutes = 1.5;
        o.seed = 11;
        o.jobs = jobs;
        return o;
    }
};

TEST_F(RoundRobinTest, OneProcessAndEightWorkersGiveTheSameReport) {
    std::string error;
    const SimulationReport one = RoundRobin(Small(1)).Run(&error);
    // An assertion rather than an expectation, since the loops below index all 18 matches.
    ASSERT_EQ(one.matches.size(), 18u) << error;
    const SimulationReport eight = RoundRobin(Small(8)).Run(&error);
    ASSERT_EQ(eight.matches.size(), 18u) << error;
    EXPECT_EQ(one.matches, eight.matches);
    EXPECT_EQ(ReportJson(one, false), ReportJson(eight, false));

    // Every ordered pair, mirrors too, at each difficulty in the sweep's order.
    size_t i = 0;
    for (D d : {D::EASY, D::PRO})
        for (Z p1 : {Z::ZEPH, Z::KESSA, Z::GUMBRO})
            for (Z p2 : {Z::ZEPH, Z::KESSA, Z::GUMBRO}) {
                const MatchResult& m = one.matches[i++];
                EXPECT_EQ(m.difficulty, d);
                EXPECT_EQ(m.seats[0].character, p1);
                EXPECT_EQ(m.seats[1].character, p2);
                // i has already moved on, so match numbers count from 1: EASY takes 1 to 9, and
                // ZEPH against ZEPH at PRO is number 10.
                EXPECT_EQ(m.number, static_cast<int>(i));
            }
    int finished = 0;
    for (const MatchResult& m : one.matches)
        finished += m.finished;
    EXPECT_GT(finished, 9) << "most one-kill matches end within 90 game seconds";

    // The heat map of the sweep is drawn.
    const auto file = std::filesystem::temp_directory_path() / "sz-round-robin-plot.png";
    const WinRateTable table = WinRateTable::Of(one);
    ASSERT_TRUE(WinRatePlot(table).Save(file.string(), &error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    std::filesystem::remove(file);
}

TEST_F(RoundRobinTest, AResultSurvivesTheHandOverExactly) {
    MatchResult m;
    m.number = 7;
    // The top bit is set, so a seed passed through a signed 64-bit number would not fit.
    m.seed = 0xFEDCBA9876543210ull;
    m.stage = Enums::Stage::LUSH_FOREST;
    m.difficulty = D::HARD;
    m.seats[0] = {Z::KESSA, 2, 1, 1, 0, 1};
    m.seats[1] = {Z::GUMBRO, 1, 2, 0, 1, 0};
    m.finished = true;
    m.winnerSeat = 1;
    m.winner = Z::KESSA;
    // Neither this nor 0.1 + 0.2 has a short exact decimal form; printed with too few digits, they
    // would come back different and fail the exact comparison.
    m.decidedAt = 41.0 / 3.0;
    m.gameSeconds = 0.1 + 0.2;
    m.frames = 2460;
    m.physicsSteps = 2050;
    m.kills = {{12.345678901, 1, 2, ChainsawMove::Followup::SPECIAL},
               {1.0 / 7.0, 2, 1, ChainsawMove::Followup::COUNTER}};
    MatchResult back;
    ASSERT_TRUE(DecodeMatchResult(EncodeMatchResult(m), back));
    EXPECT_EQ(back, m);
    // An empty text, one cut short and one with a value too many: a decoder that ignored what
    // follows the last field would accept the third.
    for (const std::string& bad :
         {std::string(), std::string("7 1 2"), EncodeMatchResult(m) + " 9"})
        EXPECT_FALSE(DecodeMatchResult(bad, back)) << bad;
}

TEST_F(RoundRobinTest, EachCellShowsTheColourOfItsWinRate) {
    const std::vector<Z> characters{Z::ZEPH, Z::KESSA};
    // A single difficulty, so the first index of every rate and cell below is 0.
    WinRateTable table(characters, {D::NORMAL});
    // ZEPH in seat one beats KESSA both times; KESSA in seat one wins one of two; no mirrors.
    auto add = [&table](Z p1, Z p2, int winnerSeat) {
        MatchResult m;
        m.difficulty = D::NORMAL;
        m.seats[0].character = p1;
        m.seats[1].character = p2;
        m.finished = true;
        m.winnerSeat = winnerSeat;
        table.Add(m);
    };
    add(Z::ZEPH, Z::KESSA, 1);
    add(Z::ZEPH, Z::KESSA, 1);
    add(Z::KESSA, Z::ZEPH, 1);
    add(Z::KESSA, Z::ZEPH, 2);
    EXPECT_DOUBLE_EQ(table.PairRate(0, 0, 1), 1.0);
    EXPECT_DOUBLE_EQ(table.PairRate(0, 1, 0), 0.5);
    // A pair that never met has no rate; -1 keeps it apart from 0, which would mean that seat one
    // lost every match.
    EXPECT_DOUBLE_EQ(table.PairRate(0, 0, 0), -1.0);
    EXPECT_DOUBLE_EQ(table.CharacterRate(0, 0), 0.75);  // 2 as seat one, 1 as seat two, of 4
    EXPECT_DOUBLE_EQ(table.CharacterRate(0, 1), 0.25);

    const WinRatePlot plot(table);
    // The target is as large as the plot, so a plot coordinate is also a pixel coordinate.
    auto painter = engine::SdlPainter::CreateOffscreen(static_cast<int>(plot.size().x),
                                                       static_cast<int>(plot.size().y));
    ASSERT_TRUE(painter);
    plot.Draw(*painter);
    // Read back before EndFrame, while the drawn frame is still the current one.
    const auto pixels = engine::PixelImage::ReadBack(*painter);
    painter->EndFrame();
    ASSERT_TRUE(pixels);
    // A corner of the cell, clear of its label.
    auto at = [&](size_t p1, size_t p2) {
        const engine::Vec2 c = plot.CellCenter(0, p1, p2);
        // Rows follow one another with four bytes per pixel. Each coordinate is cut to a whole
        // pixel before the multiplication; a fraction left in y would shift the position along the
        // row.
        const size_t i = (static_cast<size_t>(c.y - 10.0f) * static_cast<size_t>(pixels->width) +
                          static_cast<size_t>(c.x - 19.0f)) *
                         4;
        return engine::Color{pixels->rgba[i] / 255.0f, pixels->rgba[i + 1] / 255.0f,
                             pixels->rgba[i + 2] / 255.0f, 1.0f};
    };
    // The three cases are a sure win, an even pair and a pair that never met, which has a colour
    // of its own to check. The tolerance of 0.02 is about 5 steps of 255, room for rounding to
    // bytes.
    for (const auto& [p1, p2, rate] : {std::tuple{0, 1, 1.0}, {1, 0, 0.5}, {0, 0, -1.0}}) {
        const engine::Color want = WinRatePlot::ColorOf(rate), got = at(p1, p2);
        EXPECT_NEAR(got.r, want.r, 0.02) << p1 << "," << p2;
        EXPECT_NEAR(got.g, want.g, 0.02) << p1 << "," << p2;
        EXPECT_NEAR(got.b, want.b, 0.02) << p1 << "," << p2;
    }
}

}  // namespace
}  // namespace game
