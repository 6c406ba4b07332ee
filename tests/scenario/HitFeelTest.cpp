// The weight of a blow in the real match scene: a smash shakes the view and flashes the screen,
// both gone a moment later, scaled by the blow; with "reduce flashes and screen shake" on there
// is none of it; and the shake moves what is drawn, never the camera or anything that plays.

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/frontend/HitFeel.h"
#include "tests/scenario/DuelFixture.h"

namespace game::test {
namespace {

struct Felt {
    float shake = 0.0f;                          // the largest view offset seen, world units
    float flash = 0.0f;                          // the largest flash alpha seen
    float shakeAfter = 0.0f, flashAfter = 0.0f;  // half a second later
};

class HitFeelTest : public DuelFixture {
  protected:
    // A dash at `speed` into a parked opponent, in the real match scene.
    Felt Smash(int reduceFlashes, float speed) {
        Pref(Prefs::REDUCE_FLASHES, reduceFlashes);
        Build("Battle");
        if (engine::GameObject* spawner = engine::FindObject("KillerSpawner"))
            engine::Destroy(spawner);
        Vulnerable();
        Park(one, {-1.2f, 0.0f});
        Park(two, {0.0f, 0.0f});
        one->body()->SetVelocity({speed, 0.0f});
        engine::Camera* camera = engine::Camera::main();
        auto* feel = camera->gameObject().GetComponent<HitFeel>();
        EXPECT_NE(feel, nullptr);
        Felt felt;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            const float offset = std::hypot(camera->drawOffset.x, camera->drawOffset.y);
            const float flash = feel->flash ? feel->flash->color.a : 0.0f;
            felt.shake = std::max(felt.shake, offset);
            felt.flash = std::max(felt.flash, flash);
            felt.shakeAfter = offset;
            felt.flashAfter = flash;
        }
        return felt;
    }
};

TEST_F(HitFeelTest, ASmashShakesAndFlashesBrieflyUnlessReduced) {
    const Felt smash = Smash(0, 20.0f);
    EXPECT_GT(smash.shake, 0.5f * HitFeel::kMaxShake);
    EXPECT_GT(smash.flash, 0.5f * HitFeel::kMaxFlash);
    EXPECT_EQ(smash.shakeAfter, 0.0f) << "calm again within a second";
    EXPECT_EQ(smash.flashAfter, 0.0f);

    const Felt hit = Smash(0, 12.0f);
    EXPECT_GT(hit.shake, 0.0f);
    EXPECT_LT(hit.shake, smash.shake) << "a lighter blow shakes less";

    const Felt reduced = Smash(1, 20.0f);
    EXPECT_EQ(reduced.shake, 0.0f);
    EXPECT_EQ(reduced.flash, 0.0f);
}

TEST_F(HitFeelTest, AShakeMovesWhatIsDrawnNotTheCameraOrTheFighters) {
    Build("Battle");
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 cameraAt = camera->transform().position();
    const engine::Vec3 oneAt = one->transform().position();
    HitFeel::Impact(1.0f);
    EXPECT_GT(std::hypot(camera->drawOffset.x, camera->drawOffset.y), 0.0f);
    EXPECT_EQ(camera->transform().position(), cameraAt);
    EXPECT_EQ(one->transform().position(), oneAt);
}

}  // namespace
}  // namespace game::test
