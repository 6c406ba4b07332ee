/*
 * Checks that ResetAllStatics puts process-wide state back to its starting values and runs
 * registered callbacks in order. The statics outlive a single test, so each test resets or clears
 * them before relying on them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/StaticState.h"
#include "game/tutorial/TutorialManager.h"

namespace game {
namespace {

TEST(StaticStateTest, TutorialStaticsStartFalseAndZero) {
    ResetAllStatics();
    EXPECT_FALSE(TutorialManager::isTutorial);
    EXPECT_EQ(TutorialManager::tutorialSeq, 0);
    EXPECT_FALSE(TutorialManager::ChainsawBarrage);
    EXPECT_EQ(TutorialManager::smashCount, 0);
}

TEST(StaticStateTest, ResetRestoresLaunchValuesAfterAChange) {
    // Every value differs from its starting one, so a field that the reset skips is noticed.
    TutorialManager::isTutorial = true;
    TutorialManager::tutorialSeq = 7;
    TutorialManager::ChainsawBarrage = true;
    TutorialManager::smashCount = 12;

    ResetAllStatics();

    EXPECT_FALSE(TutorialManager::isTutorial);
    EXPECT_EQ(TutorialManager::tutorialSeq, 0);
    EXPECT_FALSE(TutorialManager::ChainsawBarrage);
    EXPECT_EQ(TutorialManager::smashCount, 0);
}

TEST(StaticStateTest, RegisteredResetsRunInOrderOnEveryCall) {
    // Registrations are permanent, so make them once even when the test is repeated.
    static std::vector<int> calls;
    // The && chain stops at the first false, so the null registration must also return true or the
    // second callback would never be registered.
    static const bool registered = RegisterStaticReset([] { calls.push_back(1); }) &&
                                   RegisterStaticReset(nullptr) &&  // ignored, not called
                                   RegisterStaticReset([] { calls.push_back(2); });
    ASSERT_TRUE(registered);
    // The vector is static and may hold entries from earlier resets.
    calls.clear();

    ResetAllStatics();
    ResetAllStatics();

    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
}

}  // namespace
}  // namespace game
