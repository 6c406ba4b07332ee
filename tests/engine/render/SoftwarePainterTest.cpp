/*
 * Draws into off-screen painters and judges the pixels read back, along with counters kept by the
 * painter and its caches, such as hidden pixels and text lines made. Two fixtures hold one painter
 * for a whole test, so what one frame caches is there for the next; some references come from a
 * fresh painter, others from SDL's own renderer drawing the same raster. Pictures are registered
 * by name first, then prepared and settled where a test wants the full-size raster ready. Tests
 * that concern text alone are skipped on a machine without a font.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PictureLibrary.h"
#include "engine/render/sdl/PixelImage.h"
#include "engine/render/sdl/SdlPainter.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/storage/AssetLocator.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/ScratchDir.h"

namespace engine {
namespace {

constexpr int kW = 800, kH = 450;  // large enough to be drawn in tiles

// What the off-screen target holds, as 0xAARRGGBB.
std::vector<Uint32> Pixels(SdlPainter& painter) {
    const Vec2 size = painter.outputSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    std::vector<Uint32> px(static_cast<size_t>(w * h));
    // The rows are packed without gaps, so callers find pixel (x, y) at y * kW + x.
    SDL_RenderReadPixels(painter.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
    return px;
}

// Drops alpha, so comparisons made through this look at colour only.
Uint32 Rgb(Uint32 argb) {
    return argb & 0xffffffu;
}

// Turns a colour from 0 to 1 into SDL's 0 to 255, rounding to nearest: 0.6 gives 153 and 0.5 gives
// 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

// Large pictures drawn at their raster size (stage layers) are copied tile run by tile run at the
// end of the run of layers, less what nearer opaque runs hide; the clear goes when they hide it.
class LayerDrawing : public ::testing::Test {
  protected:
    LayerDrawing() {
        test::RegisterSolidPicture("Test/FarRed", "#ff0000", kW, kH);
        // Opaque blue on the left half, nothing on the right.
        PictureLibrary::Register(
            "Test/NearHalf",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"450\">"
            "<rect width=\"400\" height=\"450\" fill=\"#0000ff\"/></svg>");
        painter_ = SdlPainter::CreateOffscreen(kW, kH);
        for (const char* p : {"Test/FarRed", "Test/NearHalf"})
            painter_->PreparePicture(p, {float(kW), float(kH)});
        // Tests count hidden pixels in their very first frame, so the rasters at target size are
        // completed here and not while drawing.
        painter_->Settle();
    }
    // Draws a picture at its raster size, moved sideways by dx: with 7 the centre is at 407 and
    // the left edge at 407 - 400 = 7. An alpha below 1 makes the whole layer see-through.
    void Layer(const char* picture, float dx, float alpha = 1.0f) {
        PictureDraw d;
        d.picture = picture;
        d.center = {kW / 2.0f + dx, kH / 2.0f};
        d.size = {float(kW), float(kH)};
        d.tint.a = alpha;
        painter_->DrawPicture(d);
    }
    std::unique_ptr<SdlPainter> painter_;
};

TEST_F(LayerDrawing, NearerOpaqueRunsHideFartherOnesToThePixel) {
    ASSERT_NE(painter_, nullptr);
    // Green belongs to neither layer, so a pixel that no layer reached would stand out in the
    // checks below.
    painter_->BeginFrame({0.0f, 1.0f, 0.0f, 1.0f});
    Layer("Test/FarRed", 0.0f);
    Layer("Test/NearHalf", 7.0f);  // off the tile grid of the far layer
    painter_->EndFrame();
    const auto px = Pixels(*painter_);
    // The blue half covers columns 7 to 406. Both sides of each edge are probed, in the first row,
    // one in between and the last, so a shift of a single pixel fails.
    for (int y : {0, 100, kH - 1}) {
        EXPECT_EQ(Rgb(px[y * kW + 6]), 0xff0000u);
        EXPECT_EQ(Rgb(px[y * kW + 7]), 0x0000ffu);
        EXPECT_EQ(Rgb(px[y * kW + 406]), 0x0000ffu);
        EXPECT_EQ(Rgb(px[y * kW + 407]), 0xff0000u);
        EXPECT_EQ(Rgb(px[y * kW + kW - 1]), 0xff0000u);
    }
    // Hidden: the red under whole opaque tiles of the blue (12 of 32 pixels; the 13th tile is
    // only half blue).
    EXPECT_EQ(painter_->hiddenPixels(), 12 * 32 * kH) << "the red under the blue was not drawn";
    EXPECT_TRUE(painter_->skippedClear()) << "the red layer covers the target";
}

TEST_F(LayerDrawing, SeeThroughLayersHideNothingAndUncoveredTargetsAreCleared) {
    ASSERT_NE(painter_, nullptr);
    painter_->BeginFrame({0.0f, 1.0f, 0.0f, 1.0f});
    Layer("Test/FarRed", 0.0f);
    // At half alpha the red below still shows, so it has to be drawn. Half of each colour is
    // 127.5, hence 128 with a little room in both channels.
    Layer("Test/NearHalf", 0.0f, 0.5f);
    painter_->EndFrame();
    auto px = Pixels(*painter_);
    EXPECT_EQ(painter_->hiddenPixels(), 0);
    const Uint32 mixed = Rgb(px[100 * kW + 10]);
    EXPECT_NEAR(static_cast<int>(mixed >> 16), 128, 2);
    EXPECT_NEAR(static_cast<int>(mixed & 0xff), 128, 2);

    // The second frame has no layer on the right half, so the clear cannot be skipped: column 10
    // is blue and column 500 must show the green.
    painter_->BeginFrame({0.0f, 1.0f, 0.0f, 1.0f});
    Layer("Test/NearHalf", 0.0f);
    painter_->EndFrame();
    px = Pixels(*painter_);
    EXPECT_FALSE(painter_->skippedClear());
    EXPECT_EQ(Rgb(px[100 * kW + 10]), 0x0000ffu);
    EXPECT_EQ(Rgb(px[100 * kW + 500]), 0x00ff00u) << "cleared where no layer draws";
}

TEST_F(LayerDrawing, HeldLayersAreDrawnBeforeWhatFollowsThem) {
    ASSERT_NE(painter_, nullptr);
    painter_->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
    Layer("Test/FarRed", 0.0f);
    // The fill comes between two layers that would otherwise form one run. The red has to be drawn
    // before it and the blue after it, so the red under the blue no longer counts as hidden.
    painter_->FillRect({0.0f, 0.0f, 10.0f, 10.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    Layer("Test/NearHalf", 0.0f);
    painter_->EndFrame();
    const auto px = Pixels(*painter_);
    EXPECT_EQ(Rgb(px[5 * kW + 5]), 0x0000ffu) << "the nearer layer covers the fill";
    EXPECT_EQ(Rgb(px[5 * kW + 400]), 0xff0000u);
    EXPECT_EQ(painter_->hiddenPixels(), 0) << "a fill in between ends the run of layers";
}

// A large picture drawn tinted is kept as runs and multiplied by its tint as it is drawn: nothing
// is coloured ahead, whichever tint comes next.
TEST_F(LayerDrawing, LargeTintedPicturesAreDrawnInTheirTintWithoutColouringAhead) {
    ASSERT_NE(painter_, nullptr);
    test::RegisterSolidPicture("Test/White", "#ffffff", kW, kH);
    // Draws one full-size frame with a single tinted white picture over black, so each pixel read
    // back is simply the tint times its alpha.
    auto frame = [&](Color tint) {
        painter_->BeginFrame(Color::Black());
        PictureDraw d;
        d.picture = "Test/White";
        d.center = {kW / 2.0f, kH / 2.0f};
        d.size = {float(kW), float(kH)};
        d.tint = tint;
        painter_->DrawPicture(d);
        painter_->EndFrame();
        return Pixels(*painter_);
    };
    // This first frame and the Settle after it get the raster made; the counter is read only
    // afterwards, so that work stays out of the comparison.
    frame({1.0f, 0.0f, 0.0f, 0.25f});
    painter_->Settle();  // the full-size raster
    const uint64_t before = painter_->pictures().tintCount();
    auto px = frame({1.0f, 0.0f, 0.0f, 0.25f});
    // The same tint twice in a row must not start a colouring either; tintCount is compared
    // further down. A quarter of 255 is 63.75, so red should be about 64.
    px = frame({1.0f, 0.0f, 0.0f, 0.25f});
    const Uint32 red = Rgb(px[200 * kW + 300]);
    EXPECT_NEAR(static_cast<int>(red >> 16), 64, 2) << "a quarter of red over black";
    EXPECT_EQ(red & 0xffffu, 0u);

    // A new tint at full alpha leaves no rounding: white times cyan is exactly 0x00ffff.
    px = frame({0.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(Rgb(px[200 * kW + 300]), 0x00ffffu);
    EXPECT_EQ(painter_->pictures().tintCount(), before) << "no colouring";
    // Asks the cache for the entry in this tint: it has to exist, but with no texture, since the
    // picture is drawn from its runs.
    const auto* e = painter_->pictures().GetTinted("Test/White", {float(kW), float(kH)},
                                                   {0.0f, 1.0f, 1.0f, 1.0f});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->texture, nullptr) << "no texture beside the runs";
    px = frame(Color::White());
    EXPECT_EQ(Rgb(px[200 * kW + 300]), 0xffffffu) << "untinted draws use the plain raster";
}

// Held layers are copied and blended into the target's pixels by the painter itself: the result
// is SDL's own blended copy of the same raster, partly off the target and within a clip.
TEST_F(LayerDrawing, SeeThroughLayersLookAsSdlBlendsThemOffTheEdgesAndClipped) {
    ASSERT_NE(painter_, nullptr);
    // Opaque, half-clear, faint and clear areas, with edges off the tile grid.
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"450\">"
        "<rect x=\"13\" y=\"7\" width=\"300\" height=\"200\" fill=\"#ffcc00\"/>"
        "<rect x=\"250\" y=\"100\" width=\"400\" height=\"300\" fill=\"#3060ff\" "
        "fill-opacity=\"0.5\"/>"
        "<circle cx=\"620\" cy=\"120\" r=\"90\" fill=\"#ff2080\" fill-opacity=\"0.02\"/>"
        "<circle cx=\"120\" cy=\"330\" r=\"100\" fill=\"#20ff80\"/></svg>";
    PictureLibrary::Register("Test/SeeThrough", svg);
    painter_->PreparePicture("Test/SeeThrough", {float(kW), float(kH)});
    painter_->Settle();
    // The reference starts from the same SVG text at the same size, so that a difference can be
    // put down to the blending.
    auto raster = PixelImage::FromSvg(svg, kW, kH);
    ASSERT_TRUE(raster);
    // SDL draws into a surface of its own, apart from the painter, so neither side's state can
    // leak into the other.
    SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(own);
    SDL_Texture* texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
    SDL_UpdateTexture(texture, nullptr, raster->rgba.data(), kW * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    struct Case {
        int dx, dy;
        SDL_Rect clip;  // w = 0: none
    };
    // The offsets push the picture past the left and bottom edges, then past the right and top,
    // then far out on the left; the last case stays near its place but is cut by a clip.
    for (const Case& c : {Case{0, 0, {}}, Case{-37, 23, {}}, Case{45, -70, {}}, Case{-300, 200, {}},
                          Case{11, 5, {30, 40, 333, 201}}}) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        painter_->BeginFrame({0.2f, 0.3f, 0.1f, 1.0f});
        if (c.clip.w > 0) {
            const Rect clip{float(c.clip.x), float(c.clip.y), float(c.clip.w), float(c.clip.h)};
            painter_->SetClip(&clip);
        }
        PictureDraw d;
        d.picture = "Test/SeeThrough";
        // As the picture is as large as the target, moving its centre by (dx, dy) puts its
        // top-left corner at (dx, dy), which is where SDL's copy goes below.
        d.center = {kW / 2.0f + c.dx, kH / 2.0f + c.dy};
        d.size = {float(kW), float(kH)};
        painter_->DrawPicture(d);
        painter_->EndFrame();
        const auto got = Pixels(*painter_);

        // This renderer is reused from case to case and keeps its clip until told otherwise, so
        // the clip is lifted before the clear and set again only if the case has one.
        SDL_RenderSetClipRect(sdl, nullptr);
        // The painter's clear colour in bytes: 0.2, 0.3 and 0.1 of 255 are 51, 76.5 and 25.5,
        // rounded to 51, 77 and 26.
        SDL_SetRenderDrawColor(sdl, 51, 77, 26, 255);
        SDL_RenderClear(sdl);
        if (c.clip.w > 0)
            SDL_RenderSetClipRect(sdl, &c.clip);
        const SDL_Rect at{c.dx, c.dy, kW, kH};
        SDL_RenderCopy(sdl, texture, nullptr, &at);
        SDL_RenderFlush(sdl);
        std::vector<Uint32> want(got.size());
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, want.data(), kW * 4);
        int off = 0;
        // Red, green and blue are compared, not alpha. The casts to int matter, because an
        // unsigned difference below zero would wrap to a huge number.
        for (size_t i = 0; i < got.size(); ++i)
            for (int shift : {0, 8, 16})
                off += std::abs(static_cast<int>((got[i] >> shift) & 0xffu) -
                                static_cast<int>((want[i] >> shift) & 0xffu)) > 3;
        EXPECT_EQ(off, 0) << "channels that differ by more than rounding";
    }
    // Freed in reverse order of creation: the texture belongs to the renderer, and the renderer
    // draws into the surface.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(own);
}

// side is the drawn width, the height being 0.8 of it, and x and y are the centre. The raster is
// 100 wide, so a side above 100 enlarges it.
struct ScaledCase {
    const char* name;
    float side, x, y;
    bool flipX;
    Color tint;
};

class ScaledDrawing : public ::testing::TestWithParam<ScaledCase> {};

// An upright picture drawn larger or smaller than its raster is scaled and blended by the painter
// in one pass: it looks as SDL's own scaled copy of the same raster does, off the edges too.
TEST_P(ScaledDrawing, LooksAsSdlScalesIt) {
    const ScaledCase& c = GetParam();
    PictureLibrary::Register(
        "Test/Badge",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"80\">"
        "<rect x=\"0\" y=\"0\" width=\"100\" height=\"30\" fill=\"#ff8000\"/>"
        "<circle cx=\"50\" cy=\"50\" r=\"28\" fill=\"#2040ff\" fill-opacity=\"0.6\"/>"
        "<rect x=\"10\" y=\"60\" width=\"7\" height=\"20\" fill=\"#ffffff\"/></svg>");
    auto painter = SdlPainter::CreateOffscreen(400, 300);
    ASSERT_NE(painter, nullptr);
    // The raster as made at 100 px (mirrored ones are made mirrored for software drawing).
    const int mirror = c.flipX ? SvgRasterCache::kMirrorX : SvgRasterCache::kNoMirror;
    // Looks the raster up afresh on each call, in the mirrored form when the case is flipped, so
    // both ways of drawing start from the same entry.
    auto raster = [&](Vec2 at) {
        return painter->pictures().Get("Test/Badge", at, PictureVariant::kNormal, mirror);
    };
    const SvgRasterCache::Entry* e = raster({100.0f, 80.0f});
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->width, 100);
    const Vec2 size{c.side, c.side * 0.8f};
    PictureDraw d;
    d.picture = "Test/Badge";
    d.center = {c.x, c.y};
    d.size = size;
    d.flipX = c.flipX;
    d.tint = c.tint;
    // Draws the same frame in two ways: through DrawPicture, or by handing the cached texture to
    // SDL with the tint set as colour and alpha factors.
    auto frame = [&](bool ours) {
        painter->BeginFrame({0.1f, 0.5f, 0.3f, 1.0f});
        if (ours) {
            painter->DrawPicture(d);
        } else {
            painter->FillRect({0, 0, 400, 300}, {0.1f, 0.5f, 0.3f, 1.0f});
            SDL_Texture* texture = raster({100.0f, 80.0f})->texture;
            SDL_SetTextureColorMod(texture, Channel(c.tint.r), Channel(c.tint.g),
                                   Channel(c.tint.b));
            SDL_SetTextureAlphaMod(texture, Channel(c.tint.a));
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            // The corner is rounded to whole pixels but the size is not: at a side of 118 the
            // picture is 118 x 94.4, and its corner (141, 102.8) becomes (141, 103).
            const SDL_FRect dst{std::round(c.x - size.x * 0.5f), std::round(c.y - size.y * 0.5f),
                                size.x, size.y};
            // No flip is passed, since a mirrored case already has a mirrored raster.
            SDL_RenderCopyF(painter->renderer(), texture, nullptr, &dst);
        }
        painter->EndFrame();
        return Pixels(*painter);
    };
    // The drawn size must find the 100-pixel entry again. Were a new raster made for it, the two
    // frames would no longer scale the same pixels.
    ASSERT_EQ(raster(size), e) << "the same raster, scaled";
    const auto want = frame(false), got = frame(true);
    int inked = 0, off = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        // Pixel 0 serves as the background, which works because no case covers the top-left
        // corner; even the picture off the left edge starts at row 12.
        inked += Rgb(want[i]) != Rgb(want[0]);
        for (int shift : {0, 8, 16})
            off += std::abs(static_cast<int>((got[i] >> shift) & 0xffu) -
                            static_cast<int>((want[i] >> shift) & 0xffu)) > 4;
    }
    EXPECT_GT(inked, 1000) << "the picture was drawn";
    EXPECT_LT(off, inked / 100) << "beyond a few edge pixels, the two agree";
}

// "MirroredOffTheLeft" starts at 20 - 60 = -40. "TintedOffTheBottom" reaches 390 + 55 = 445 across
// and 290 + 44 = 334 down, so on a target of 400 x 300 it leaves by the right edge as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaledDrawing,
    ::testing::Values(
        ScaledCase{"Larger", 118.0f, 200.0f, 150.0f, false, Color::White()},
        ScaledCase{"Smaller", 83.0f, 200.0f, 150.0f, false, Color::White()},
        ScaledCase{"MirroredOffTheLeft", 120.0f, 20.0f, 60.0f, true, Color::White()},
        ScaledCase{"TintedOffTheBottom", 110.0f, 390.0f, 290.0f, false, {1.0f, 0.5f, 0.8f, 0.6f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerDrawing, LargeScaledPicturesStickingOutShowTheRightPart) {
    ASSERT_NE(painter_, nullptr);
    // Four quadrants, each 200 x 100, the raster made a little smaller than drawn.
    PictureLibrary::Register(
        "Test/Quads",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"200\">"
        "<rect width=\"200\" height=\"100\" fill=\"#ff0000\"/>"
        "<rect x=\"200\" width=\"200\" height=\"100\" fill=\"#0000ff\"/>"
        "<rect y=\"100\" width=\"200\" height=\"100\" fill=\"#00ff00\"/>"
        "<rect x=\"200\" y=\"100\" width=\"200\" height=\"100\" fill=\"#ffff00\"/></svg>");
    // Prepared at 1300 wide and drawn at 1600, so the raster is enlarged by about 1.23 and mostly
    // lies outside the target. Taking the wrong part of it would move the place where the
    // quadrants meet.
    painter_->PreparePicture("Test/Quads", {1300.0f, 650.0f});
    painter_->Settle();
    struct Case {
        Vec2 center;  // where the quadrants meet
        bool clipped;
    };
    // Around (200, 225) the picture spans -600 to 1000 across and -175 to 625 down. Around (613,
    // 97) it spans -187 to 1413 and -303 to 497, so it passes all four edges in both cases.
    for (const Case c : {Case{{200.0f, 225.0f}, false}, Case{{613.0f, 97.0f}, true}}) {
        painter_->BeginFrame(Color::Black());
        if (c.clipped) {
            const Rect clip{50.0f, 20.0f, 700.0f, 400.0f};
            painter_->SetClip(&clip);
        }
        PictureDraw d;
        d.picture = "Test/Quads";
        d.center = c.center;
        d.size = {1600.0f, 800.0f};  // far past every edge
        painter_->DrawPicture(d);
        painter_->SetClip(nullptr);
        painter_->EndFrame();
        const auto px = Pixels(*painter_);
        const int cx = static_cast<int>(c.center.x), cy = static_cast<int>(c.center.y);
        // The last pixels inside: a clip from 50 that is 700 wide ends at column 749, and one from
        // 20 that is 400 high ends at row 419.
        const int left = c.clipped ? 50 : 0, right = c.clipped ? 749 : kW - 1;
        const int top = c.clipped ? 20 : 0, bottom = c.clipped ? 419 : kH - 1;
        // Four probes sit three pixels off the meeting point, clear of colours mixed by scaling at
        // the seams; two more sit in opposite corners of the visible area.
        const std::pair<int, int> at[] = {{cx - 3, cy - 3}, {cx + 3, cy - 3}, {cx - 3, cy + 3},
                                          {cx + 3, cy + 3}, {left, top},      {right, bottom}};
        const Uint32 want[] = {0xff0000u, 0x0000ffu, 0x00ff00u, 0xffff00u, 0xff0000u, 0xffff00u};
        for (size_t i = 0; i < std::size(at); ++i)
            EXPECT_EQ(Rgb(px[at[i].second * kW + at[i].first]), want[i])
                << "at " << at[i].first << "," << at[i].second << (c.clipped ? " clipped" : "");
        if (c.clipped) {
            EXPECT_EQ(Rgb(px[(top - 1) * kW + left - 1]), 0u) << "nothing outside the clip";
        }
    }
}

class TextDrawing : public ::testing::Test {
  protected:
    TextDrawing() : painter_(SdlPainter::CreateOffscreen(kW, kH)) {}
    // Draws one text in a frame of its own over black. What the painter cached stays for the next
    // call, which the tests that count lines rely on.
    void Draw(const std::string& text, const TextStyle& style, Rect box = {20, 20, 600, 200}) {
        painter_->BeginFrame(Color::Black());
        painter_->DrawText(text, style, box);
        painter_->EndFrame();
    }
    std::unique_ptr<SdlPainter> painter_;
};

TEST_F(TextDrawing, ALineIsMadeOnceAndAgainOnlyWhenWhatItShowsChanges) {
    if (!TextCache::DefaultFontPath(false))
        GTEST_SKIP() << "no font on this machine";
    ASSERT_NE(painter_, nullptr);
    TextStyle base;
    base.pixelSize = 40.0f;
    base.shadowColor = {0.0f, 0.0f, 0.0f, 0.5f};
    base.shadowOffset = {3.0f, 3.0f};
    // made is how many new lines the second draw of the case should cause.
    struct Case {
        const char* what;
        std::string text;
        TextStyle style;
        uint64_t made;
    };
    std::vector<Case> cases;
    cases.push_back({"same again", "Kills 3", base, 0});
    TextStyle bigger = base;
    bigger.pixelSize = 48.0f;
    TextStyle red = base;
    red.color = {1.0f, 0.0f, 0.0f, 1.0f};
    TextStyle faded = base;
    faded.color.a = 0.5f;
    TextStyle blueShadow = base;
    blueShadow.shadowColor = {0.0f, 0.0f, 1.0f, 0.5f};
    TextStyle farShadow = base;
    farShadow.shadowOffset = {6.0f, 3.0f};
    // Each of these differs from the base in one thing and appears just once in the list, so no
    // earlier case can have made its line already.
    cases.push_back({"other text", "Kills 4", base, 1});
    cases.push_back({"other size", "Kills 3", bigger, 1});
    cases.push_back({"other colour", "Kills 3", red, 1});
    cases.push_back({"other alpha", "Kills 3", faded, 1});
    cases.push_back({"other shadow colour", "Kills 3", blueShadow, 1});
    cases.push_back({"other shadow offset", "Kills 3", farShadow, 1});
    for (const Case& c : cases) {
        // The base line is drawn before the counter is read, so the difference covers the second
        // draw only: "Kills 4" adds 1 and the same text again adds 0.
        Draw("Kills 3", base);
        const uint64_t before = painter_->texts().linesMade();
        Draw(c.text, c.style, {100, 50, 500, 200});  // where it is drawn does not matter
        EXPECT_EQ(painter_->texts().linesMade() - before, c.made) << c.what;
    }
}

TEST_F(TextDrawing, AShadowedLineLooksLikeItsShadowDrawnFirstThenTheText) {
    if (!TextCache::DefaultFontPath(false))
        GTEST_SKIP() << "no font on this machine";
    ASSERT_NE(painter_, nullptr);
    TextStyle style;
    style.pixelSize = 60.0f;
    style.color = {1.0f, 0.9f, 0.2f, 0.8f};
    const Color shadow{0.2f, 0.0f, 0.6f, 0.6f};
    const Rect box{30, 40, 600, 200};

    painter_->BeginFrame({0.3f, 0.5f, 0.7f, 1.0f});
    // The reference is built from two plain draws: the text in the shadow's colour, moved by (4,
    // -3), and then the real one over it. Both are partly see-through, so the order and the mixing
    // show in the result.
    TextStyle apart = style;
    apart.color = shadow;
    painter_->DrawText("Wobbly 42%", apart, {box.x + 4, box.y - 3, box.width, box.height});
    painter_->DrawText("Wobbly 42%", style, box);
    painter_->EndFrame();
    const auto want = Pixels(*painter_);

    TextStyle together = style;
    together.shadowColor = shadow;
    // The same displacement as in the reference, now asked for as part of one text.
    together.shadowOffset = {4.0f, -3.0f};
    painter_->BeginFrame({0.3f, 0.5f, 0.7f, 1.0f});
    painter_->DrawText("Wobbly 42%", together, box);
    painter_->EndFrame();
    const auto got = Pixels(*painter_);

    int differing = 0, worst = 0, inked = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        inked += Rgb(want[i]) != Rgb(want[0]);
        // Joining shadow and text first and blending them once rounds differently from blending
        // twice, so up to 3 steps per channel are accepted.
        for (int shift : {0, 8, 16}) {
            const int d = std::abs(static_cast<int>((want[i] >> shift) & 0xff) -
                                   static_cast<int>((got[i] >> shift) & 0xff));
            worst = std::max(worst, d);
            differing += d > 0;
        }
    }
    EXPECT_GT(inked, 2000) << "the text was drawn";
    EXPECT_LE(worst, 3) << "rounding only (" << differing << " channels differ)";
}

TEST_F(TextDrawing, TextsThatChangeEveryFrameKeepFewLines) {
    if (!TextCache::DefaultFontPath(false))
        GTEST_SKIP() << "no font on this machine";
    ASSERT_NE(painter_, nullptr);
    TextStyle style;
    style.pixelSize = 30.0f;
    // 600 frames bring 600 different texts, "0 s" to "599 s", beside one that stays the same. The
    // cache has to drop the old ones without dropping the one in use.
    for (int frame = 0; frame < 600; ++frame) {
        painter_->BeginFrame(Color::Black());
        painter_->DrawText("Fixed", style, {0, 0, 600, 100});
        painter_->DrawText(std::to_string(frame) + " s", style, {0, 100, 600, 100});
        painter_->EndFrame();
    }
    EXPECT_LE(painter_->texts().lineCount(), TextCache::kKeepLines + 2);
    // Read before the extra draw: if "Fixed" had been forgotten, drawing it again would raise the
    // counter.
    const uint64_t made = painter_->texts().linesMade();
    Draw("Fixed", style, {0, 0, 600, 100});
    EXPECT_EQ(painter_->texts().linesMade(), made) << "a line drawn every frame stays";
}

// The painter records what it blends itself and replays it in row bands at the end of the frame,
// or sooner when SDL draws, when a picture's pixels change (a raster made again at a new size, a
// large picture coloured for another tint) or when text is scaled between its own backing and
// lines. A busy frame mixing all of these looks exactly as when every draw is drawn at once.
TEST(RecordedDrawing, LooksAsDrawingEachDrawAtOnce) {
    test::RegisterSolidPicture("Test/FarRed", "#ff0000", kW, kH);
    PictureLibrary::Register(
        "Test/NearHalf",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"450\">"
        "<rect width=\"400\" height=\"450\" fill=\"#0000ff\"/></svg>");
    PictureLibrary::Register(
        "Test/Blob",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
        "<circle cx=\"50\" cy=\"50\" r=\"40\" fill=\"#30c060\" stroke=\"#ffee00\" "
        "stroke-width=\"12\" stroke-opacity=\"0.5\"/><rect x=\"30\" y=\"10\" width=\"20\" "
        "height=\"70\" fill=\"#202080\" fill-opacity=\"0.7\"/></svg>");
    PictureLibrary::Register(
        "Test/Wash",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"450\">"
        "<rect x=\"100\" y=\"50\" width=\"500\" height=\"300\" fill=\"#ffffff\"/>"
        "<circle cx=\"600\" cy=\"300\" r=\"120\" fill=\"#80ff80\" fill-opacity=\"0.6\"/></svg>");
    // Without a font the texts are merely left out, in both ways of drawing alike, and the rest of
    // the frame is still compared.
    const bool font = TextCache::DefaultFontPath(false).has_value();

    // Each call makes its own painter and goes through the same draws in the same order, so the
    // two results differ only by the deferred setting and share no cached raster.
    auto draw = [&](bool deferred) {
        auto painter = SdlPainter::CreateOffscreen(kW, kH);
        // An empty result makes the size assertion below fail, so a painter that could not be made
        // does not pass as two equal frames.
        if (!painter)
            return std::vector<Uint32>{};
        painter->SetDeferred(deferred);
        for (const char* p : {"Test/FarRed", "Test/NearHalf", "Test/Wash"})
            painter->PreparePicture(p, {float(kW), float(kH)});
        painter->Settle();
        auto picture = [&](const char* name, Vec2 at, float side, float degrees, Color tint,
                           BlendMode blend = BlendMode::kAlpha) {
            PictureDraw d;
            d.picture = name;
            d.center = at;
            d.size = {side, side};
            d.rotation = degrees;
            d.tint = tint;
            d.blend = blend;
            painter->DrawPicture(d);
        };
        auto wash = [&](Color tint) {
            PictureDraw d;
            d.picture = "Test/Wash";
            d.center = {kW / 2.0f, kH / 2.0f};
            d.size = {float(kW), float(kH)};
            d.tint = tint;
            painter->DrawPicture(d);
        };
        painter->BeginFrame({0.1f, 0.2f, 0.3f, 1.0f});
        PictureDraw layer;
        layer.size = {float(kW), float(kH)};
        layer.picture = "Test/FarRed";
        // Moved 13 to the left and 5 down, the red leaves the last 13 columns and the top 5 rows
        // open, so the clear colour takes part in the picture as well.
        layer.center = {kW / 2.0f - 13.0f, kH / 2.0f + 5.0f};
        painter->DrawPicture(layer);
        layer.picture = "Test/NearHalf";
        layer.center = {kW / 2.0f + 37.0f, kH / 2.0f};
        painter->DrawPicture(layer);
        // Small first: the larger draw below makes its raster again while this one is recorded.
        picture("Test/Blob", {200, 150}, 40, 17, Color::White());
        picture("Test/Blob", {230, 170}, 90, -40, {1.0f, 0.6f, 0.6f, 0.9f}, BlendMode::kAdditive);
        painter->FillRect({50, 60, 300, 100}, {1.0f, 0.5f, 0.0f, 0.4f});
        const Rect clip{100, 50, 500, 300};
        painter->SetClip(&clip);
        // Reaches past the clip, which ends at column 600 and row 350: of the 100 x 80 asked for,
        // 40 x 50 remain. A recorded draw has to keep the clip that held when it was made.
        painter->FillRect({560, 300, 100, 80}, {0.2f, 0.9f, 0.9f, 1.0f});
        picture("Test/Blob", {420, 200}, 260, 33, {0.8f, 1.0f, 0.8f, 0.8f});
        painter->SetClip(nullptr);
        wash({1.0f, 1.0f, 0.5f, 0.7f});
        picture("Test/Blob", {500, 260}, 120, 80, Color::White());
        wash({0.4f, 0.4f, 1.0f, 0.5f});  // the same picture coloured again
        if (font) {
            TextStyle style;
            style.pixelSize = 40.0f;
            style.color = {1.0f, 0.9f, 0.2f, 1.0f};
            style.shadowColor = {0.0f, 0.0f, 0.0f, 0.6f};
            style.shadowOffset = {3.0f, 3.0f};
            style.backingColor = {0.1f, 0.0f, 0.2f, 0.7f};
            style.backingPadding = 16.0f;
            painter->DrawText("Kills 12", style, {60, 300, 300, 80});
            style.scale = 1.4f;
            painter->DrawText("DEADLY", style, {400, 60, 300, 80});
        }
        const PaintVertex ribbon[] = {{{100, 400}, {1.0f, 1.0f, 1.0f, 0.8f}, {}},
                                      {{700, 380}, {1.0f, 0.2f, 0.2f, 0.0f}, {}},
                                      {{120, 430}, {0.2f, 1.0f, 0.2f, 0.8f}, {}}};
        const int indices[] = {0, 1, 2};
        painter->DrawTriangles(ribbon, indices, {}, BlendMode::kAlpha);
        // Lies over the ribbon's left end, so it comes out right only if the draws before and
        // after the triangles keep their order.
        picture("Test/Blob", {120, 410}, 100, 10, {1.0f, 1.0f, 1.0f, 0.6f});
        painter->EndFrame();
        return Pixels(*painter);
    };
    const auto atOnce = draw(false);
    const auto recorded = draw(true);
    ASSERT_EQ(atOnce.size(), static_cast<size_t>(kW * kH));
    ASSERT_EQ(recorded.size(), atOnce.size());
    // first remembers the index of the earliest difference, so a failure can name its column and
    // row.
    int differing = 0, first = -1;
    for (size_t i = 0; i < atOnce.size(); ++i)
        if (Rgb(atOnce[i]) != Rgb(recorded[i])) {
            ++differing;
            if (first < 0)
                first = static_cast<int>(i);
        }
    EXPECT_EQ(differing, 0) << "first at " << first % kW << "," << first / kW;
}

TEST(TextFit, ShrinksToFitOnItsOwnLinesBeforeItWraps) {
    if (!TextCache::DefaultFontPath(true))
        GTEST_SKIP() << "no font on this machine";
    // Only Fit is used here, which measures and breaks lines, so the cache gets no renderer.
    TextCache fonts(nullptr);
    TextStyle style;
    style.bold = true;
    style.pixelSize = 100.0f;
    const std::string text = "SOLWICK DIED BY ACCIDENT";
    // Measured in a box far wider than the text, this gives the width of the unbroken line at the
    // full 100 pixels.
    const auto natural = fonts.Fit(text, style, {0, 0, 100000, 1000});
    ASSERT_TRUE(natural);
    const float wide = natural->area.width;
    // The text has to shrink to about 80 pixels to stay on one line here. A least size of 60
    // allows that; 95 does not, so that case wraps at the full size. The height leaves room for
    // two lines.
    const Rect box{0, 0, wide * 0.8f, 300};
    struct Case {
        const char* what;
        float minPixelSize;
        size_t lines;
        bool smaller;
    };
    for (const Case& c : {Case{"no shrinking: wraps at the asked size", 0.0f, 2, false},
                          Case{"room to shrink: one line, smaller", 60.0f, 1, true},
                          Case{"too little room to shrink: wraps", 95.0f, 2, false}}) {
        style.minPixelSize = c.minPixelSize;
        const auto fit = fonts.Fit(text, style, box);
        ASSERT_TRUE(fit) << c.what;
        EXPECT_EQ(fit->lines.size(), c.lines) << c.what;
        EXPECT_EQ(fit->pixelSize < 100, c.smaller) << c.what;
        EXPECT_LE(fit->area.width, box.width) << c.what;
        EXPECT_LE(fit->area.height, box.height) << c.what;
    }
}

TEST_F(TextDrawing, AnOutlineRingsTheGlyphs) {
    if (!TextCache::DefaultFontPath(false))
        GTEST_SKIP() << "no font on this machine";
    ASSERT_NE(painter_, nullptr);
    TextStyle style;
    style.pixelSize = 60.0f;
    // Counts pixels with little blue in them on a white frame. White text gives none, so the dark
    // ones counted later must come from the outline.
    auto darkPixels = [&](const TextStyle& s) {
        painter_->BeginFrame(Color::White());
        painter_->DrawText("Ready!", s, {20, 20, 600, 200});
        painter_->EndFrame();
        int dark = 0;
        for (Uint32 p : Pixels(*painter_))
            dark += (Rgb(p) & 0xff) < 64;
        return dark;
    };
    EXPECT_EQ(darkPixels(style), 0) << "white on white";
    style.outlineColor = Color::Black();
    style.outlineWidth = 4.0f;
    EXPECT_GT(darkPixels(style), 1500);
}

// A line's outline is grown once per shape and reused by its other colours: each step of a fade
// and each outline width must still look as a painter drawing that style first would draw it.
TEST_F(TextDrawing, AnOutlinedLineRedrawnInOtherStylesLooksAsIfDrawnFirst) {
    if (!TextCache::DefaultFontPath(true))
        GTEST_SKIP() << "no font on this machine";
    ASSERT_NE(painter_, nullptr);
    TextStyle base;
    base.pixelSize = 70.0f;
    base.bold = true;
    base.color = {1.0f, 0.85f, 0.2f, 1.0f};
    base.outlineColor = {0.09f, 0.06f, 0.16f, 1.0f};
    base.outlineWidth = 6.0f;
    base.shadowColor = {0.0f, 0.0f, 0.0f, 0.75f};
    base.shadowOffset = {4.0f, 4.0f};
    // A fade lowers the alpha of text, outline and shadow together: at 0.5 the shadow goes from
    // 0.75 to 0.375.
    auto with = [&](float alpha, float outline) {
        TextStyle s = base;
        s.color.a *= alpha;
        s.outlineColor.a *= alpha;
        s.shadowColor.a *= alpha;
        s.outlineWidth = outline;
        return s;
    };
    // The order matters, as the fixture's painter keeps what earlier steps left behind: the width
    // goes from 6 to 3, back to 6 and then to none, so an outline kept for one width must not be
    // used for another.
    const struct {
        const char* what;
        TextStyle style;
    } steps[] = {{"as first drawn", with(1.0f, 6.0f)},
                 {"fading", with(0.5f, 6.0f)},
                 {"thinner outline", with(0.5f, 3.0f)},
                 {"back to the first width", with(0.8f, 6.0f)},
                 {"no outline", with(1.0f, 0.0f)}};
    auto draw = [](SdlPainter& painter, const TextStyle& style) {
        painter.BeginFrame({0.3f, 0.5f, 0.7f, 1.0f});
        painter.DrawText("FIGHT!", style, {20, 20, 700, 300});
        painter.EndFrame();
        return Pixels(painter);
    };
    for (const auto& step : steps) {
        const auto got = draw(*painter_, step.style);
        // A painter without any history draws the same step. The frames must be equal to the bit,
        // alpha included.
        auto fresh = SdlPainter::CreateOffscreen(kW, kH);
        const auto want = draw(*fresh, step.style);
        int inked = 0;
        for (Uint32 p : want)
            inked += Rgb(p) != Rgb(want[0]);
        EXPECT_GT(inked, 3000) << step.what << ": the text was drawn";
        EXPECT_TRUE(got == want) << step.what;
    }
}

// A text prepared ahead (a match message waiting to be shown) has its glyphs and outline made a
// few lines a frame and kept while it is prepared again each frame; its first draw then makes no
// glyphs, in any step of its fade, and looks exactly as a text drawn without preparing.
TEST_F(TextDrawing, APreparedTextsFirstDrawsMakeNoGlyphsAndLookTheSame) {
    if (!TextCache::DefaultFontPath(true))
        GTEST_SKIP() << "no font on this machine";
    ASSERT_NE(painter_, nullptr);
    TextStyle style;
    style.pixelSize = 64.0f;
    style.bold = true;
    style.horizontal = HorizontalAlign::kCenter;
    style.color = {1.0f, 0.85f, 0.2f, 1.0f};
    style.outlineColor = {0.09f, 0.06f, 0.16f, 1.0f};
    style.outlineWidth = 6.0f;
    style.shadowColor = {0.0f, 0.0f, 0.0f, 0.75f};
    style.shadowOffset = {4.0f, 4.0f};
    const Rect box{20, 20, 760, 400};
    const std::string text = "ONE\r\nTWO\r\nTHREE";  // more lines than a frame makes
    TextCache& texts = painter_->texts();

    const uint64_t before = texts.shapesMade();
    int frames = 0;
    // Prepares once per frame until the text is reported ready; the frame that reports it is
    // counted too. Within the loop the shapes made may not run ahead of the allowance per frame.
    for (bool ready = false; !ready; ++frames) {
        painter_->BeginFrame(Color::Black());
        ready = painter_->PrepareText(text, style, box);
        painter_->EndFrame();
        EXPECT_LE(texts.shapesMade() - before,
                  static_cast<uint64_t>((frames + 1) * TextCache::kPreparedPerFrame));
    }
    EXPECT_EQ(texts.shapesMade() - before, 3u) << "one render of glyphs per line";
    EXPECT_EQ(texts.outlinesGrown(), 3u) << "and one ring";
    // Three lines take two frames, so at least one had to wait for the second.
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(texts.linesMade(), 0u) << "nothing coloured before it is drawn";
    // Long after a line not drawn would have been forgotten, it is still ready.
    for (int frame = 0; frame < 400; ++frame) {
        painter_->BeginFrame(Color::Black());
        painter_->PrepareText(text, style, box);
        painter_->EndFrame();
    }
    // From here on the count must stand still: the draws below may colour lines, but may not
    // render glyphs or grow outlines.
    const uint64_t ready = texts.shapesMade();
    EXPECT_EQ(ready - before, 3u) << "made once, however long it waits";
    for (float alpha : {0.15f, 0.6f, 1.0f}) {
        TextStyle step = style;
        step.color.a *= alpha;
        step.outlineColor.a *= alpha;
        step.shadowColor.a *= alpha;
        // The same frame for the prepared painter and for a fresh one, so that the two can be
        // compared exactly.
        auto draw = [&](SdlPainter& painter) {
            painter.BeginFrame({0.3f, 0.5f, 0.7f, 1.0f});
            painter.DrawText(text, step, box);
            painter.EndFrame();
            return Pixels(painter);
        };
        const auto got = draw(*painter_);
        EXPECT_EQ(texts.shapesMade(), ready) << "alpha " << alpha;
        EXPECT_EQ(texts.outlinesGrown(), 3u) << "alpha " << alpha;
        auto fresh = SdlPainter::CreateOffscreen(kW, kH);
        const auto want = draw(*fresh);
        EXPECT_GT(fresh->texts().shapesMade(), 0u);
        EXPECT_TRUE(got == want) << "alpha " << alpha;
    }
    // No longer prepared nor drawn, it goes like any other text.
    for (int frame = 0; frame < 400; ++frame) {
        painter_->BeginFrame(Color::Black());
        painter_->EndFrame();
    }
    Draw(text, style, box);
    // All three lines are rendered anew, which shows that the 400 frames without use had let them
    // go.
    EXPECT_EQ(texts.shapesMade() - ready, 3u);
}

TEST(DefaultFont, TheGamesOwnFaceComesBeforeTheSystemSans) {
    // Looked up before the test's own root is added, so it serves as the font file to copy.
    const auto system = TextCache::DefaultFontPath(false);
    if (!system)
        GTEST_SKIP() << "no font on this machine";
    std::string root = sztest::ScratchDir("sz-font");
    root.pop_back();  // a root names a folder without its final slash
    std::filesystem::create_directories(root + "/fonts");
    // A copy of a font known to work stands in as the game's own; overwriting lets the test run
    // again in the same folder.
    std::filesystem::copy_file(*system, root + "/fonts/Default.otf",
                               std::filesystem::copy_options::overwrite_existing);
    AssetLocator::AddRoot(root);
    const auto regular = TextCache::DefaultFontPath(false);
    const auto bold = TextCache::DefaultFontPath(true);
    // Roots are shared by the whole program, so this one is taken out before the checks, once both
    // answers are stored; a failure then cannot leave it behind for other tests.
    AssetLocator::RemoveRoot(root);
    EXPECT_EQ(regular, root + "/fonts/Default.otf");
    EXPECT_NE(bold, root + "/fonts/Default.otf") << "a regular face is not taken for bold";
}

}  // namespace
}  // namespace engine
