/*
 * Renders a small scene through the engine at several window sizes, saves a screenshot and checks
 * pixels of the decoded PNG. The scene goes through the real services: a camera, two sprites and a
 * canvas are drawn by RenderSystem into an off-screen SDL painter. Each size states where the 16:9
 * picture should lie, and the probes are placed relative to that box, so the same checks serve
 * full, pillar-boxed and letter-boxed windows.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/ScratchDir.h"

namespace engine {
namespace {

struct Rgb {
    int r, g, b;
};

// Decodes a PNG and reads pixels from it.
class Png {
  public:
    // A file that does not load leaves surface_ null. Check ok() first, as the other methods read
    // the surface without looking.
    explicit Png(const std::string& file) {
        if (SDL_Surface* raw = IMG_Load(file.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Png() {
        if (surface_)
            SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb At(int x, int y) const {
        // pitch counts bytes and may exceed width * 4. After the conversion to ABGR8888 the bytes
        // of a pixel are red, green, blue, alpha on a little-endian machine.
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

::testing::AssertionResult Near(Rgb got, Rgb want) {
    // Three steps of 255 per channel absorb rounding, such as 0.5 grey coming out as 127 or 128. A
    // result object is returned so that a failure prints both colours.
    if (std::abs(got.r - want.r) <= 3 && std::abs(got.g - want.g) <= 3 &&
        std::abs(got.b - want.b) <= 3)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r << ", "
           << want.g << ", " << want.b << ")";
}

// The box is the largest 16:9 area, centred: 400 x 180 holds 320 x 180 with (400 - 320) / 2 = 40
// at each side, and 320 x 240 leaves (240 - 180) / 2 = 30 above and below.
struct ShotCase {
    const char* name;
    int width, height;
    int boxX, boxY, boxW, boxH;  // the 16:9 picture inside
};

class Screenshot : public ::testing::TestWithParam<ShotCase> {};

// A test scene: grey sky, a yellow 4 x 4 square behind a blue 2 x 2 one at the origin, a green
// panel in the UI's top-left tenth, a white text at the bottom.
TEST_P(Screenshot, IsAPngOfTheRequestedSizeWithTheSceneInIt) {
    const ShotCase& c = GetParam();
    test::RegisterSolidPicture("Test/Blue", "#0000ff");
    test::RegisterSolidPicture("Test/Yellow", "#ffff00");
    auto painter = SdlPainter::CreateOffscreen(c.width, c.height);
    ASSERT_NE(painter, nullptr);

    Engine engine;
    engine.AddService(std::make_unique<UiSystem>());
    // The painter moves into the service here and the local pointer is empty from now on.
    auto* render = engine.AddService(std::make_unique<RenderSystem>(std::move(painter)));
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = {0.5f, 0.5f, 0.5f, 1.0f};
    auto sprite = [&](const char* picture, float side, int order) {
        auto* s = engine.CreateObject(picture)->AddComponent<SpriteRenderer>(picture);
        s->size = {side, side};
        s->sortingOrder = order;
    };
    // Blue is created first but has the higher sortingOrder, so it ends on top only if the order
    // is taken from there and not from creation.
    sprite("Test/Blue", 2.0f, 1);
    sprite("Test/Yellow", 4.0f, 0);
    GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = engine.CreateObject("Panel", canvas);
    // 192 x 108 is a tenth of 1920 x 1080 each way; in a box 320 wide the panel is 32 pixels wide,
    // and the probe at 32 + 3 must find sky again.
    panel->AddComponent<RectTransform>()->Place({0.0f, 1.0f}, {}, {192.0f, 108.0f});
    panel->AddComponent<Image>()->color = {0.0f, 1.0f, 0.0f, 1.0f};
    GameObject* label = engine.CreateObject("Label", canvas);
    label->AddComponent<RectTransform>()->Place({0.5f, 0.0f}, {}, {1920.0f, 200.0f});
    auto* text = label->AddComponent<Text>("MMMMMMMM");
    text->fontSize = 150.0f;
    text->alignment = TextAnchor::kMiddleCenter;
    text->entry = TextEntry::kNone;
    engine.RunFrames(2);

    const std::string file = sztest::ScratchDir("sz-shot") + c.name + ".png";
    ASSERT_TRUE(render->SaveScreenshot(engine, file));
    Png png(file);
    // The pixels are already in memory, so the file can go before the assertions, which would
    // otherwise leave it behind when they fail.
    std::remove(file.c_str());
    ASSERT_TRUE(png.ok());
    ASSERT_EQ(png.width(), c.width);
    ASSERT_EQ(png.height(), c.height);

    // The camera shows 10 units from top to bottom. At a height of 180 a unit is 18 pixels: blue
    // ends 18 from the centre and yellow 36, so the probes at 27 and 54 hit yellow and sky.
    const float ppu = static_cast<float>(c.boxH) / 10.0f;  // pixels per world unit
    const int cx = c.boxX + c.boxW / 2, cy = c.boxY + c.boxH / 2;
    EXPECT_TRUE(Near(png.At(cx, cy), {0, 0, 255})) << "blue square on top at the centre";
    EXPECT_TRUE(Near(png.At(cx + static_cast<int>(1.5f * ppu), cy), {255, 255, 0}))
        << "yellow square around it";
    EXPECT_TRUE(Near(png.At(cx + static_cast<int>(3.0f * ppu), cy), {128, 128, 128}))
        << "sky beyond";
    EXPECT_TRUE(Near(png.At(c.boxX + 2, c.boxY + 2), {0, 255, 0})) << "panel at the top left";
    EXPECT_TRUE(Near(png.At(c.boxX + c.boxW / 10 + 3, c.boxY + 2), {128, 128, 128}));
    if (c.boxX > 0) {
        EXPECT_TRUE(Near(png.At(c.boxX / 2, c.height / 2), {0, 0, 0})) << "pillar-box bar";
    }
    if (c.boxY > 0) {
        EXPECT_TRUE(Near(png.At(c.width / 2, c.boxY / 2), {0, 0, 0})) << "letter-box bar";
    }

    int white = 0;
    // Only the label's strip is searched: with a box 180 high it is the bottom 33 rows.
    const int textTop = c.boxY + c.boxH - static_cast<int>(200.0f / 1080.0f * c.boxH);
    for (int y = textTop; y < c.boxY + c.boxH; ++y)
        for (int x = c.boxX; x < c.boxX + c.boxW; ++x)
            white += png.At(x, y).r > 240 && png.At(x, y).g > 240 && png.At(x, y).b > 240;
    // The threshold grows with the box: 320 * 180 / 400 = 144 pixels, or 5184 at full HD.
    EXPECT_GT(white, c.boxW * c.boxH / 400) << "the text was drawn";
}

INSTANTIATE_TEST_SUITE_P(Sizes, Screenshot,
                         ::testing::Values(ShotCase{"Small", 320, 180, 0, 0, 320, 180},
                                           ShotCase{"FullHd", 1920, 1080, 0, 0, 1920, 1080},
                                           ShotCase{"Wide", 400, 180, 40, 0, 320, 180},
                                           ShotCase{"Tall", 320, 240, 0, 30, 320, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
