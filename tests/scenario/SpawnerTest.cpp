// The spawner's loops in a running arena: what comes, where, how often, and for how long.

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SettingsEnums.h"
#include "game/hazards/ChainsawMove.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/scenario/ArenaFixture.h"

namespace game::test {
namespace {

using GameMode = Enums::GameMode;
using Stage = Enums::Stage;
constexpr double kFrame = 1.0 / 60.0;
// Heights of the five spawn rows relative to the camera centre, from the top (index 0) to the
// bottom (index 4), 1.8 apart.
constexpr float kRows[] = {3.6f, 1.8f, 0.0f, -1.8f, -3.6f};

// Turns a height on screen into its row index, or -1 if it is not within 0.01 of a row.
// RowOf(1.8f) is 1. Tests that accept low indices should remember that -1 passes an upper bound.
int RowOf(float y) {
    for (int i = 0; i < 5; ++i)
        if (std::fabs(y - kRows[i]) < 0.01f)
            return i;
    return -1;
}

// Times at which a batch of things arrived (things in the same frame are one batch).
std::vector<double> Batches(const std::vector<const ArenaFixture::Sent*>& things) {
    // Expects the things in order of time. Only the last batch is compared, so arrivals at 8.0,
    // 8.0 and 17.0 give 8.0 and 17.0; half a frame is enough to tell neighbouring frames apart.
    std::vector<double> times;
    for (const auto* s : things)
        if (times.empty() || s->time - times.back() > kFrame / 2)
            times.push_back(s->time);
    return times;
}

// One setting or mode with the range its waits must fall in; equal bounds, as for the barrage,
// mean a fixed interval.
struct CycleCase {
    const char* what;
    GameMode mode;
    int killerFreq;  // -1: never stored
    bool barrage;
    double low, high;  // seconds between chainsaw cycles
};

class ChainsawCycleTest : public ArenaFixture, public testing::WithParamInterface<CycleCase> {};

// Records eight minutes of chainsaws, groups them into cycles by arrival time, then checks the
// waits between cycles and the make-up of each. Even at the longest wait of 12 s that gives about
// 40 cycles, well above the ten required.
TEST_P(ChainsawCycleTest, ComeAtTheSettingsIntervalsFromTheRightPoints) {
    const CycleCase& c = GetParam();
    // Leaving the key unwritten is a case of its own: the spawner must then fall back to waits of
    // 6 to 9 s.
    if (c.killerFreq >= 0)
        engine::Settings::SetInt(Prefs::KILLERFREQ, c.killerFreq);
    // These are static and outlive a single test, so each case writes all three, also when it does
    // not want the tutorial. They are set before Build so that the spawner's loops start with them
    // in place.
    TutorialManager::ChainsawBarrage = c.barrage;
    TutorialManager::isTutorial = c.barrage;
    TutorialManager::tutorialSeq = 5;
    Build(c.mode);
    Run(480.0, IsChainsaw);

    // Holds pointers into `sent`, so they stay valid only while nothing more is recorded; the run
    // must be over by now.
    const auto saws = [&] {
        std::vector<const Sent*> v;
        for (const Sent& s : sent)
            v.push_back(&s);
        return v;
    }();
    const std::vector<double> cycles = Batches(saws);
    ASSERT_GE(cycles.size(), 10u);
    // The first cycle waits one interval from the start.
    EXPECT_GE(cycles.front(), c.low);
    // A wait ends in the first frame after it has run out, so an arrival can be slightly late but
    // hardly early: two frames are allowed above and half a frame below.
    EXPECT_LE(cycles.front(), c.high + 2 * kFrame);
    double shortest = 1e9, longest = 0;
    // Starts at 1 because the first arrival has no predecessor; its wait from the start was
    // checked above.
    for (size_t i = 1; i < cycles.size(); ++i) {
        shortest = std::min(shortest, cycles[i] - cycles[i - 1]);
        longest = std::max(longest, cycles[i] - cycles[i - 1]);
    }
    EXPECT_GE(shortest, c.low - kFrame / 2);
    EXPECT_LE(longest, c.high + 2 * kFrame);

    // A pair is a Down at point 0 with an Up at point 4; a single never uses those points.
    int pairs = 0, singles = 0, spinning = 0;
    for (double t : cycles) {
        std::vector<const Sent*> batch;
        for (const auto* s : saws)
            if (std::fabs(s->time - t) < kFrame / 2)
                batch.push_back(s);
        if (batch.size() == 2) {
            ++pairs;
            // A set compares the two without regard to which was recorded first, and would shrink
            // to one entry if both were the same.
            std::set<std::pair<std::string, int>> got;
            for (const auto* s : batch)
                got.insert({s->name, RowOf(s->onScreen.y)});
            EXPECT_EQ(got, (std::set<std::pair<std::string, int>>{{"ChainsawDown(Clone)", 0},
                                                                  {"ChainsawUp(Clone)", 4}}));
        } else {
            // Anything other than a pair must be exactly one chainsaw; a batch of three would stop
            // the test here.
            ASSERT_EQ(batch.size(), 1u);
            ++singles;
            const int row = RowOf(batch[0]->onScreen.y);
            EXPECT_GE(row, 1);
            EXPECT_LE(row, 3);
        }
        for (const auto* s : batch) {
            EXPECT_GT(s->onScreen.x, 8.9f);  // they enter from the right, out of view
            ASSERT_TRUE(s->moves);
            EXPECT_EQ(s->direction, ChainsawMove::KillerMove::LEFT);
            spinning += s->rotation != ChainsawMove::KillerRotate::NOT_ROTATING;
        }
    }
    EXPECT_GT(pairs, 0);
    EXPECT_GT(singles, 0);
    // One in five spins.
    const double spinShare = spinning / double(saws.size());
    // The spin is random, so the bounds are wide around the expected 0.2: they catch a chance that
    // is never or nearly always taken, not a small shift.
    EXPECT_GT(spinShare, 0.05);
    EXPECT_LT(spinShare, 0.4);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ChainsawCycleTest,
    testing::Values(CycleCase{"no setting stored", GameMode::HEAD_TO_HEAD, -1, false, 6, 9},
                    CycleCase{"LOW", GameMode::ARCADE, 0, false, 8, 12},
                    CycleCase{"HIGH", GameMode::SURVIVAL, 2, false, 4, 7},
                    CycleCase{"co-op ignores the setting", GameMode::HOLD_HANDS, 0, false, 4, 5},
                    CycleCase{"tutorial barrage", GameMode::ARCADE, 0, true, 2, 2}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so
        // everything else is replaced: "co-op ignores the setting" becomes
        // "co_op_ignores_the_setting". The cast matters because isalnum is undefined for negative
        // char values.
        std::string n;
        for (const char* p = info.param.what; *p; ++p)
            n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

TEST_F(ArenaFixture, ChainsawsLiveFifteenSecondsAndAreAnnouncedByAMarkerAtTheRightEdge) {
    Build();
    Run(60.0, [](const std::string& n) { return IsChainsaw(n) || n == "Warning(Clone)"; });
    const auto markers = Named("Warning(Clone)");
    std::vector<const Sent*> saws;
    for (const Sent& s : sent)
        if (IsChainsaw(s.name))
            saws.push_back(&s);
    ASSERT_FALSE(saws.empty());
    // Taken relative to the camera, because the arena scrolls and the recorded positions are
    // on-screen ones too.
    const engine::Vec3 warningAt =
        engine.scene().FindWithTag(Tags::WarningPosition)->transform().position() -
        camera->transform().position();
    for (const auto* saw : saws) {
        bool marked = false;
        // A marker belongs to a chainsaw if it appeared in the same frame, at the same height, and
        // 3 units to the right of the marker position. One match is enough; the other markers
        // announce other things.
        for (const auto* m : markers)
            marked |= std::fabs(m->time - saw->time) < kFrame / 2 &&
                      std::fabs(m->onScreen.x - (warningAt.x + 3.0f)) < 0.05f &&
                      std::fabs(m->onScreen.y - saw->onScreen.y) < 0.01f;
        EXPECT_TRUE(marked) << "chainsaw at " << saw->time;
    }
    // Those sent at least 15 s before the end are gone; the later ones are still here.
    for (const auto* saw : saws)
        EXPECT_EQ(static_cast<bool>(saw->object), engine.clocks().time - saw->time < 15.0)
            << "chainsaw at " << saw->time;
    // Markers go after 0.8 s.
    for (const auto* m : markers)
        if (engine.clocks().time - m->time > 0.85) {
            EXPECT_FALSE(m->object);
        }
}

// Checks three things in turn: each missile has its marker, missiles group into volleys of one to
// three, and the wait between volleys counts from the last missile of the one before.
TEST_F(ArenaFixture, MissileVolleysComeFromTheLeftHalfASecondApart) {
    engine::Settings::SetInt(Prefs::KILLERFREQ, 2);  // 6 to 12 s
    Build();
    Run(300.0, [](const std::string& n) {
        return n == "MissileFromLeft(Clone)" || n == "Warning(Clone)";
    });
    const auto missiles = Named("MissileFromLeft(Clone)");
    ASSERT_GE(missiles.size(), 20u);
    // Each is announced at the marker position itself, without the chainsaws' offset.
    const auto markers = Named("Warning(Clone)");
    const float warningX =
        engine.scene().FindWithTag(Tags::WarningPosition)->transform().position().x -
        camera->transform().position().x;
    for (const auto* m : missiles) {
        bool marked = false;
        for (const auto* w : markers)
            marked |= std::fabs(w->time - m->time) < kFrame / 2 &&
                      std::fabs(w->onScreen.x - warningX) < 0.05f &&
                      std::fabs(w->onScreen.y - m->onScreen.y) < 0.01f;
        EXPECT_TRUE(marked) << "missile at " << m->time;
    }
    // Group into volleys: missiles at most 0.5 s (and a frame) after the previous one.
    std::vector<std::vector<const Sent*>> volleys;
    for (const auto* m : missiles) {
        // Missiles of one volley are 0.5 s apart, while the next volley is at least 6 s away, so
        // this threshold cannot join two volleys. The empty check comes first because back() needs
        // an element.
        if (volleys.empty() || m->time - volleys.back().back()->time > 0.5 + 2 * kFrame)
            volleys.push_back({});
        volleys.back().push_back(m);
    }
    std::set<size_t> sizes;
    for (size_t v = 0; v < volleys.size(); ++v) {
        const auto& volley = volleys[v];
        sizes.insert(volley.size());
        ASSERT_LE(volley.size(), 3u);
        for (const auto* m : volley)
            EXPECT_LT(m->onScreen.x, -8.9f);
        if (volley.size() >= 2) {
            // The first missile of a larger volley comes from the top two rows and the second from
            // the bottom two, so the pair leaves the middle row free.
            EXPECT_LE(RowOf(volley[0]->onScreen.y), 1);
            EXPECT_GE(RowOf(volley[1]->onScreen.y), 3);
            EXPECT_NEAR(volley[1]->time - volley[0]->time, 0.5, 2 * kFrame);
        }
        // The next interval starts after the volley's last missile.
        if (v + 1 < volleys.size()) {
            // Measured from back() and not front(): for a volley of three the difference would be
            // a full second.
            const double gap = volleys[v + 1].front()->time - volley.back()->time;
            EXPECT_GE(gap, 6.0 - kFrame);
            EXPECT_LE(gap, 12.0 + 2 * kFrame);
        }
    }
    // Demands that each size occurs at least once in the 300 s, and so also that no volley is
    // larger than three.
    EXPECT_EQ(sizes, (std::set<size_t>{1, 2, 3}));
}

// The parameter is the tutorial step.
class TutorialHoldTest : public ArenaFixture, public testing::WithParamInterface<int> {};

// Shows that the hold affects only the dangerous things: for a minute no chainsaw, missile or eye
// arrives, while food still does, which also proves that the spawner is running.
TEST_P(TutorialHoldTest, StepsSendNoKillersAndNoEyeButStillFood) {
    const int step = GetParam();
    TutorialManager::isTutorial = true;
    TutorialManager::tutorialSeq = step;
    // Step 9 is tested with the barrage switched on, so the hold must win over the flag that
    // otherwise sends chainsaws every 2 s.
    TutorialManager::ChainsawBarrage = step == 9;
    // The architect's stage is where the eye comes most often, about every second missile cycle,
    // so its absence here carries the most weight.
    engine::Settings::SetInt(Prefs::STAGEtype, static_cast<int>(Stage::THE_ARCHITECT));
    RegisterStandIn("Killers/EyeOfDoom");
    Build(GameMode::ARCADE);
    Run(60.0, [](const std::string& n) {
        return IsChainsaw(n) || n == "MissileFromLeft(Clone)" || n == "EyeOfDoom(Clone)" ||
               n == "HotFudge(Clone)" || n == "Chomplet(Clone)";
    });
    EXPECT_TRUE(spawner->dontSpawn);
    EXPECT_EQ(Named("MissileFromLeft(Clone)").size(), 0u);
    EXPECT_EQ(Named("EyeOfDoom(Clone)").size(), 0u);
    for (const Sent& s : sent)
        EXPECT_FALSE(IsChainsaw(s.name));
    EXPECT_GT(Named("HotFudge(Clone)").size() + Named("Chomplet(Clone)").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialHoldTest, testing::Values(3, 9));

TEST_F(ArenaFixture, TheTimeStopSwitchHoldsKillersWhileTheirClocksRunOn) {
    Build();
    // One second is shorter than any first wait, so the switch is thrown before a chainsaw can
    // have been sent.
    Run(1.0, IsChainsaw);
    spawner->dontSpawn = true;
    // With waits of 6 to 9 s several cycles end during these 40 s, and each must pass without
    // sending.
    Run(40.0, IsChainsaw);
    EXPECT_TRUE(sent.empty());
    spawner->dontSpawn = false;
    // The cycle that was waiting when the switch came back sends within one interval.
    Run(9.1, IsChainsaw);
    EXPECT_FALSE(sent.empty());
}

// With waits of 4 to 10 s, 200 s bring about 20 to 50 pieces of food, and each is checked against
// its row: position, drift, speed and lifetime.
TEST_F(ArenaFixture, FoodDriftsInAtTheRowSpeedAndIsGoneAfterFourteenSeconds) {
    engine::Settings::SetInt(Prefs::POWERFREQ, 2);  // 4 to 10 s
    Build();
    Run(200.0,
        [](const std::string& n) { return n == "HotFudge(Clone)" || n == "Chomplet(Clone)"; });
    ASSERT_GE(sent.size(), 15u);
    // The stage loop starts 2 s in; the first food waits one interval more.
    EXPECT_GE(sent.front().time, 2.0 + 4.0 - kFrame);
    EXPECT_LE(sent.front().time, 2.0 + 10.0 + 2 * kFrame);
    // The counter must agree with what was seen to arrive, so both kinds of food have to raise it.
    EXPECT_EQ(spawner->powerSpawnCount, static_cast<int>(sent.size()));
    std::set<std::string> kinds;
    for (const Sent& s : sent) {
        kinds.insert(s.name);
        const int row = RowOf(s.onScreen.y);
        ASSERT_GE(row, 0);
        EXPECT_GT(s.onScreen.x, 8.9f);
        EXPECT_TRUE(s.powerUp);
        EXPECT_EQ(s.direction, ChainsawMove::KillerMove::LEFT);
        // The division is between integers and drops the remainder: rows 0 and 1 give 0, rows 2 to
        // 4 give 1. Writing it with floats would change the expected speeds.
        EXPECT_EQ(s.speed, static_cast<float>((row + 1) / 3));
        EXPECT_GE(s.gravityScale, -0.05f);
        EXPECT_LE(s.gravityScale, 0.05f);
        // The run ends with food of all ages, so the same line checks that old pieces are gone and
        // that recent ones are still there.
        EXPECT_EQ(static_cast<bool>(s.object), engine.clocks().time - s.time < 14.0);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"HotFudge(Clone)", "Chomplet(Clone)"}));
}

// In co-op the food is replaced, not joined: the filter records food as well so that its absence
// can be checked. Flies and health cards are then examined separately.
TEST_F(ArenaFixture, CoopSendsHealthCardsInsteadOfFoodAndFliesEverFaster) {
    // Done before Build so that the template is known by the time the spawner's loops begin.
    RegisterStandIn("Zorlins/LANGAW");
    Build(GameMode::HOLD_HANDS);
    Run(400.0, [](const std::string& n) {
        return n == "HealthCard(Clone)" || n == "LANGAW(Clone)" || n == "HotFudge(Clone)" ||
               n == "Chomplet(Clone)";
    });
    EXPECT_EQ(Named("HotFudge(Clone)").size() + Named("Chomplet(Clone)").size(), 0u);
    const auto flies = Named("LANGAW(Clone)");
    const auto cards = Named("HealthCard(Clone)");
    ASSERT_GE(flies.size(), 30u);
    ASSERT_GE(cards.size(), 5u);
    // The first fly comes with the loop, 2 s in, at the top centre, under the camera.
    EXPECT_NEAR(flies.front()->time, 2.0, 2 * kFrame);
    for (const auto* f : flies) {
        EXPECT_NEAR(f->onScreen.x, 0.0f, 0.05f);
        EXPECT_NEAR(f->onScreen.y, 4.5f, 1e-3f);
        // Being a child of the camera keeps a fly's start fixed to the view while the arena
        // scrolls.
        EXPECT_EQ(f->parent, camera);
    }
    // Each wait is drawn from a bound that falls by 0.1 a cycle from 7, up to 10 s.
    for (size_t i = 1; i < flies.size(); ++i) {
        // The lower bound belongs to the wait before fly i: 7.0 for the first gap, 4.0 for the
        // 31st, and 0 from the 71st on, where max stops it from turning negative. The upper bound
        // stays at 10, so the flies come faster on average and not in every single gap.
        const double low = std::max(0.0, 7.0 - 0.1 * double(i - 1));
        const double gap = flies[i]->time - flies[i - 1]->time;
        EXPECT_GE(gap, low - kFrame) << "cycle " << i;
        EXPECT_LE(gap, 10.0 + 2 * kFrame) << "cycle " << i;
    }
    for (const auto* card : cards) {
        const int row = RowOf(card->onScreen.y);
        ASSERT_GE(row, 0);
        // Integer division again, but by 2, so the cards' speeds differ from the food's: row 0
        // gives 0, rows 1 and 2 give 1, rows 3 and 4 give 2.
        EXPECT_EQ(card->speed, static_cast<float>((row + 1) / 2));
    }
    // Health cards have no lifetime: the early ones are still about.
    EXPECT_TRUE(cards.front()->object);
}

// One stage with its event's template, the box in which it must appear and the gap between
// arrivals. Equal corners mean a fixed point, and a `latest` of 0 means that the gap has no upper
// limit.
struct StageCase {
    Stage stage;
    const char* path;
    engine::Vec2 low, high;   // offset from the camera centre
    double earliest, latest;  // seconds between arrivals
};

class StageLoopTest : public ArenaFixture, public testing::WithParamInterface<StageCase> {};

// Runs the same 300 s check for each stage: at least three events, all inside the stage's box,
// attached to the camera and no closer together than allowed.
TEST_P(StageLoopTest, SendsItsEventUnderTheCamera) {
    const StageCase& c = GetParam();
    engine::Settings::SetInt(Prefs::STAGEtype, static_cast<int>(c.stage));
    RegisterStandIn(c.path);
    Build();
    // Builds the name an instance carries from the last part of the path: "Effects/kidlat" becomes
    // "kidlat(Clone)".
    const std::string name =
        std::string(c.path).substr(std::string(c.path).rfind('/') + 1) + "(Clone)";
    Run(300.0, [&](const std::string& n) {
        return n == name || n == "HotFudge(Clone)" || n == "Chomplet(Clone)";
    });
    const auto events = Named(name);
    ASSERT_GE(events.size(), 3u);
    // Stays huge if no food arrives, which makes the final check fail for the stages whose event
    // has to wait for it.
    double firstFood = 1e9;
    for (const Sent& s : sent)
        if (s.name != name)
            firstFood = std::min(firstFood, s.time);
    for (size_t i = 0; i < events.size(); ++i) {
        const auto* e = events[i];
        EXPECT_GE(e->onScreen.x, c.low.x - 1e-3f);
        EXPECT_LE(e->onScreen.x, c.high.x + 1e-3f);
        EXPECT_GE(e->onScreen.y, c.low.y - 1e-3f);
        EXPECT_LE(e->onScreen.y, c.high.y + 1e-3f);
        EXPECT_EQ(e->parent, camera);
        if (i > 0) {
            EXPECT_GE(e->time - events[i - 1]->time, c.earliest - kFrame);
            // Stages that roll a chance each cycle can skip several in a row, so only those with a
            // set upper limit are held to one.
            if (c.latest > 0) {
                EXPECT_LE(e->time - events[i - 1]->time, c.latest + 2 * kFrame);
            }
        }
    }
    // Flies and jellyfish wait for the first food.
    if (c.stage == Stage::MAGICAL_ACADEMY || c.stage == Stage::OCEAN_PARADISE) {
        EXPECT_GT(events.front()->time, firstFood);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StageLoopTest,
    testing::Values(
        // Lightning comes every 2 to 5 s with a chance of one in two: no upper bound per gap.
        StageCase{Stage::TOWN_OUTSKIRTS, "Effects/kidlat", {-3, 0}, {3, 0}, 2, 0},
        StageCase{Stage::RADIANT_CASTLE, "Effects/Crow", {3, -4.5f}, {3, 4.5f}, 3, 5},
        StageCase{Stage::MAGICAL_ACADEMY, "Zorlins/LANGAW", {0, 4.5f}, {0, 4.5f}, 5.5, 0},
        StageCase{Stage::LUSH_FOREST, "Zorlins/TARDIGOOD", {0, 4.5f}, {0, 4.5f}, 30, 0},
        StageCase{Stage::OCEAN_PARADISE, "Zorlins/JELLYFISH", {0, 4.5f}, {0, 4.5f}, 7.5, 0},
        StageCase{Stage::STRATOSPHERE, "Effects/Airplane", {-15, -5.5f}, {-15, 5.5f}, 15, 60},
        StageCase{Stage::INNER_SPACE, "Effects/Meteor", {3, -4.5f}, {3, 4.5f}, 1, 2}),
    [](const auto& info) { return std::string(ToString(info.param.stage)); });

// Uses the registered game templates as they are, so a wrong path shows up twice: the stage's
// event is missing and the log names an unknown template.
TEST_F(ArenaFixture, EveryStageSendsItsRealEventWithoutAMissingTemplate) {
    for (Stage stage : {Stage::TOWN_OUTSKIRTS, Stage::RADIANT_CASTLE, Stage::STRATOSPHERE,
                        Stage::INNER_SPACE, Stage::THE_ARCHITECT}) {
        engine::Settings::SetInt(Prefs::STAGEtype, static_cast<int>(stage));
        Build();
        // Cleared for each stage, or an event of the previous one would satisfy the check. It
        // comes after Build so that anything recorded while loading is dropped as well.
        sent.clear();
        // The airplane has the longest wait, up to 60 s, and the stage loop starts 2 s in, so 70 s
        // leave room for at least one.
        Run(70.0, [](const std::string& n) {
            return n == "kidlat(Clone)" || n == "Crow(Clone)" || n == "Airplane(Clone)" ||
                   n == "Meteor(Clone)" || n == "EyeOfDoom(Clone)";
        });
        EXPECT_FALSE(sent.empty()) << ToString(stage);
    }
    for (const std::string& line : log)
        EXPECT_EQ(line.find("Unknown template"), std::string::npos) << line;
}

// The bounds are shares of the missile cycles, not of the time, because the eye is rolled once per
// cycle.
struct EyeCase {
    Stage stage;
    double lowShare, highShare;  // of missile cycles
};

class EyeRollTest : public ArenaFixture, public testing::WithParamInterface<EyeCase> {};

// Estimates the chance of the eye from a long run and also checks where it appears: at a fixed x,
// between 4 below and 2 above the camera centre.
TEST_P(EyeRollTest, ComesOftenOnTheArchitectAndRarelyElsewhere) {
    const EyeCase& c = GetParam();
    engine::Settings::SetInt(Prefs::STAGEtype, static_cast<int>(c.stage));
    engine::Settings::SetInt(Prefs::KILLERFREQ, 2);
    RegisterStandIn("Killers/EyeOfDoom");
    Build();
    spawner->dontSpawn = true;  // the eye is rolled all the same
    Run(900.0, [](const std::string& n) { return n == "EyeOfDoom(Clone)"; });
    // With nothing sent, a missile cycle is its 6 to 12 s wait.
    const double cycles = 900.0 / 9.0;
    const double share = sent.size() / cycles;
    EXPECT_GT(share, c.lowShare);
    EXPECT_LT(share, c.highShare);
    for (const Sent& s : sent) {
        EXPECT_NEAR(s.onScreen.x, -0.14f, 1e-3f);
        EXPECT_GE(s.onScreen.y, -4.0f - 1e-3f);
        EXPECT_LE(s.onScreen.y, 2.0f + 1e-3f);
        // The camera stands at depth 0; the eye closes by itself, so its record is what is left.
        EXPECT_EQ(s.onScreen.z, 1.0f);
        EXPECT_EQ(s.parent, camera);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, EyeRollTest,
                         testing::Values(EyeCase{Stage::THE_ARCHITECT, 0.35, 0.65},
                                         EyeCase{Stage::TOWN_OUTSKIRTS, 0.02, 0.2}),
                         [](const auto& info) { return std::string(ToString(info.param.stage)); });

// Follows a single marker frame by frame until it is gone, counting the changes of its sprite and
// comparing its place with the moving camera.
TEST_F(ArenaFixture, AWarningMarkerBlinksAndStandsStillOnScreen) {
    Build();
    engine::GameObject* marker =
        engine.Instantiate(ResourcePaths::Warning, engine::Vec3{5.0f, 1.0f, 0.0f}, 0);
    engine::Ref<engine::GameObject> ref(marker);
    auto* sprite = marker->GetComponent<engine::SpriteRenderer>();
    // The offset at creation is the reference; the marker's world position has to change with the
    // camera to keep it.
    const float onScreen = 5.0f - camera->transform().position().x;
    int toggles = 0;
    bool last = sprite->enabled();
    // The time limit ends the loop if the marker never goes, so that the test fails at the checks
    // below and does not hang.
    while (ref && engine.clocks().time < 2.0) {
        engine.RunFrame(kFrame);
        // The frame just run may have removed the marker, and with it the sprite that the next
        // lines read through a plain pointer.
        if (!ref)
            break;
        toggles += sprite->enabled() != last;
        last = sprite->enabled();
        EXPECT_NEAR(ref->transform().position().x - camera->transform().position().x, onScreen,
                    0.05f);
    }
    EXPECT_FALSE(ref);
    // The loop ends in the frame of the removal, so the clock itself gives the lifetime.
    EXPECT_NEAR(engine.clocks().time, 0.8, 2 * kFrame);
    // Ten changes in 0.8 s mean one at least every 0.08 s on average, fast enough to be seen as
    // blinking.
    EXPECT_GE(toggles, 10);
}

}  // namespace
}  // namespace game::test
