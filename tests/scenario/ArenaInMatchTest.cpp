// The arena inside the real match scene: the stage's layers ride with the scrolling camera and
// the spawner's hazards reach two computer-played fighters.

#include <string>
#include <vector>

#include "game/core/Tags.h"
#include "game/frontend/MoveCamera.h"
#include "game/frontend/parallaxx.h"
#include "game/hazards/KillerSpawner.h"
#include "tests/scenario/HazardFixture.h"

namespace game::test {
namespace {

bool IsChainsawName(const std::string& n) {
    return n == "ChainsawUp(Clone)" || n == "ChainsawDown(Clone)";
}

class ArenaInMatchTest : public HazardFixture {};

TEST_F(ArenaInMatchTest, TheBattleSceneScrollsItsStageAndSendsHazards) {
    Pref(Prefs::PLAYER1isHOOMAN, 0);
    Pref(Prefs::PLAYER2isHOOMAN, 0);
    Pref(Prefs::KILLGOALint, 3);  // five kills: the match outlasts the test
    Pref(Prefs::STAGEtype, static_cast<int>(Enums::Stage::LUSH_FOREST));
    Pref(Prefs::KILLERFREQ, 2);
    // The screen before the match sets the mode; arcade would pick the stage from the ladder.
    GameController::gameMode = Enums::GameMode::HEAD_TO_HEAD;
    Build("Battle");

    engine::GameObject* camera = engine.scene().FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->GetComponent<MoveCamera>(), nullptr);
    ASSERT_NE(engine.scene().FindWithTag(Tags::Respawn)->GetComponent<KillerSpawner>(), nullptr);
    engine::GameObject* stage = engine.scene().Find("LUSH_FOREST(Clone)");
    ASSERT_NE(stage, nullptr);
    const auto layers = stage->GetComponentsInChildren<parallaxx>();
    ASSERT_EQ(layers.size(), 3u);

    size_t sawsSeen = 0;
    std::vector<engine::Ref<engine::GameObject>> seen;
    const double start = engine.clocks().fixedTime;
    const float x0 = camera->transform().position().x;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        for (const auto& o : engine.scene().objects()) {
            if (!IsChainsawName(o->name))
                continue;
            bool known = false;
            for (const auto& r : seen)
                known |= r.get() == o.get();
            if (!known) {
                seen.emplace_back(o.get());
                ++sawsSeen;
            }
        }
    }
    // The camera moved 2 units per second of physics time, slow motion included.
    EXPECT_NEAR(camera->transform().position().x - x0,
                2.0f * static_cast<float>(engine.clocks().fixedTime - start), 0.05f);
    for (parallaxx* layer : layers)
        EXPECT_EQ(layer->cam.get(), camera);
    EXPECT_GE(sawsSeen, 8u);
    for (const std::string& line : log) {
        for (const char* ours : {"Killers/ChainsawUp", "Killers/ChainsawDown", "Killers/Warning",
                                 "Killers/MissileFromLeft", "PowerUp/", "Stages/", "BloodSplat"})
            EXPECT_EQ(line.find(ours), std::string::npos) << line;
    }
}

// The match's own set-up decides the mode the spawner's first cycles are drawn by, whatever mode
// the previous match left in the static.
TEST_F(ArenaInMatchTest, TheFirstHazardCyclesFollowTheModeOfThisMatch) {
    Pref(Prefs::GAMEMODEint, static_cast<int>(Enums::GameMode::HOLD_HANDS));
    Pref(Prefs::KILLERFREQ, 0);  // 8 to 12 s and 8 to 16 s, were the setting read
    GameController::gameMode = Enums::GameMode::ARCADE;
    Build("Battle");
    ASSERT_EQ(GameController::gameMode, Enums::GameMode::HOLD_HANDS);

    std::vector<double> sawCycles;
    double firstMissile = -1.0;
    std::vector<engine::Ref<engine::GameObject>> seen;
    while (engine.clocks().time < 15.0) {
        Step();
        for (const auto& o : engine.scene().objects()) {
            const bool saw = IsChainsawName(o->name);
            if (!saw && o->name != "MissileFromLeft(Clone)")
                continue;
            bool known = false;
            for (const auto& r : seen)
                known |= r.get() == o.get();
            if (known)
                continue;
            seen.emplace_back(o.get());
            const double now = engine.clocks().time;
            if (saw && (sawCycles.empty() || now - sawCycles.back() > kFrame / 2))
                sawCycles.push_back(now);
            if (!saw && firstMissile < 0.0)
                firstMissile = now;
        }
    }
    // Co-op: chainsaws every 4 to 5 s from the first cycle on, missiles after 6 to 8 s.
    ASSERT_GE(sawCycles.size(), 2u);
    EXPECT_GE(sawCycles.front(), 4.0 - kFrame);
    EXPECT_LE(sawCycles.front(), 5.0 + 2 * kFrame);
    for (size_t i = 1; i < sawCycles.size(); ++i) {
        EXPECT_GE(sawCycles[i] - sawCycles[i - 1], 4.0 - kFrame);
        EXPECT_LE(sawCycles[i] - sawCycles[i - 1], 5.0 + 2 * kFrame);
    }
    ASSERT_GT(firstMissile, 0.0);
    EXPECT_GE(firstMissile, 6.0 - kFrame);
    EXPECT_LE(firstMissile, 8.0 + 2 * kFrame);
}

}  // namespace
}  // namespace game::test
