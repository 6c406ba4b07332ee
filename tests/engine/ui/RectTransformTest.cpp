#include <gtest/gtest.h>

#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

class RectTransformTest : public ::testing::Test, public test::UiFixture {
  protected:
    RectTransform* Add(const char* name, GameObject* parent) {
        return engine.CreateObject(name, parent)->AddComponent<RectTransform>();
    }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRect) {
    // A 800 x 400 panel at the canvas's top-left corner with a 20 unit margin.
    RectTransform* panel = Add("Panel", canvas);
    panel->Place({0.0f, 1.0f}, {20.0f, -20.0f}, {800.0f, 400.0f});
    EXPECT_EQ(panel->canvasRect(), (Rect{20.0f, 660.0f, 800.0f, 400.0f}));

    struct Case {
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect expected;
    } cases[] = {
        // centred box
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {370, 835, 100, 50}},
        // stretched to the parent with a 10 unit inset
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {30, 670, 780, 380}},
        // bottom strip, full width, 40 high, pivot at its bottom
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 40}, {20, 665, 800, 40}},
        // right-anchored, pivot right, moved 10 left
        {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {200, 100}, {610, 810, 200, 100}},
    };
    for (const Case& c : cases) {
        RectTransform* child = Add("Child", &panel->gameObject());
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->pivot = c.pivot;
        child->sizeDelta = c.sizeDelta;
        child->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(child->canvasRect(), c.expected);
    }
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rt = Add("Button", canvas);
    rt->Place({0.5f, 0.5f}, {100.0f, 0.0f}, {50.0f, 50.0f});
    // Off the screen the way the match hides a computer seat's panel.
    rt->transform().SetPosition(Vec3{9999.0f, 9999.0f, 9999.0f});
    engine.RunFrame(test::kFrame);
    EXPECT_EQ(rt->canvasRect().center(), Vec2(9999.0f, 9999.0f));
    // Moving down in the parent's space, a little each frame.
    rt->SetAnchoredPosition({0.0f, 0.0f});
    for (int i = 0; i < 10; ++i) {
        rt->transform().localPosition.y -= 10.0f;
        engine.RunFrame(test::kFrame);
    }
    EXPECT_EQ(rt->anchoredPosition(), Vec2(0.0f, -100.0f));
    // Anchors changed later keep the anchored position (the box moves with its anchors).
    rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
    EXPECT_EQ(rt->canvasRect().center(), Vec2(0.0f, -100.0f));
}

TEST_F(RectTransformTest, ChildrenFollowAParentThatResizes) {
    RectTransform* parent = Add("Parent", canvas);
    parent->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {400.0f, 100.0f});
    RectTransform* right = Add("RightEdge", &parent->gameObject());
    right->Place({1.0f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    EXPECT_EQ(right->canvasRect().x, 390.0f);
    parent->sizeDelta = {600.0f, 100.0f};
    EXPECT_EQ(right->canvasRect().x, 590.0f);
    // A zero scale collapses the rect: hidden buttons are neither drawn nor hit.
    parent->transform().localScale = {0.0f, 0.0f};
    EXPECT_EQ(right->canvasRect().width, 0.0f);
}

// The HUD resizes and moves its bars every frame: writes land exactly, again and again, and a
// stretched rectangle still takes its share of the parent when the parent grows.
TEST_F(RectTransformTest, SizeAndAnchoredPositionWrittenEveryFrame) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax;
        Rect expected;     // in the 400 x 100 parent at the canvas origin
        float grownWidth;  // after the parent grows to 600 wide
    } cases[] = {
        {"point", {1.0f, 0.5f}, {1.0f, 0.5f}, {250, 45, 200, 20}, 200},
        {"wide", {0.0f, 0.5f}, {1.0f, 0.5f}, {50, 45, 200, 20}, 400},
        {"stretched", {0.0f, 0.0f}, {1.0f, 1.0f}, {50, 45, 200, 20}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* parent = Add("Parent", canvas);
        parent->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {400.0f, 100.0f});
        RectTransform* bar = Add("Bar", &parent->gameObject());
        bar->anchorMin = c.anchorMin;
        bar->anchorMax = c.anchorMax;
        for (int frame = 0; frame < 3; ++frame) {
            bar->SetSize({200.0f, 20.0f});
            bar->SetAnchoredPosition({-50.0f, 5.0f});
            EXPECT_EQ(bar->size(), Vec2(200.0f, 20.0f));
            EXPECT_EQ(bar->anchoredPosition(), Vec2(-50.0f, 5.0f));
            EXPECT_EQ(bar->canvasRect(), c.expected);
            engine.RunFrame(test::kFrame);
        }
        parent->sizeDelta = {600.0f, 100.0f};
        EXPECT_EQ(bar->size().x, c.grownWidth);
    }
    // The root canvas keeps no offset of its own, whatever it is told.
    RectTransform* own = canvas->AddComponent<RectTransform>();
    own->SetAnchoredPosition({30.0f, 30.0f});
    EXPECT_EQ(own->anchoredPosition(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(own->canvasRect(), (Rect{0.0f, 0.0f, 1920.0f, 1080.0f}));
}

// Screens' canvases carry a layout rectangle of their own; a rectangle read between layout passes
// (a behaviour's hooks, a test) must be where the layout pass puts it, from the first frame on.
class CanvasOwnRect : public RectTransformTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CanvasOwnRect, RectsReadOutsideTheLayoutAgreeWithIt) {
    if (GetParam())
        canvas->AddComponent<RectTransform>();
    RectTransform* box = Add("Box", canvas);
    box->Place({0.0f, 1.0f}, {40.0f, -40.0f}, {240.0f, 120.0f});
    const Rect expected{40.0f, 920.0f, 240.0f, 120.0f};
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(box->canvasRect(), expected);
        if (auto* own = canvas->GetComponent<RectTransform>()) {
            EXPECT_EQ(own->canvasRect(), (Rect{0.0f, 0.0f, 1920.0f, 1080.0f}));
        }
        engine.RunFrame(test::kFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(Canvases, CanvasOwnRect, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithRect" : "Plain"; });

}  // namespace
}  // namespace engine
