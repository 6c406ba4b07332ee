/*
 * Tests the drawing of rotated pictures, first through SdlPainter and then through TurnedCopy
 * itself. The painter cases probe one pixel in each quarter of a turned picture. The TurnedCopy
 * tests draw the same picture in two ways into a small software target and compare the pixels:
 * against SDL's own rotation, with and without an ink box, and straight into the target's memory
 * or through SDL. Each comparison also checks that something was drawn, since two blank images
 * would agree.
 */
#include "engine/render/sdl/TurnedCopy.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PictureLibrary.h"
#include "engine/render/sdl/SdlPainter.h"

namespace engine {
namespace {

constexpr int kW = 320, kH = 180;

// 100 x 100: red in the top-right quarter, green in the bottom-left one, clear elsewhere.
void RegisterQuarters() {
    PictureLibrary::Register(
        "Test/Quarters",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
        "<rect x=\"50\" y=\"0\" width=\"50\" height=\"50\" fill=\"#ff0000\"/>"
        "<rect x=\"0\" y=\"50\" width=\"50\" height=\"50\" fill=\"#00ff00\"/></svg>");
}

// Reads one pixel back as 0xRRGGBB; the mask drops alpha so that the result compares directly with
// the colours in TurnCase.
Uint32 At(SdlPainter& painter, int x, int y) {
    Uint32 px = 0;
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(painter.renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    return px & 0xffffffu;
}

// The expected colours are given by position on the screen after the turn; 0 is the black
// background seen through a clear quarter.
struct TurnCase {
    const char* name;
    float degrees;
    bool flipX;
    Uint32 topLeft, topRight, bottomLeft, bottomRight;
};

class TurnedDrawing : public ::testing::TestWithParam<TurnCase> {};

// Software drawing turns pictures itself: the quarters land where a counter-clockwise turn (after
// the mirror) puts them.
TEST_P(TurnedDrawing, QuartersLandWhereTheTurnPutsThem) {
    const TurnCase& c = GetParam();
    RegisterQuarters();
    auto painter = SdlPainter::CreateOffscreen(kW, kH);
    ASSERT_NE(painter, nullptr);
    painter->BeginFrame(Color::Black());
    PictureDraw d;
    d.picture = "Test/Quarters";
    d.center = {160.0f, 90.0f};
    d.size = {100.0f, 100.0f};
    d.rotation = c.degrees;
    d.flipX = c.flipX;
    painter->DrawPicture(d);
    painter->EndFrame();
    // The picture covers 110 to 210 across and 40 to 140 down, so each probe sits in the middle of
    // a quarter, 25 pixels from the centre on both axes and well away from blended edges.
    EXPECT_EQ(At(*painter, 135, 65), c.topLeft);
    EXPECT_EQ(At(*painter, 185, 65), c.topRight);
    EXPECT_EQ(At(*painter, 135, 115), c.bottomLeft);
    EXPECT_EQ(At(*painter, 185, 115), c.bottomRight);
}

// A quarter turn carries red from top right to top left. In the mirrored case red starts at top
// left and ends at bottom left; turning first and mirroring afterwards would leave it at top
// right, so that case also pins down the order.
INSTANTIATE_TEST_SUITE_P(
    Turns, TurnedDrawing,
    ::testing::Values(TurnCase{"Quarter", 90.0f, false, 0xff0000, 0, 0, 0x00ff00},
                      TurnCase{"Half", 180.0f, false, 0, 0x00ff00, 0xff0000, 0},
                      TurnCase{"BackQuarter", -90.0f, false, 0x00ff00, 0, 0, 0xff0000},
                      TurnCase{"MirroredQuarter", 90.0f, true, 0, 0x00ff00, 0xff0000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The same turn as SDL's own (smoothly filtered) one, tinted as SDL tints: only edge pixels differ.
TEST(TurnedCopy, MatchesSdlsOwnTurnedTintedCopy) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    // A soft disc on a square: opaque, half-clear and clear pixels.
    constexpr int kSide = 64;
    std::vector<uint32_t> pixels(kSide * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The disc has a radius of about 17 pixels around (32, 20). Outside it, columns below
            // 48 are half clear and the rest clear. Colour varies with x and y, so a misplaced
            // sample shows up as a wrong colour.
            const int dx = x - 32, dy = y - 20;
            const uint32_t a = dx * dx + dy * dy < 300 ? 255u : (x < 48 ? 128u : 0u);
            pixels[y * kSide + x] = a << 24 | static_cast<uint32_t>(x * 4) << 16 | 0x40u << 8 |
                                    static_cast<uint32_t>(y * 4);
        }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kSide * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Together with the alpha below, this equals the packed tint 0xc8ffc864 given to TurnedCopy:
    // alpha 200, red 255, green 200, blue 100.
    SDL_SetTextureColorMod(texture, 255, 200, 100);
    SDL_SetTextureAlphaMod(texture, 200);

    auto draw = [&](bool ours) {
        SDL_SetRenderDrawColor(renderer, 20, 40, 60, 255);
        SDL_RenderClear(renderer);
        if (ours) {
            TurnedCopy turned(renderer);
            EXPECT_TRUE(turned.Draw({pixels.data(), kSide, kSide}, {100, 50, kSide, kSide, 30.0f},
                                    0xc8ffc864u, SDL_BLENDMODE_BLEND, /*smooth=*/true));
        } else {
            // SDL counts angles clockwise, so -30 here is the same turn as the 30 given to
            // TurnedCopy. The null centre means the middle of the rectangle.
            const SDL_Rect dst{100, 50, kSide, kSide};
            SDL_RenderCopyEx(renderer, texture, nullptr, &dst, -30.0, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer);
        std::vector<uint32_t> out(kW * kH);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kW * 4);
        return out;
    };
    const auto want = draw(false), got = draw(true);
    int inked = 0, off = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        inked += (want[i] & 0xffffffu) != 0x14283cu;
        int worst = 0;
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(static_cast<int>((want[i] >> shift) & 0xff) -
                                             static_cast<int>((got[i] >> shift) & 0xff)));
        off += worst > 24;
    }
    // The limit on differing pixels scales with the drawn area, so that area needs a floor of its
    // own. The 48 columns with ink give about 3072 pixels, which allows roughly 60 to differ.
    EXPECT_GT(inked, 2500) << "the picture was drawn";
    EXPECT_LT(off, inked / 50) << "beyond a few edge pixels, the two agree";
    // The texture belongs to the renderer, and the renderer draws into the surface, so they are
    // released in that order.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// Sampling only the box around the ink changes nothing: around it every sample is clear.
TEST(TurnedCopy, SamplingOnlyTheInkedBoxDrawsTheSame) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    // A blot off the centre of a clear square, with a soft edge.
    constexpr int kSide = 90;
    std::vector<uint32_t> pixels(kSide * kSide, 0u);
    for (int y = 20; y < 51; ++y)
        for (int x = 37; x < 80; ++x)
            pixels[y * kSide + x] = (x == 37 || y == 50 ? 0x60u : 0xffu) << 24 |
                                    static_cast<uint32_t>(x * 3) << 8 | 0xc00000u;
    // The stride is counted in pixels, hence the pitch divided by 4, and the drawable area is the
    // whole target.
    const PixelTarget t{
        static_cast<uint32_t*>(target->pixels), target->pitch / 4, kW, kH, 0, 0, kW, kH, false};
    for (const bool smooth : {true, false})
        for (const float degrees : {0.0f, 33.0f, 90.0f, 211.0f}) {
            auto draw = [&](TurnedCopy::Source::Box ink) {
                SDL_FillRect(target, nullptr, 0x203040u);
                TurnedCopy turned(renderer);
                TurnedCopy::Source source{pixels.data(), kSide, kSide};
                source.ink = ink;
                EXPECT_TRUE(turned.Draw(source, {60, 30, 120, 110, degrees, false, true},
                                        0xffffffffu, SDL_BLENDMODE_BLEND, smooth, &t));
                return std::vector<uint32_t>(static_cast<uint32_t*>(target->pixels),
                                             static_cast<uint32_t*>(target->pixels) + kW * kH);
            };
            // The default box sets no limit on sampling. The other has exclusive ends: 80 and 51
            // are one past the last inked column 79 and row 50.
            const auto whole = draw({}), boxed = draw({37, 20, 80, 51});
            // The two must match bit for bit. The check after it catches a blank result: whole[0]
            // is background, about 147 pixels from the picture's centre at (120, 85), while the
            // picture reaches at most about 81.
            EXPECT_EQ(boxed, whole) << degrees << " degrees, smooth " << smooth;
            EXPECT_NE(std::count(whole.begin(), whole.end(), whole[0]), kW * kH);
        }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// The position is the top-left corner of the rectangle before it is turned, and it may lie outside
// the target.
struct DirectCase {
    const char* name;
    float x, y, degrees;
    SDL_Rect clip;  // w = 0: none
    SDL_BlendMode mode;
    uint32_t tint;
    Uint32 format;
};

class DirectTurnedCopy : public ::testing::TestWithParam<DirectCase> {};

// Blended straight into the target's pixels, a turned copy looks as it does through the scratch
// texture and SDL's blitter: off the target's edges, within a clip, tinted, added.
TEST_P(DirectTurnedCopy, LooksAsThroughSdl) {
    const DirectCase& c = GetParam();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, c.format);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    constexpr int kSide = 80;
    std::vector<uint32_t> pixels(kSide * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int dx = x - 40, dy = y - 30;
            // Alpha is opaque in a disc around (40, 30), rises from 0 to 237 with x elsewhere
            // above row 60, and is zero below, so blending is compared over many alpha values.
            const uint32_t a = dx * dx + dy * dy < 500 ? 255u : (y < 60 ? (x * 3u) & 0xffu : 0u);
            pixels[y * kSide + x] = a << 24 | static_cast<uint32_t>(x * 3) << 16 |
                                    static_cast<uint32_t>(255 - y * 3) << 8 | 0x60u;
        }
    const TurnedCopy::Placement at{c.x, c.y, 100.0f, 90.0f, c.degrees, true, false};
    auto draw = [&](bool direct) {
        SDL_SetRenderDrawColor(renderer, 90, 40, 160, 255);
        // The renderer is shared by both calls, so a clip set by the first must be lifted before
        // the second begins.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
        if (c.clip.w > 0)
            SDL_RenderSetClipRect(renderer, &c.clip);
        TurnedCopy turned(renderer);
        PixelTarget t{
            static_cast<uint32_t*>(target->pixels), target->pitch / 4, kW, kH, 0, 0, kW, kH,
            c.format == SDL_PIXELFORMAT_ARGB8888};
        // The direct route takes its bounds from the PixelTarget, so the clip is repeated there as
        // half-open ranges: {120, 50, 61, 37} becomes columns 120 to 181 and rows 50 to 87, ends
        // excluded.
        if (c.clip.w > 0) {
            t.x0 = c.clip.x;
            t.y0 = c.clip.y;
            t.x1 = c.clip.x + c.clip.w;
            t.y1 = c.clip.y + c.clip.h;
        }
        EXPECT_TRUE(turned.Draw({pixels.data(), kSide, kSide}, at, c.tint, c.mode,
                                /*smooth=*/true, direct ? &t : nullptr));
        SDL_RenderFlush(renderer);
        std::vector<uint32_t> out(kW * kH);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kW * 4);
        return out;
    };
    const auto want = draw(false), got = draw(true);
    int changed = 0, off = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        changed += (want[i] & 0xffffffu) != 0x5a28a0u;
        int worst = 0;
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(static_cast<int>((want[i] >> shift) & 0xff) -
                                             static_cast<int>((got[i] >> shift) & 0xff)));
        // This is stricter than the comparison with SDL's rotation: both routes go through
        // TurnedCopy, so edge pixels have to agree too.
        off += worst > 3;
    }
    EXPECT_GT(changed, 500) << "the picture was drawn";
    EXPECT_EQ(off, 0) << "pixels that differ by more than rounding";
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// The turned rectangles are centred at (10, 10) in OffTopLeft and (310, 175) in OffBottomRight, so
// a large part of each must be cut off at the target's edges. Tints are packed as alpha, red,
// green, blue: 0x80ff8040 halves alpha and green, keeps red and quarters blue.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectTurnedCopy,
    ::testing::Values(
        DirectCase{
            "Inside", 100, 40, 30, {}, SDL_BLENDMODE_BLEND, 0xffffffffu, SDL_PIXELFORMAT_RGB888},
        DirectCase{"OffTopLeft",
                   -40,
                   -35,
                   200,
                   {},
                   SDL_BLENDMODE_BLEND,
                   0xffffffffu,
                   SDL_PIXELFORMAT_ARGB8888},
        DirectCase{"OffBottomRight",
                   260,
                   130,
                   -75,
                   {},
                   SDL_BLENDMODE_BLEND,
                   0xffffffffu,
                   SDL_PIXELFORMAT_RGB888},
        DirectCase{"Clipped",
                   100,
                   40,
                   45,
                   {120, 50, 61, 37},
                   SDL_BLENDMODE_BLEND,
                   0xffffffffu,
                   SDL_PIXELFORMAT_RGB888},
        DirectCase{"TintedAndFaded",
                   100,
                   40,
                   10,
                   {},
                   SDL_BLENDMODE_BLEND,
                   0x80ff8040u,
                   SDL_PIXELFORMAT_ARGB8888},
        DirectCase{
            "Added", 90, 60, 120, {}, SDL_BLENDMODE_ADD, 0xc0ffffffu, SDL_PIXELFORMAT_RGB888},
        DirectCase{"AddedAndClipped",
                   250,
                   -20,
                   60,
                   {200, 0, 120, 40},
                   SDL_BLENDMODE_ADD,
                   0xffffffffu,
                   SDL_PIXELFORMAT_ARGB8888}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
