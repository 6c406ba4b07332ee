#include "engine/render/sdl/PixelBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

// The largest difference of the colour channels (and alpha when `alpha`) of two pixels.
int Worst(uint32_t a, uint32_t b, bool alpha) {
    int worst = 0;
    for (int shift = 0; shift < (alpha ? 32 : 24); shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xffu) -
                                         static_cast<int>((b >> shift) & 0xffu)));
    return worst;
}

// Sources with every kind of alpha (clear, opaque, a step from either, between), in runs that
// straddle the vector path's groups of four, over a varied target.
std::vector<uint32_t> Sources(int count, uint32_t seed) {
    std::mt19937 random(seed);
    const uint32_t alphas[] = {0, 0, 0, 0, 1, 64, 128, 200, 254, 255, 255, 255, 255};
    std::vector<uint32_t> px(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Runs of 1 to 6 pixels of one alpha: whole groups of four of one kind, and mixed ones.
        const uint32_t a = alphas[(i / (1 + static_cast<int>(seed) % 6)) % std::size(alphas)];
        px[static_cast<size_t>(i)] = a << 24 | (random() & 0xffffffu);
    }
    return px;
}

std::vector<uint32_t> Targets(int count, uint32_t seed, bool alpha) {
    std::mt19937 random(seed * 7 + 1);
    std::vector<uint32_t> px(static_cast<size_t>(count));
    for (auto& p : px)
        p = (random() & 0xffffffu) | (alpha ? (random() & 0xff000000u) : 0xff000000u);
    return px;
}

// SDL's own blit of `src` onto `dst` (one row) in `targetFormat`.
std::vector<uint32_t> SdlBlend(const std::vector<uint32_t>& src, std::vector<uint32_t> dst,
                               SDL_BlendMode mode, Uint32 targetFormat) {
    const int n = static_cast<int>(src.size());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(src.data()), n, 1, 32,
                                                        n * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(dst.data(), n, 1, 32, n * 4, targetFormat);
    SDL_SetSurfaceBlendMode(s, mode);
    EXPECT_EQ(SDL_BlitSurface(s, nullptr, d, nullptr), 0) << SDL_GetError();
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
    return dst;
}

struct BlendCase {
    const char* name;
    SDL_BlendMode mode;
    Uint32 targetFormat;
};

class RowBlending : public ::testing::TestWithParam<BlendCase> {};

// The blended rows agree with SDL's blitter within its rounding, on targets with and without
// alpha, and the vector path gives exactly what the portable one does.
TEST_P(RowBlending, AgreesWithSdlAndBothPathsAgree) {
    const BlendCase& c = GetParam();
    const bool alpha = c.targetFormat == SDL_PIXELFORMAT_ARGB8888;
    auto blend = c.mode == SDL_BLENDMODE_ADD ? pixel_blend::Add : pixel_blend::Over;
    auto portable =
        c.mode == SDL_BLENDMODE_ADD ? pixel_blend::portable::Add : pixel_blend::portable::Over;
    for (int count : {1, 3, 4, 5, 17, 64, 131}) {
        const uint32_t seed = static_cast<uint32_t>(count);
        const auto src = Sources(count, seed);
        const auto dst = Targets(count, seed, alpha);
        const auto want = SdlBlend(src, dst, c.mode, c.targetFormat);
        auto got = dst, slow = dst;
        blend(got.data(), src.data(), count);
        portable(slow.data(), src.data(), count);
        for (int i = 0; i < count; ++i) {
            const auto k = static_cast<size_t>(i);
            SCOPED_TRACE("pixel " + std::to_string(i) + " of " + std::to_string(count));
            // SDL truncates where this rounds: up to 3 steps apart.
            EXPECT_LE(Worst(want[k], got[k], alpha), 3)
                << std::hex << src[k] << " onto " << dst[k] << ": SDL " << want[k] << ", ours "
                << got[k];
            EXPECT_EQ(got[k], slow[k]);
            if ((src[k] >> 24) == 0) {
                EXPECT_EQ(got[k], dst[k]) << "a clear pixel changes nothing";
            }
            if ((src[k] >> 24) == 255 && c.mode == SDL_BLENDMODE_BLEND) {
                EXPECT_EQ(got[k], src[k]) << "an opaque pixel replaces the target";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RowBlending,
    ::testing::Values(BlendCase{"OverOpaqueTarget", SDL_BLENDMODE_BLEND, SDL_PIXELFORMAT_RGB888},
                      BlendCase{"OverTargetWithAlpha", SDL_BLENDMODE_BLEND,
                                SDL_PIXELFORMAT_ARGB8888},
                      BlendCase{"AddOpaqueTarget", SDL_BLENDMODE_ADD, SDL_PIXELFORMAT_RGB888},
                      BlendCase{"AddTargetWithAlpha", SDL_BLENDMODE_ADD, SDL_PIXELFORMAT_ARGB8888}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowCopy, MakesEveryPixelOpaqueAndKeepsItsColour) {
    const auto src = Sources(23, 5);
    std::vector<uint32_t> dst(src.size() + 1, 0x12345678u);
    pixel_blend::CopyOpaque(dst.data(), src.data(), static_cast<int>(src.size()));
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_EQ(dst[i], src[i] | 0xff000000u);
    EXPECT_EQ(dst.back(), 0x12345678u) << "nothing written past the row";
}

}  // namespace
}  // namespace engine
