/*
 * Runs whole frames of a small engine and checks the draw calls that reach the painter: their
 * order, boxes, colours and rotation. A recording painter sits behind the render system, so a test
 * builds objects, runs frames and reads the calls back. The record covers one frame at a time,
 * which lets a test change a field, run again and compare without clearing anything. Sprites,
 * trails, glows, the camera's wash and UI canvases share this one list, so their order against
 * each other can be checked too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteGlow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

class WorldDrawingTest : public ::testing::Test {
  protected:
    WorldDrawingTest() {
        auto owned = std::make_unique<test::RecordingPainter>();
        // The pointer is taken before the move below empties owned. From then on the render system
        // owns the painter, so this pointer is good only while engine lives.
        painter = owned.get();
        engine.AddService(std::make_unique<UiSystem>());
        render = engine.AddService(std::make_unique<RenderSystem>(std::move(owned)));
        GameObject* cam = engine.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        // With the camera at z -10, a larger z counts as farther away: 20 is drawn before 0, and 0
        // before -1.
        cam->transform().localPosition = {0.0f, 0.0f, -10.0f};
        cam->AddComponent<Camera>();
        test::RegisterSolidPicture("Test/Red", "#ff0000", 300);
    }
    // The picture name also names the object and is what painter->Pictures() reports, so tests use
    // made-up names as labels. The returned component belongs to its object in the engine.
    SpriteRenderer* Sprite(const char* picture, Vec3 at, int order = 0) {
        GameObject* o = engine.CreateObject(picture);
        o->transform().localPosition = at;
        auto* s = o->AddComponent<SpriteRenderer>(picture);
        s->size = {1.0f, 1.0f};
        s->sortingOrder = order;
        return s;
    }

    Engine engine;
    test::RecordingPainter* painter = nullptr;
    RenderSystem* render = nullptr;
};

TEST_F(WorldDrawingTest, OrderIsSortingOrderThenFarthestFirstThenCreation) {
    // Depth works against sorting order here: front-order is the farthest yet comes last, and
    // back-order is the nearest yet comes first. The four sprites at order 0 fall back to depth,
    // and the two at z 0 to creation. Back-order even stands behind the camera and is still drawn,
    // so depth sorts sprites but does not cut them off.
    Sprite("front-order", {0, 0, 50}, 5);
    Sprite("near", {0, 0, -1});
    Sprite("far", {0, 0, 20});
    Sprite("same-z-first", {0, 0, 0});
    Sprite("same-z-second", {0, 0, 0});
    Sprite("back-order", {0, 0, -30}, -2);
    // Canvases draw over the world, in their own order.
    GameObject* high = engine.CreateObject("High");
    // High is created first and drawn last, so creation does not decide between canvases. Low's -3
    // is below every sprite's order, yet it is drawn after them all: the two kinds of order are
    // not compared with each other.
    high->AddComponent<Canvas>()->sortingOrder = 3;
    GameObject* hi = engine.CreateObject("hi", high);
    hi->AddComponent<RectTransform>();
    hi->AddComponent<Image>("ui-high");
    GameObject* low = engine.CreateObject("Low");
    low->AddComponent<Canvas>()->sortingOrder = -3;
    GameObject* lo = engine.CreateObject("lo", low);
    lo->AddComponent<RectTransform>();
    lo->AddComponent<Image>("ui-low");
    engine.RunFrame(test::kFrame);
    EXPECT_EQ(painter->Pictures(),
              (std::vector<std::string>{"back-order", "far", "same-z-first", "same-z-second",
                                        "near", "front-order", "ui-low", "ui-high"}));
}

TEST_F(WorldDrawingTest, SpritesMapThroughTheCameraWithFlipsRotationAndTint) {
    SpriteRenderer* s = Sprite("Test/Red", {2.0f, 1.0f, 0.0f});
    s->size = {};  // natural size: 300 SVG pixels at 100 per unit
    s->flipX = true;
    s->color = {1.0f, 1.0f, 1.0f, 0.5f};
    s->transform().localRotation = 30.0f;
    s->transform().localScale = {-1.0f, 2.0f};  // a negative scale mirrors too
    engine.RunFrame(test::kFrame);
    ASSERT_EQ(painter->Pictures().size(), 1u);
    const auto& c = painter->calls.back();
    // 108 pixels per unit at 1080 high; the view's centre is the screen's centre.
    EXPECT_NEAR(c.box.center().x, 960.0f + 2.0f * 108.0f, 0.01f);
    // World y grows upwards and screen y downwards, so one unit up is subtracted: 540 - 108 = 432.
    EXPECT_NEAR(c.box.center().y, 540.0f - 1.0f * 108.0f, 0.01f);
    EXPECT_NEAR(c.box.width, 3.0f * 108.0f, 0.01f);
    // The box is the picture before it is turned; the angle travels separately. Three units times
    // the scale of 2 make 6 units, or 648 pixels, while the x scale of -1 counts by its size and
    // leaves the width at 324.
    EXPECT_NEAR(c.box.height, 6.0f * 108.0f, 0.01f);
    EXPECT_FLOAT_EQ(c.rotation, 30.0f);
    EXPECT_FALSE(c.flipX) << "flipX and a mirroring scale cancel out";
    EXPECT_FLOAT_EQ(c.color.a, 0.5f);
    // Unlike the painter's box, bounds include the turn. A 3 by 6 rectangle turned by 30 degrees
    // needs 3 cos 30 + 6 sin 30 = 2.598 + 3 = 5.598 units of width.
    EXPECT_NEAR(s->bounds().size.x, 3.0f * std::cos(30.0f * kDegToRad) + 6.0f * 0.5f, 1e-3f);

    // Off the view: not drawn at all.
    s->transform().localPosition = {40.0f, 0.0f, 0.0f};
    // The view reaches 8.89 units to each side and the turned sprite about 2.8 from its centre, so
    // at x 40 no part of it can show.
    engine.RunFrame(test::kFrame);
    EXPECT_TRUE(painter->Pictures().empty());
}

// A picture lifted off its object (a body drawn on its collider under a hat) turns with the
// object about the object's own position, mirrors with the picture, and the shake of the view
// moves it without moving the object.
TEST_F(WorldDrawingTest, AnOffsetPictureTurnsAboutItsObjectAndTheViewShakeMovesOnlyTheDrawing) {
    SpriteRenderer* s = Sprite("Test/Red", {2.0f, 1.0f, 0.0f});
    // The offset turns with the object: 90 degrees make (0, 0.5) into (-0.5, 0), so the centre
    // moves from x 2 to 1.5, which is pixel 960 + 162 = 1122, and the height stays.
    s->offset = {0.0f, 0.5f};
    s->transform().localRotation = 90.0f;  // the lift now points to the left
    engine.RunFrame(test::kFrame);
    ASSERT_EQ(painter->Pictures().size(), 1u);
    EXPECT_NEAR(painter->calls.back().box.center().x, 960.0f + 1.5f * 108.0f, 0.01f);
    EXPECT_NEAR(painter->calls.back().box.center().y, 540.0f - 1.0f * 108.0f, 0.01f);
    EXPECT_NEAR(s->bounds().center.x, 1.5f, 1e-4f);

    s->transform().localRotation = 0.0f;
    // The flip turns the offset into (0, -0.5), which puts the centre at y 0.5, or pixel 486.
    s->flipY = true;  // mirrored upside down: the lift is now below
    engine.RunFrame(test::kFrame);
    EXPECT_NEAR(painter->calls.back().box.center().y, 540.0f - 0.5f * 108.0f, 0.01f);

    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    camera->drawOffset = {0.25f, 0.0f};
    engine.RunFrame(test::kFrame);
    EXPECT_NEAR(painter->calls.back().box.center().x, 960.0f + 1.75f * 108.0f, 0.01f)
        << "the view moved right by the offset, so the picture sits that much further left";
    EXPECT_EQ(camera->transform().position().x, 0.0f);
}

TEST_F(WorldDrawingTest, GlowDrawsJustBehindItsSpriteUntilRemoved) {
    Sprite("before", {0, 0, 0});
    SpriteRenderer* glowing = Sprite("glowing", {0, 0, 0});
    Sprite("after", {0, 0, 0});
    // The glow goes on the middle one of three sprites that tie in order and depth, so a glow
    // drawn at either end of the tie would be noticed.
    auto* glow = glowing->gameObject().AddComponent<SpriteGlow>(Color{0.2f, 1.0f, 0.2f, 1.0f});
    glow->pulse = false;
    engine.RunFrame(test::kFrame);
    EXPECT_EQ(painter->Pictures(),
              (std::vector<std::string>{"before", "glowing#glow", "glowing", "after"}));
    EXPECT_FLOAT_EQ(painter->calls[2].color.g, 1.0f);
    // Only the component is destroyed. The object and its sprite stay, and the next frame shows
    // the glow gone.
    engine.Destroy(glow);
    engine.RunFrame(test::kFrame);
    EXPECT_EQ(painter->Pictures(), (std::vector<std::string>{"before", "glowing", "after"}));
}

TEST_F(WorldDrawingTest, TrailKeepsRecentPositionsAndClears) {
    GameObject* o = engine.CreateObject("Dasher");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    for (int i = 0; i < 10; ++i) {
        o->transform().localPosition.x = 0.2f * static_cast<float>(i);
        engine.RunFrame(test::kFrame);
    }
    // Points older than a quarter second are gone: 15 frames would be kept, 10 were made.
    EXPECT_EQ(trail->points().size(), 10u);
    // The newest point is at the front: the last frame put the object at 0.2 * 9 = 1.8.
    EXPECT_FLOAT_EQ(trail->points().front().position.x, 1.8f);
    EXPECT_EQ(painter->Pictures(), (std::vector<std::string>{"triangles"}));
    trail->emitting = false;
    // Points go on ageing while nothing is emitted. Fifteen frames make a quarter second, enough
    // for the newest one to expire as well.
    engine.RunFrames(15);
    EXPECT_TRUE(trail->points().empty());
    trail->emitting = true;
    engine.RunFrames(3);
    EXPECT_FALSE(trail->points().empty());
    trail->Clear();
    EXPECT_TRUE(trail->points().empty());
}

TEST_F(WorldDrawingTest, TheCameraGradeTintsEveryWorldDrawAndWashesTheViewButNotTheUi) {
    SpriteRenderer* s = Sprite("tinted", {0, 0, 0});
    // The tint multiplies channel by channel: (1, 0.5, 1, 0.8) times (0.5, 1, 0.25, 1) gives the
    // (0.5, 0.5, 0.25, 0.8) checked below.
    s->color = {1.0f, 0.5f, 1.0f, 0.8f};
    GameObject* dasher = engine.CreateObject("Dasher");
    auto* trail = dasher->AddComponent<TrailRenderer>();
    trail->startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    // With both ends white, the recorded trail colour is the tint alone, whichever end it is taken
    // from.
    trail->endColor = trail->startColor;
    GameObject* ui = engine.CreateObject("Hud");
    ui->AddComponent<Canvas>();
    GameObject* label = engine.CreateObject("label", ui);
    label->AddComponent<RectTransform>();
    label->AddComponent<Image>("ui-label");
    for (int i = 0; i < 3; ++i) {
        dasher->transform().localPosition.x = 0.2f * static_cast<float>(i);
        engine.RunFrame(test::kFrame);
    }
    Camera* camera = Camera::main();
    camera->worldTint = {0.5f, 1.0f, 0.25f, 1.0f};
    camera->worldWash = {0.6f, 0.6f, 0.6f, 0.4f};
    engine.RunFrame(test::kFrame);

    std::vector<std::string> order;
    for (const auto& c : painter->calls)
        order.push_back(c.what);
    ASSERT_EQ(order, (std::vector<std::string>{"tinted", "triangles", "rect", "ui-label"}))
        << "the wash lies over the world and under the UI";
    const Color sprite = painter->calls[0].color;
    EXPECT_FLOAT_EQ(sprite.r, 0.5f);
    EXPECT_FLOAT_EQ(sprite.g, 0.5f);
    EXPECT_FLOAT_EQ(sprite.b, 0.25f);
    EXPECT_FLOAT_EQ(sprite.a, 0.8f);
    EXPECT_FLOAT_EQ(painter->calls[1].color.b, 0.25f) << "trails are graded too";
    EXPECT_FLOAT_EQ(painter->calls[2].color.a, 0.4f);
    EXPECT_FLOAT_EQ(painter->calls[2].box.width, 1920.0f);
    EXPECT_FLOAT_EQ(painter->calls[3].color.b, 1.0f) << "the UI keeps its colours";

    camera->worldTint = Color::White();
    camera->worldWash = Color::Clear();
    engine.RunFrame(test::kFrame);
    // A clear wash drops the rectangle itself instead of drawing it unseen, so the sprite, the
    // trail and the label remain.
    EXPECT_EQ(painter->calls.size(), 3u) << "no wash once it is cleared";
    EXPECT_FLOAT_EQ(painter->calls[0].color.g, 0.5f);
}

}  // namespace
}  // namespace engine
