// The scrolling camera and the stages' parallax layers.

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/AssetLocator.h"
#include "game/core/ResourcePaths.h"
#include "game/frontend/MoveCamera.h"
#include "game/frontend/Parallex.h"
#include "game/frontend/parallaxx.h"
#include "tests/scenario/ArenaFixture.h"

namespace game::test {
namespace {

using Stage = Enums::Stage;

// Checks that the camera scrolls with scaled game time and that the background layers keep up with
// it by moving their origin in whole tiles. The first test runs frames by hand and measures how
// far the camera went. The next two run no frames: they call Follow on a bare layer with chosen
// camera positions and read startPos and the object's x after each call. The stage test places a
// real stage, lets the match run, and compares the drawn bounds with the camera's view each
// second. Build has to come first in a test, since the helpers read the scene's camera.
class ScrollingTest : public ArenaFixture {
  protected:
    void RunSeconds(double gameSeconds) {
        Run(gameSeconds, [](const std::string&) { return false; });
    }
    float CameraX() const { return camera->transform().position().x; }
};

TEST_F(ScrollingTest, TheCameraScrollsTwoUnitsPerSecondOfGameTime) {
    struct Case {
        const char* what;
        double timeScale;
        bool moving;
        double realSeconds;
        float distance;
    };
    // The expected distance is 2 x timeScale x realSeconds while moving: 2 x 0.25 x 8 gives 4
    // units for slow motion.
    const Case cases[] = {
        {"ten seconds at normal speed", 1.0, true, 10.0, 20.0f},
        {"slow motion", 0.25, true, 8.0, 4.0f},
        {"paused", 0.0, true, 5.0, 0.0f},
        {"stopped by the time-stop skill", 1.0, false, 5.0, 0.0f},
    };
    Build();
    auto* scroll = camera->GetComponent<MoveCamera>();
    engine.RunFrame(1.0 / 60.0);
    ASSERT_TRUE(scroll->isMoving);  // from its creation
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Time::SetTimeScale(c.timeScale);
        scroll->isMoving = c.moving;
        // The cases share one scene and the camera is not put back between them, so each distance
        // is measured from where the last case left it.
        const float x0 = CameraX();
        for (int i = 0; i < static_cast<int>(c.realSeconds * 60.0 + 0.5); ++i)
            engine.RunFrame(1.0 / 60.0);
        // One frame at normal speed moves the camera 2 / 60, about 0.033 units, so the tolerance
        // allows a single frame of difference but not two.
        EXPECT_NEAR(CameraX() - x0, c.distance, 0.05f);
    }
}

TEST_F(ScrollingTest, ALayerFollowsByItsShareAndMovesItsTileOriginAWholeTileAtATime) {
    Build();
    for (float effect : {0.0f, 0.2f, 0.55f, 0.85f, 1.0f}) {
        SCOPED_TRACE(effect);
        engine::GameObject* o = nullptr;
        Parallex* layer = nullptr;
        {
            engine::Engine::ConstructionScope scope(engine);
            o = engine.CreateObject("layer");
            // The position is set before the component is added, because startPos takes the
            // object's x at creation and must read -1 below.
            o->transform().localPosition = engine::Vec3{-1.0f, 0.0f, 2.0f};
            layer = o->AddComponent<Parallex>();
            layer->length = 10.0f;
            layer->parallexEffect = effect;
        }
        ASSERT_EQ(layer->startPos, -1.0f);  // its own x when created
        float jumps = 0;
        // Out to the right, then back past the start.
        for (int i = 0; i <= 2000; ++i) {
            // The camera goes from 0 to 100 in steps of 0.1, then back to -30 in steps of 0.13, so
            // the origin has to move in both directions and past where it began.
            const float camX = i <= 1000 ? i * 0.1f : (2000 - i) * 0.1f - 30.0f * (i - 1000) / 1000;
            // Follow places the layer from the old origin and only then may move the origin, so
            // the expected x needs startPos as it was before the call.
            const float before = layer->startPos;
            const float x = layer->Follow(camX);
            EXPECT_NEAR(x, before + camX * effect, 1e-3f);
            EXPECT_NEAR(o->transform().position().x, x, 1e-4f);
            const float moved = layer->startPos - before;
            EXPECT_TRUE(moved == 0.0f || std::fabs(std::fabs(moved) - 10.0f) < 1e-4f) << moved;
            jumps += std::fabs(moved) / 10.0f;
            // The world point under the camera never strays more than a tile from the origin.
            EXPECT_LE(std::fabs(camX * (1.0f - effect) - layer->startPos), 10.0f + 0.15f);
            EXPECT_EQ(o->transform().position().z, 2.0f);
        }
        if (effect == 1.0f) {
            EXPECT_EQ(jumps, 0.0f);  // it rides on the camera and never needs to move on
        }
        if (effect == 0.0f) {
            // The outward 100 units alone carry the origin from -1 to 99, which is ten tiles. The
            // way back only adds to the count.
            EXPECT_GE(jumps, 10.0f);  // every ten units of travel, out and back
        }
        engine.Destroy(o);
    }
}

TEST_F(ScrollingTest, AWorldFixedLayerJumpsExactlyWhenTheCameraIsATilePastIt) {
    Build();
    engine::GameObject* o = engine.CreateObject("layer");
    auto* layer = o->AddComponent<Parallex>();
    // Only the length is set. The layer counts as world-fixed because parallexEffect is left at
    // its default, and the x of 0 expected below holds only if that default is 0.
    layer->length = 10.0f;
    layer->Follow(9.99f);
    EXPECT_EQ(layer->startPos, 0.0f);
    layer->Follow(10.0f);
    EXPECT_EQ(layer->startPos, 0.0f);  // at, not past
    layer->Follow(10.01f);
    EXPECT_EQ(layer->startPos, 10.0f);
    EXPECT_EQ(o->transform().position().x, 0.0f);  // placed before the move, as the step does
    layer->Follow(10.02f);
    EXPECT_EQ(o->transform().position().x, 10.0f);
}

class StageLayersTest : public ScrollingTest, public testing::WithParamInterface<Stage> {};

TEST_P(StageLayersTest, ThreeTilingLayersAlwaysCoverTheView) {
    Build();
    const Stage stage = GetParam();
    // Where the match controller puts the stage.
    engine::GameObject* root = engine.Instantiate(ResourcePaths::StagePath(stage),
                                                  engine::Vec3{-1.0f, -1.55f, 61.0f}, 0.0f);
    ASSERT_NE(root, nullptr);
    const auto layers = root->GetComponentsInChildren<parallaxx>();
    ASSERT_EQ(layers.size(), 3u);
    for (parallaxx* layer : layers) {
        auto* sprite = layer->gameObject().GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(engine::AssetLocator::Find("art/" + sprite->sprite.name() + ".svg"))
            << sprite->sprite;
        EXPECT_NEAR(layer->length, 3200.0f / 90.0f, 1e-3f);
        // The root is placed at y -1.55, yet the layers must end up centred on y 0 in the world.
        EXPECT_NEAR(layer->transform().position().y, 0.0f, 1e-4f);
    }
    // A half height of 5 units at 16:9 gives a half width of about 8.89, so the view is about 17.8
    // units wide, half of one 35.56-unit tile.
    const float halfView = 5.0f * 16.0f / 9.0f;
    // At two units a second, 90 seconds take the camera about 180 units, some five tile lengths. A
    // layer with share e is passed by 180 x (1 - e) of that, so low shares go through several
    // origin moves.
    for (int second = 0; second < 90; ++second) {
        RunSeconds(1.0);
        for (parallaxx* layer : layers) {
            EXPECT_EQ(layer->cam.get(), camera);
            // What is drawn of the layer: its tile and the copies beside it, edge to edge.
            float lo = 1e9f, hi = -1e9f;
            for (auto* tile :
                 layer->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
                lo = std::min(lo, tile->bounds().min().x);
                hi = std::max(hi, tile->bounds().max().x);
            }
            EXPECT_LE(lo, CameraX() - halfView) << layer->gameObject().name << " at " << second;
            EXPECT_GE(hi, CameraX() + halfView) << layer->gameObject().name << " at " << second;
        }
    }
    // Nearer layers fall behind the camera faster.
    float lag[3];
    // Despite the array's name, these are the shares of the camera's travel that each layer
    // follows, so a larger value falls behind more slowly. The checks therefore expect the
    // children ordered from farthest to nearest.
    for (int i = 0; i < 3; ++i)
        lag[i] = layers[i]->parallexEffect;
    EXPECT_GT(lag[0], lag[1]);
    EXPECT_GT(lag[1], lag[2]);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageLayersTest,
                         testing::Values(Stage::TOWN_OUTSKIRTS, Stage::RADIANT_CASTLE,
                                         Stage::MAGICAL_ACADEMY, Stage::LUSH_FOREST,
                                         Stage::OCEAN_PARADISE, Stage::STRATOSPHERE,
                                         Stage::INNER_SPACE, Stage::THE_ARCHITECT),
                         [](const auto& info) { return std::string(ToString(info.param)); });

}  // namespace
}  // namespace game::test
