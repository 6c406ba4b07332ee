#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/HeadlessPresentation.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        AddHeadlessPresentation(engine);
        AnimationSet set;
        set.defaultState = "Idle";
        set.states["Idle"] = {};
        set.states["JUMP"] = {{"A/JUMP"}, 12.0f, false, ""};
        set.states["OUCH"] = {{"A/OUCH0", "A/OUCH1"}, 10.0f, false, "Idle"};
        set.states["SPIN"] = {{"A/S0", "A/S1", "A/S2"}, 10.0f, true, ""};
        set.triggers = {{"JUMP", "JUMP"}, {"OUCH", "OUCH"}, {"SPIN", "SPIN"}};
        AnimationSets::Register("Test/AX", set);
        AnimationSet other;
        other.defaultState = "Rest";
        other.states["Rest"] = {{"B/REST"}, 1.0f, false, ""};
        other.states["JUMP"] = {{"B/JUMP"}, 1.0f, false, ""};
        other.triggers = {{"JUMP", "JUMP"}};
        AnimationSets::Register("Test/BX", other);

        GameObject* fighter = engine.CreateObject("Fighter");
        sprite = engine.CreateObject("Body", fighter)->AddComponent<SpriteRenderer>("A");
        animator = fighter->AddComponent<Animator>();
        animator->SetAnimationSet("Test/AX");
    }
    Engine engine;
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggersSelectPosesAndClips) {
    EXPECT_EQ(animator->currentState(), "Idle");
    engine.RunFrame(test::kFrame);
    EXPECT_EQ(sprite->sprite, "A") << "a state without frames leaves the picture alone";

    animator->SetTrigger("JUMP");
    EXPECT_EQ(animator->currentState(), "JUMP");
    EXPECT_EQ(sprite->sprite, "A/JUMP");
    animator->SetTrigger("NO_SUCH_TRIGGER");
    EXPECT_EQ(animator->currentState(), "JUMP");

    // A short clip plays through, then hands over to its next state.
    animator->SetTrigger("OUCH");
    engine.RunFrames(3);  // 0.05 s
    EXPECT_EQ(sprite->sprite, "A/OUCH0");
    engine.RunFrames(6);  // 0.15 s
    EXPECT_EQ(sprite->sprite, "A/OUCH1");
    engine.RunFrames(4);  // past 0.2 s
    EXPECT_EQ(animator->currentState(), "Idle");

    // A looping clip wraps around; game time drives it, so a pause holds it.
    animator->SetTrigger("SPIN");
    engine.RunFrames(21);  // 0.35 s: frame 3 of a 3-frame loop = frame 0
    EXPECT_EQ(sprite->sprite, "A/S0");
    engine.clocks().timeScale = 0.0;
    engine.RunFrames(30);
    EXPECT_EQ(sprite->sprite, "A/S0");
}

TEST_F(AnimatorTest, AdoptingAnotherSetSwitchesPosesAndTriggers) {
    animator->SetAnimationSet("Test/BX");
    EXPECT_EQ(animator->animationSet(), "Test/BX");
    EXPECT_EQ(animator->currentState(), "Rest");
    EXPECT_EQ(sprite->sprite, "B/REST");
    animator->SetTrigger("JUMP");
    EXPECT_EQ(sprite->sprite, "B/JUMP");
    animator->SetTrigger("OUCH");  // the first set's trigger means nothing here
    EXPECT_EQ(animator->currentState(), "JUMP");

    animator->SetAnimationSet("Test/Unknown");
    EXPECT_EQ(animator->currentState(), "");
    animator->SetTrigger("JUMP");
    engine.RunFrame(test::kFrame);
    EXPECT_EQ(sprite->sprite, "B/JUMP");
}

// Fighters name the state they want every step: holding a trigger must not restart its clip,
// while a trigger of another state, or a set adopted meanwhile, must still take effect.
TEST_F(AnimatorTest, HoldingATriggerKeepsItsClipRunning) {
    const NameKey spin("SPIN"), jump("JUMP");
    animator->HoldTrigger(spin);
    engine.RunFrames(6);  // 0.1 s: frame 1
    animator->HoldTrigger(spin);
    engine.RunFrames(1);
    EXPECT_EQ(sprite->sprite, "A/S1") << "held, the loop runs on";
    animator->SetTrigger(spin);
    EXPECT_EQ(animator->stateTime(), 0.0f) << "set, it restarts";
    EXPECT_EQ(sprite->sprite, "A/S0");

    animator->HoldTrigger(jump);
    EXPECT_EQ(animator->currentState(), "JUMP");
    animator->HoldTrigger(NameKey("NO_SUCH_TRIGGER"));
    EXPECT_EQ(animator->currentState(), "JUMP");

    // The same trigger names another state in another set.
    animator->SetAnimationSet("Test/BX");
    animator->HoldTrigger(jump);
    EXPECT_EQ(sprite->sprite, "B/JUMP");
    AnimationSet renamed;
    renamed.defaultState = "Rest";
    renamed.states["Rest"] = {};
    renamed.states["LEAP"] = {{"B/LEAP"}, 1.0f, false, ""};
    renamed.triggers = {{"JUMP", "LEAP"}};
    AnimationSets::Register("Test/BX", renamed);
    animator->HoldTrigger(jump);
    EXPECT_EQ(animator->currentState(), "LEAP");
    EXPECT_EQ(sprite->sprite, "B/LEAP");
}

// The animator keeps the set it found; the sets cleared and the path registered anew, it must
// look again rather than read the set that is gone.
TEST_F(AnimatorTest, SeesASetRegisteredAgainUnderItsPath) {
    animator->SetTrigger("JUMP");
    EXPECT_EQ(sprite->sprite, "A/JUMP");
    AnimationSet changed;
    changed.defaultState = "Idle";
    changed.states["Idle"] = {};
    changed.states["HOP"] = {{"C/HOP"}, 12.0f, false, ""};
    changed.triggers = {{"JUMP", "HOP"}};
    AnimationSets::Clear();
    animator->SetTrigger("JUMP");
    EXPECT_EQ(animator->currentState(), "JUMP") << "no set, no change";
    AnimationSets::Register("Test/AX", changed);
    animator->SetTrigger("JUMP");
    EXPECT_EQ(animator->currentState(), "HOP");
    EXPECT_EQ(sprite->sprite, "C/HOP");
}

}  // namespace
}  // namespace engine
