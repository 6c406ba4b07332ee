#include "engine/render/sdl/PixelBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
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

// One colour over a row is the same as a row of that colour blended over it, on both paths.
TEST(RowColour, BlendsAsARowOfThatColourDoes) {
    for (uint32_t colour : {0x00ff0000u, 0x01ffffffu, 0x80204060u, 0xfe0080ffu, 0xff123456u})
        for (int count : {1, 4, 7, 33}) {
            const auto dst = Targets(count, colour & 0xffu, true);
            const std::vector<uint32_t> row(static_cast<size_t>(count), colour);
            auto want = dst, got = dst, slow = dst;
            pixel_blend::Over(want.data(), row.data(), count);
            pixel_blend::OverColour(got.data(), colour, count);
            pixel_blend::portable::OverColour(slow.data(), colour, count);
            EXPECT_EQ(got, want) << std::hex << colour << " over " << std::dec << count;
            EXPECT_EQ(slow, want) << std::hex << colour << " over " << std::dec << count;
        }
}

// Tinting multiplies each channel and rounds down, as SDL modulates: every value by every
// factor, in groups of four and one by one.
TEST(RowTint, MultipliesEveryChannelAsSdlModulates) {
    std::vector<uint32_t> in(256 * 4 + 3), out(in.size());
    for (uint32_t factor = 0; factor < 256; ++factor) {
        const uint32_t argb = factor << 24 | (255 - factor) << 16 | factor << 8 | (factor ^ 0x5a);
        for (size_t i = 0; i < in.size(); ++i) {
            const uint32_t v = static_cast<uint32_t>(i) & 0xffu;
            in[i] = v << 24 | (255 - v) << 16 | v << 8 | (v * 7u & 0xffu);
        }
        PixelTint(argb).Apply(out.data(), in.data(), static_cast<int>(in.size()));
        for (size_t i = 0; i < in.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8) {
                const uint32_t v = (in[i] >> shift) & 0xffu, m = (argb >> shift) & 0xffu;
                ASSERT_EQ((out[i] >> shift) & 0xffu, v * m / 255u)
                    << std::hex << in[i] << " by " << argb << " at " << std::dec << i;
            }
    }
}

TEST(RowCopy, MakesEveryPixelOpaqueAndKeepsItsColour) {
    const auto src = Sources(23, 5);
    std::vector<uint32_t> dst(src.size() + 1, 0x12345678u);
    pixel_blend::CopyOpaque(dst.data(), src.data(), static_cast<int>(src.size()));
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_EQ(dst[i], src[i] | 0xff000000u);
    EXPECT_EQ(dst.back(), 0x12345678u) << "nothing written past the row";
}

// A small RGB888 surface that SDL's software renderer draws the reference into and the blend
// paths write straight into; `clip.w` = 0 means no clip.
class SdlCanvas {
  public:
    SdlCanvas(int w, int h, SDL_Color background, SDL_Rect clip)
        : w_(w),
          h_(h),
          background_(background),
          clip_(clip),
          surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
    ~SdlCanvas() {
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        if (surface_)
            SDL_FreeSurface(surface_);
    }
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Fills with the background, then clips and blends as the draws to compare expect.
    void Clear() {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
        SDL_RenderClear(renderer_);
        if (clip_.w > 0)
            SDL_RenderSetClipRect(renderer_, &clip_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderFlush(renderer_);
    }
    std::vector<uint32_t> Read() {
        SDL_RenderFlush(renderer_);
        std::vector<uint32_t> px(static_cast<size_t>(w_ * h_));
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w_ * 4);
        return px;
    }
    // The surface's pixels as the blend paths take them, limited to the clip.
    PixelTarget Target() const {
        PixelTarget t{static_cast<uint32_t*>(surface_->pixels),
                      surface_->pitch / 4,
                      w_,
                      h_,
                      0,
                      0,
                      w_,
                      h_,
                      false};
        if (clip_.w > 0) {
            t.x0 = clip_.x;
            t.y0 = clip_.y;
            t.x1 = clip_.x + clip_.w;
            t.y1 = clip_.y + clip_.h;
        }
        return t;
    }

  private:
    int w_, h_;
    SDL_Color background_;
    SDL_Rect clip_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

struct SoftCase {
    const char* name;
    float x0, y0, x1, y1, feather;
    SDL_Rect clip;  // w = 0: none
    Uint32 colour;
};

class SoftRect : public ::testing::TestWithParam<SoftCase> {};

// A soft panel filled here looks as SDL shades it from its grid of coloured quads (sharp ones as
// SDL fills a blended rectangle): off the edges, clipped, at fractional positions across. (Where a
// quad's edge falls on half a pixel SDL may leave a row between two quads unshaded; filled here,
// there is no such seam.)
TEST_P(SoftRect, LooksAsSdlShadesIt) {
    const SoftCase& c = GetParam();
    SdlCanvas canvas(160, 90, {30, 200, 90, 255}, c.clip);
    SDL_Renderer* renderer = canvas.renderer();
    ASSERT_NE(renderer, nullptr);
    canvas.Clear();
    const SDL_Color solid{static_cast<Uint8>(c.colour >> 16), static_cast<Uint8>(c.colour >> 8),
                          static_cast<Uint8>(c.colour), static_cast<Uint8>(c.colour >> 24)};
    if (c.feather > 0.0f) {
        const SDL_Color none{solid.r, solid.g, solid.b, 0};
        const float xs[4] = {c.x0 - c.feather, c.x0, c.x1, c.x1 + c.feather};
        const float ys[4] = {c.y0 - c.feather, c.y0, c.y1, c.y1 + c.feather};
        SDL_Vertex v[16];
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                const bool inner = (i == 1 || i == 2) && (j == 1 || j == 2);
                v[j * 4 + i] = SDL_Vertex{{xs[i], ys[j]}, inner ? solid : none, {0.0f, 0.0f}};
            }
        std::vector<int> indices;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                const int a = j * 4 + i, b = a + 1, d = a + 5, e = a + 4;
                indices.insert(indices.end(), {a, b, d, a, d, e});
            }
        SDL_RenderGeometry(renderer, nullptr, v, 16, indices.data(),
                           static_cast<int>(indices.size()));
    } else {
        SDL_SetRenderDrawColor(renderer, solid.r, solid.g, solid.b, solid.a);
        const SDL_Rect r{static_cast<int>(c.x0), static_cast<int>(c.y0),
                         static_cast<int>(c.x1 - c.x0), static_cast<int>(c.y1 - c.y0)};
        SDL_RenderFillRect(renderer, &r);
    }
    const auto want = canvas.Read();
    canvas.Clear();
    FillSoftRect(canvas.Target(), c.x0, c.y0, c.x1, c.y1, c.feather, c.colour);
    const auto got = canvas.Read();
    int changed = 0, off = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        changed += want[i] != want[0];
        off += Worst(want[i], got[i], false) > 10;  // SDL snaps its ramps about half a pixel
    }
    EXPECT_GT(changed, 100) << "the panel was drawn";
    EXPECT_LE(off, changed / 100) << "pixels that differ by more than rounding";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftRect,
    ::testing::Values(
        SoftCase{"Soft", 30.0f, 20.0f, 120.0f, 60.0f, 8.0f, {}, 0xc0203040u},
        SoftCase{"FractionalAcross", 30.4f, 20.0f, 99.2f, 51.0f, 12.5f, {}, 0x99ffffffu},
        SoftCase{"OffTheEdges", -20.0f, -5.0f, 150.0f, 80.0f, 16.0f, {}, 0xe0000000u},
        SoftCase{"Clipped", 30.0f, 20.0f, 120.0f, 60.0f, 8.0f, {40, 10, 50, 30}, 0xc0ff2000u},
        SoftCase{"Sharp", 12.0f, 7.0f, 99.0f, 81.0f, 0.0f, {}, 0x80402010u},
        SoftCase{"SharpOpaque", 12.0f, 7.0f, 99.0f, 81.0f, 0.0f, {}, 0xff402010u},
        SoftCase{"SharpOffAndClipped",
                 -9.0f,
                 50.0f,
                 100.0f,
                 200.0f,
                 0.0f,
                 {5, 5, 100, 70},
                 0x40ffffffu}),
    [](const auto& info) { return std::string(info.param.name); });

struct RibbonCase {
    const char* name;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_BlendMode mode;
    SDL_Rect clip;  // w = 0: none
};

void PrintTo(const RibbonCase& c, std::ostream* out) {
    *out << c.name;
}

class Ribbon : public ::testing::TestWithParam<RibbonCase> {};

// Untextured triangles filled here look as SDL's software renderer fills them: the same pixels
// (top-left rule, shared edges drawn once, fractional corners truncated), the same shading
// within blending's rounding; both windings, additive, clipped and off the edges.
TEST_P(Ribbon, LooksAsSdlFillsIt) {
    const RibbonCase& c = GetParam();
    SdlCanvas canvas(120, 80, {40, 60, 160, 255}, c.clip);
    SDL_Renderer* renderer = canvas.renderer();
    ASSERT_NE(renderer, nullptr);
    canvas.Clear();
    SDL_SetRenderDrawBlendMode(renderer, c.mode);
    SDL_RenderGeometry(renderer, nullptr, c.vertices.data(), static_cast<int>(c.vertices.size()),
                       c.indices.data(), static_cast<int>(c.indices.size()));
    const auto want = canvas.Read();
    canvas.Clear();
    const PixelTarget t = canvas.Target();
    auto fill = [&](const PixelTarget& rows) {
        for (size_t i = 0; i + 2 < c.indices.size(); i += 3) {
            ShadedCorner corners[3];
            for (int k = 0; k < 3; ++k) {
                const SDL_Vertex& v = c.vertices[static_cast<size_t>(c.indices[i + k])];
                corners[k] = {static_cast<int>(v.position.x), static_cast<int>(v.position.y),
                              uint32_t{v.color.a} << 24 | uint32_t{v.color.r} << 16 |
                                  uint32_t{v.color.g} << 8 | v.color.b};
            }
            FillShadedTriangle(rows, corners, c.mode == SDL_BLENDMODE_ADD);
        }
    };
    fill(t);
    const auto got = canvas.Read();
    // Drawn band by band (as the painter's drawing threads share a frame out): the same pixels.
    canvas.Clear();
    for (int top = t.y0; top < t.y1; top += 7) {
        PixelTarget band = t;
        band.y0 = top;
        band.y1 = std::min(top + 7, t.y1);
        fill(band);
    }
    EXPECT_EQ(canvas.Read(), got) << "drawn in bands";
    int changed = 0, worst = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        changed += want[i] != want[0];
        worst = std::max(worst, Worst(want[i], got[i], false));
    }
    EXPECT_GT(changed, 50) << "the ribbon was drawn";
    EXPECT_LE(worst, 3) << "rounding only";
}

SDL_Vertex V(float x, float y, Uint32 argb) {
    return {{x, y},
            {static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
             static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24)},
            {0.0f, 0.0f}};
}

// A trail's strip: pairs of corners across it, two triangles between each pair and the next.
RibbonCase Strip(const char* name, float x0, float y0, float dx, float dy, float across,
                 SDL_BlendMode mode, SDL_Rect clip = {}) {
    RibbonCase c{name, {}, {}, mode, clip};
    for (int i = 0; i < 6; ++i) {
        const Uint32 alpha = static_cast<Uint32>(230 - 40 * i) << 24;
        const float x = x0 + dx * static_cast<float>(i), y = y0 + dy * static_cast<float>(i);
        c.vertices.push_back(V(x - across * dy, y + across * dx, alpha | 0xffcc40u));
        c.vertices.push_back(V(x + across * dy, y - across * dx, alpha | 0x40ffccu));
        if (i > 0) {
            const int k = i * 2;
            c.indices.insert(c.indices.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Ribbon,
    ::testing::Values(Strip("Diagonal", 10.3f, 12.7f, 17.1f, 9.4f, 0.6f, SDL_BLENDMODE_BLEND),
                      Strip("Backwards", 110.0f, 70.0f, -19.0f, -8.5f, 0.5f, SDL_BLENDMODE_BLEND),
                      Strip("Level", 5.0f, 40.0f, 22.0f, 0.0f, 0.4f, SDL_BLENDMODE_ADD),
                      Strip("OffTheEdges", -30.0f, -10.0f, 33.0f, 21.0f, 0.7f, SDL_BLENDMODE_BLEND),
                      Strip("Clipped", 10.0f, 10.0f, 18.0f, 12.0f, 0.8f, SDL_BLENDMODE_ADD,
                            {30, 20, 50, 40}),
                      RibbonCase{"OneColour",
                                 {V(20, 5, 0x90ff0000u), V(100, 30, 0x90ff0000u),
                                  V(35, 75, 0x90ff0000u), V(100, 75, 0x90ff0000u)},
                                 {0, 1, 2, 2, 1, 3},
                                 SDL_BLENDMODE_BLEND,
                                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
