// Stage scenery that is template data alone: the castle's crow.

#include "engine/render/Animator.h"
#include "engine/render/HeadlessPresentation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ResourcePaths.h"
#include "tests/scenario/ArenaFixture.h"

namespace game::test {
namespace {

// Spawns the crow under the camera, 3 units right of centre, and runs frames until it removes
// itself or the clock reaches 10 s. Each frame records the sprite name and checks the height
// relative to the camera, and the exit time, removal time and frame names are judged after the
// loop.
TEST_F(ArenaFixture, TheCrowFlapsLeftAcrossTheViewAndGoes) {
    engine::AddHeadlessPresentation(engine);  // animators advance
    Build();
    spawner->dontSpawn = true;
    engine::Ref<engine::GameObject> crow(engine.Instantiate(
        ResourcePaths::Crow, camera->transform().position() + engine::Vec3{3, 1, 0}, 0.0f, camera));
    ASSERT_TRUE(crow);
    auto screenX = [&] {
        return crow->transform().position().x - camera->transform().position().x;
    };
    auto* sprite = crow->GetComponent<engine::SpriteRenderer>();
    std::set<std::string> frames;
    const float startX = screenX();
    double leftViewAt = -1.0;
    while (crow && engine.clocks().time < 10.0) {
        engine.RunFrame(1.0 / 60.0);
        // The frame just run may have destroyed the crow, and sprite is a raw pointer into it, so
        // this test must come before the reads below.
        if (!crow)
            break;
        frames.insert(sprite->sprite.name());
        EXPECT_NEAR(crow->transform().position().y - camera->transform().position().y, 1.0f, 1e-3f);
        if (leftViewAt < 0 && screenX() < -5.0f * 16.0f / 9.0f - 0.6f)
            leftViewAt = engine.clocks().time;
    }
    EXPECT_FALSE(crow) << "the crow is never removed";
    EXPECT_NEAR(engine.clocks().time, 6.0, 0.05);
    // It crossed from 3 u right of centre to beyond the left edge, steadily, before it went.
    ASSERT_GT(leftViewAt, 0.0);
    // Speed is 3 units a second: (3 + 8.89 + 0.6) / 3 is about 4.16 s.
    EXPECT_NEAR(leftViewAt, (startX + 5.0f * 16.0f / 9.0f + 0.6f) / 3.0f, 0.1);
    EXPECT_EQ(frames, (std::set<std::string>{"Effects/Crow/0", "Effects/Crow/1"}));
}

}  // namespace
}  // namespace game::test
