// The boot loader as a launch runs it: the save controller first, then the loading screen with
// its half-second hold, on to the main menu (or the tutorial of a new game).

#include "game/frontend/SceneLoader.h"

#include "game/core/SceneNames.h"
#include "game/progress/RunSingletons.h"
#include "game/progress/SaveController.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/scenario/FrontEndFixture.h"

namespace game::test {
namespace {

struct PercentCase {
    float progress;
    const char* text;
};

void PrintTo(const PercentCase& c, std::ostream* os) {
    *os << c.progress << " -> " << c.text;
}

class SceneLoaderPercent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(SceneLoaderPercent, RoundsTheWholePercentageUp) {
    EXPECT_EQ(SceneLoader::PercentText(GetParam().progress), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Progress, SceneLoaderPercent,
                         ::testing::Values(PercentCase{0.0f, "0%"}, PercentCase{1.0f, "100%"},
                                           PercentCase{0.123f, "13%"}, PercentCase{0.07f, "7%"},
                                           PercentCase{0.45f, "45%"}, PercentCase{0.001f, "1%"},
                                           PercentCase{0.9f, "90%"}));

class SceneLoaderTest : public FrontEndFixture {
  protected:
    // A launch without --scene: the run's singletons, then the first registered scene.
    void Launch() {
        CreateRunSingletons(engine, 1);
        const std::string* first = engine.content().SceneName(0);
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(engine.LoadSceneNow(*first));
    }
    // Frames until the scene changes (at most `limit`); returns the frame count.
    int StepUntilSceneIsNot(const std::string& scene, int limit = 300) {
        int frames = 0;
        while (engine.sceneName() == scene && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(SceneLoaderTest, TheLoaderComesFirstAndTheMainMenuSecond) {
    EXPECT_EQ(*engine.content().SceneName(0), SceneNames::Loading);
    EXPECT_EQ(*engine.content().SceneName(1), SceneNames::MainMenu);
}

TEST_F(SceneLoaderTest, HoldsTheScreenForHalfASecondThoughTheLoadIsReadyAtOnce) {
    SaveController::SaveGame();  // a player who has played: the menu, not the tutorial
    Launch();
    Step(3);  // the menu's few assets are warmed within these frames
    ASSERT_TRUE(SceneLoader::Instance);
    SceneLoader* loader = SceneLoader::Instance.get();
    EXPECT_TRUE(loader->isLoading);
    EXPECT_TRUE(Shown("LoadingScreen"));
    EXPECT_EQ(TextOf("PercentLoaded"), "90%");  // warmed, waiting to be let in
    EXPECT_EQ(engine.sceneName(), SceneNames::Loading);

    StepUntilSceneIsNot(SceneNames::Loading);
    EXPECT_EQ(engine.sceneName(), SceneNames::MainMenu);
    EXPECT_GE(engine.clocks().time, SceneLoader::MIN_TIME_TO_SHOW - 1e-6);
    EXPECT_LT(engine.clocks().time, SceneLoader::MIN_TIME_TO_SHOW + 2.5 * kFrame);
    EXPECT_EQ(LoggedCount("Enable the loading screen:"), 1u);
}

TEST_F(SceneLoaderTest, SurvivesTheLoadHiddenAndIdle) {
    Launch();
    StepUntilSceneIsNot(SceneNames::Loading);
    Step();
    ASSERT_TRUE(SceneLoader::Instance);
    EXPECT_EQ(&SceneLoader::Instance->gameObject(), FindLive(engine, "SceneLoader"));
    EXPECT_FALSE(SceneLoader::Instance->isLoading);
    EXPECT_FALSE(SceneLoader::Instance->currentLoadingOperation);
    EXPECT_FALSE(Shown("LoadingScreen"));
    EXPECT_EQ(TextOf("PercentLoaded"), "100%");
    // A second loader (the scene built again) removes itself and loads nothing.
    SceneLoader* first = SceneLoader::Instance.get();
    ASSERT_TRUE(engine.LoadSceneNow(SceneNames::Loading));
    Step(40);
    EXPECT_EQ(SceneLoader::Instance.get(), first);
    EXPECT_EQ(CountLive(engine, "SceneLoader"), 1u);
    EXPECT_EQ(LoggedCount("Enable the loading screen:"), 1u);
}

TEST_F(SceneLoaderTest, ANewGameOpensTheGuidedTutorialAtItsFirstStep) {
    Launch();
    StepUntilSceneIsNot(SceneNames::Loading);
    EXPECT_TRUE(Logged("Create New Game!"));
    EXPECT_EQ(engine.sceneName(), SceneNames::Tutorial);
    Step();
    EXPECT_FALSE(Logged("Unknown scene"));
    EXPECT_TRUE(TutorialManager::isTutorial);
    EXPECT_TRUE(Logged("tutSeq: 0"));
}

TEST_F(SceneLoaderTest, ANewGameLoadsTheTutorialBehindTheLoadingScreen) {
    StandIn(SceneNames::Tutorial);
    Launch();
    const int frames = StepUntilSceneIsNot(SceneNames::Loading);
    EXPECT_EQ(engine.sceneName(), SceneNames::Tutorial);
    EXPECT_GE(frames, 29);  // the same half-second hold
    Step(60);
    EXPECT_EQ(engine.sceneName(), SceneNames::Tutorial);  // and nothing replaces it after
}

TEST_F(SceneLoaderTest, AKnownPlayerGoesStraightToTheMainMenu) {
    StandIn(SceneNames::Tutorial);
    SaveController::SaveGame();  // a save from an earlier run
    Launch();
    StepUntilSceneIsNot(SceneNames::Loading);
    EXPECT_TRUE(Logged("Loaded Game!"));
    EXPECT_EQ(engine.sceneName(), SceneNames::MainMenu);
}

}  // namespace
}  // namespace game::test
