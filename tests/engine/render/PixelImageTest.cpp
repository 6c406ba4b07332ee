/*
 * Checks pictures in memory by sending known pixels through the code and reading them back as
 * tight RGBA bytes, row by row from the top. Filled makes a picture from a colour function,
 * SavePalettePng writes it to a scratch folder, and LoadPng decodes that file again with
 * SDL_image. The other two tests need no file: one rasterises an SVG held in a string, the other
 * reads back what an off-screen painter drew.
 */
#include "engine/render/sdl/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "engine/render/sdl/SdlPainter.h"
#include "tests/support/ScratchDir.h"

namespace engine {
namespace {

// Reads a PNG back as RGBA, and whether it was stored with a palette.
PixelImage LoadPng(const std::string& file, bool* paletted) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    EXPECT_NE(raw, nullptr) << IMG_GetError();
    PixelImage out;
    // EXPECT_NE only records the failure and goes on, so a file that did not load has to leave
    // here, before raw is read; the caller's flag then stays as it was.
    if (!raw)
        return out;
    *paletted = raw->format->palette != nullptr;
    // The palette has to be looked for before this conversion, as the converted surface is plain
    // 32-bit. On a little-endian machine ABGR8888 lies in memory as R, G, B, A, the order the
    // tests index.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // A surface's pitch may be wider than its pixels, so rows are copied one by one into a buffer
    // without gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(raw);
    return out;
}

// colourAt(x, y) may return whatever can be indexed from 0 to 2; alpha is set to 255 throughout.
// In a picture 97 wide, pixel (2, 1) starts at byte (97 + 2) * 4 = 396.
PixelImage Filled(int w, int h, auto colourAt) {
    PixelImage image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto c = colourAt(x, y);
            for (int i = 0; i < 3; ++i)
                image.rgba[(static_cast<size_t>(y) * w + x) * 4 + i] = c[i];
            image.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = 255;
        }
    return image;
}

TEST(PixelImage, SvgRasterisesAtTheAskedSizeWithItsShapeOpaque) {
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"
        viewBox="0 0 100 100"><rect x="0" y="0" width="50" height="100" fill="#ff0000"/></svg>)";
    // Scaled to 40 x 40 the rectangle covers 20 of the 40 columns, so 800 of 1600 pixels; the
    // tolerance of 40 is one column of edge pixels.
    const auto image = PixelImage::FromSvg(svg, 40, 40);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 40);
    EXPECT_EQ(image->height, 40);
    // The left half is covered, the right half clear.
    EXPECT_NEAR(static_cast<double>(image->CountOpaque()), 800.0, 40.0);
    EXPECT_EQ(image->rgba[0], 255);  // red at the top-left
    EXPECT_EQ(image->rgba[(39 * 40 + 39) * 4 + 3], 0);

    std::string error;
    EXPECT_FALSE(PixelImage::FromSvg("not a picture", 16, 16, &error));
    EXPECT_FALSE(error.empty());
}

TEST(PixelImage, FewColoursSurviveThePaletteExactly) {
    const uint8_t colours[4][3] = {{29, 32, 41}, {255, 204, 77}, {230, 60, 90}, {250, 250, 255}};
    const PixelImage image =
        Filled(97, 61, [&](int x, int y) { return colours[(x / 10 + y / 7) % 4]; });
    const std::string file = sztest::ScratchDir("pixel-image") + "flat.png";
    ASSERT_TRUE(image.SavePalettePng(file));
    bool paletted = false;
    const PixelImage back = LoadPng(file, &paletted);
    EXPECT_TRUE(paletted);
    ASSERT_EQ(back.width, 97);
    ASSERT_EQ(back.height, 61);
    // The whole buffers are compared, so alpha has to come back as 255 as well.
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST(PixelImage, ASmoothGradientKeepsItsShadesThroughThePalette) {
    // The top half is a spread of thousands of colours that claims most of the palette; the
    // bottom half a slow grey ramp left with few entries. Each 8 x 8 block of the ramp must
    // still average close to its shade (the dithering spreads the error instead of banding).
    constexpr int kW = 512, kH = 128;
    const PixelImage image = Filled(kW, kH, [](int x, int y) {
        if (y < kH / 2)
            return std::array<uint8_t, 3>{static_cast<uint8_t>(x / 2), static_cast<uint8_t>(y * 4),
                                          static_cast<uint8_t>((x * 7 + y * 13) % 256)};
        // Each grey is two columns wide, so a block of 8 holds four shades: from x = 8 they are 4
        // to 7, with a mean of 5.5.
        const auto grey = static_cast<uint8_t>(x / 2);
        return std::array<uint8_t, 3>{grey, grey, grey};
    });
    const std::string file = sztest::ScratchDir("pixel-image") + "gradient.png";
    ASSERT_TRUE(image.SavePalettePng(file));
    bool paletted = false;
    const PixelImage back = LoadPng(file, &paletted);
    EXPECT_TRUE(paletted);
    ASSERT_EQ(back.rgba.size(), image.rgba.size());
    double worst = 0.0;
    // Starts one block below the colourful half and stops one block short of the other edges, so
    // only the ramp's inside is measured.
    for (int by = kH / 2 + 8; by < kH - 8; by += 8)
        for (int bx = 8; bx < kW - 8; bx += 8)
            for (int c = 0; c < 3; ++c) {
                double want = 0.0, got = 0.0;
                for (int y = by; y < by + 8; ++y)
                    for (int x = bx; x < bx + 8; ++x) {
                        want += image.rgba[(static_cast<size_t>(y) * kW + x) * 4 + c];
                        got += back.rgba[(static_cast<size_t>(y) * kW + x) * 4 + c];
                    }
                // Errors of opposite sign cancel in the sums, which is what lets dithering pass. A
                // block whose sums differ by 96 is off by 96 / 64 = 1.5, just too much.
                worst = std::max(worst, std::abs(got - want) / 64.0);
            }
    EXPECT_LT(worst, 1.5);
}

TEST(PixelImage, ReadsBackWhatAnOffScreenPainterDrew) {
    auto painter = SdlPainter::CreateOffscreen(32, 16);
    ASSERT_NE(painter, nullptr);
    painter->BeginFrame(Color{0.0f, 0.0f, 1.0f, 1.0f});
    painter->FillRect(Rect{16.0f, 0.0f, 16.0f, 16.0f}, Color{1.0f, 0.0f, 0.0f, 1.0f});
    // Read while the frame is still open: the clear and the fill must show without an EndFrame.
    const auto image = PixelImage::ReadBack(*painter);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 32);
    ASSERT_EQ(image->height, 16);
    EXPECT_EQ(image->rgba[2], 255);                  // blue on the left
    EXPECT_EQ(image->rgba[(5 * 32 + 20) * 4], 255);  // red on the right
    EXPECT_EQ(image->rgba[(5 * 32 + 20) * 4 + 2], 0);
}

}  // namespace
}  // namespace engine
