/*
 * Steps particle effects through whole frames without a window and checks what they leave behind:
 * live particles, their world positions, the owning object and the global random sequence. The
 * tests share one short burst effect and override its fields before the first frame, so frame
 * counts translate directly into effect time at 60 frames a second.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/HeadlessPresentation.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
  protected:
    ParticleSystemTest() { AddHeadlessPresentation(engine); }

    // Emits 12 particles at time 0, each living 0.5 s, over a 0.2 s duration. With kDestroy the
    // object goes once the effect has played out, so the returned pointer must not be used after
    // that.
    ParticleSystem* Effect(Vec3 at = {}) {
        GameObject* o = engine.CreateObject("Effect");
        o->transform().localPosition = at;
        ParticleSystem* ps = nullptr;
        {
            // As templates build them: fields set before the system wakes and plays.
            Engine::ConstructionScope scope(engine);
            ps = o->AddComponent<ParticleSystem>();
            ps->duration = 0.2f;
            ps->rateOverTime = 0.0f;
            ps->startLifetime = {0.5f};
            ps->bursts = {{0.0f, 12}};
            ps->stopAction = ParticleSystem::StopAction::kDestroy;
        }
        return ps;
    }
    Engine engine;
};

TEST_F(ParticleSystemTest, BurstPlaysOutAndRemovesItsObject) {
    // Turns false when the object is destroyed, which the raw component pointer could not show.
    Ref<GameObject> object(&Effect()->gameObject());
    engine.RunFrame(test::kFrame);
    ParticleSystem* ps = object->GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->particleCount(), 12u);
    EXPECT_TRUE(ps->isPlaying());
    engine.RunFrames(20);  // 0.35 s: emission over, particles alive
    ASSERT_TRUE(object);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 12u);
    engine.RunFrames(12);  // past 0.5 s: all dead, the object goes at the frame's end
    EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, StreamsLoopAndStopOnRequest) {
    ParticleSystem* ps = Effect();
    // Otherwise the burst's 12 particles would add to the stream counted below.
    ps->bursts.clear();
    ps->rateOverTime = 30.0f;
    // With a duration of 0.2 s, a single pass would end after about 6 particles.
    ps->looping = true;
    // Longer than the whole run, so no particle dies of age and the count equals the number
    // emitted.
    ps->startLifetime = {10.0f};
    ps->stopAction = ParticleSystem::StopAction::kNone;  // stopped and empty would remove it
    engine.RunFrames(60);
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 30.0, 1.0);
    // A plain stop ends emission only: a second later the 30 are still there.
    ps->Stop();
    engine.RunFrames(60);
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 30.0, 1.0);
    ps->Stop(/*clear=*/true);
    engine.RunFrame(test::kFrame);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    engine.RunFrames(10);
    EXPECT_GT(ps->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, GravityAndSpaces) {
    ParticleSystem* world = Effect({1.0f, 0.0f, 0.0f});
    world->simulationSpace = ParticleSystem::Space::kWorld;
    world->startSpeed = {0.0f};
    world->gravityModifier = 1.0f;
    world->startLifetime = {5.0f};
    ParticleSystem* local = Effect({1.0f, 0.0f, 0.0f});
    local->startSpeed = {0.0f};
    local->startLifetime = {5.0f};
    engine.RunFrames(60);
    ASSERT_GT(world->particleCount(), 0u);
    // Fallen about ½ g t² in a second.
    EXPECT_NEAR(world->WorldPosition(world->particles()[0]).y, -4.9f, 0.2f);
    // Moving the object carries local particles along, not world ones.
    world->transform().localPosition = {5.0f, 0.0f, 0.0f};
    // No frame runs after the moves, so the positions below differ only through how each space is
    // converted.
    local->transform().localPosition = {5.0f, 0.0f, 0.0f};
    EXPECT_NEAR(world->WorldPosition(world->particles()[0]).x, 1.0f, 1e-4f);
    EXPECT_NEAR(local->WorldPosition(local->particles()[0]).x, 5.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, EffectsLeaveTheGamesRandomSequenceAlone) {
    Random::Global().Seed(7);
    // Taken from a separate generator with the same seed, so looking does not advance the global
    // one.
    const uint64_t expected = Random(7).NextRaw();
    ParticleSystem* ps = Effect();
    // Ranges with two different ends make the effect pick random values.
    ps->startSpeed = {1.0f, 5.0f};
    ps->startSize = {0.1f, 0.3f};
    engine.RunFrames(5);
    // Without particles the check below would pass trivially.
    ASSERT_GT(ps->particleCount(), 0u);
    EXPECT_EQ(Random::Global().NextRaw(), expected);
}

}  // namespace
}  // namespace engine
