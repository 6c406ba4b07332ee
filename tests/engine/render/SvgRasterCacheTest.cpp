#include "engine/render/sdl/SvgRasterCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/PictureLibrary.h"
#include "engine/storage/AssetLocator.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/ScratchDir.h"

namespace engine {
namespace {

class SvgRasterCacheTest : public ::testing::Test {
  protected:
    SvgRasterCacheTest() {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        cache_ = std::make_unique<SvgRasterCache>(renderer_);
        test::RegisterSolidPicture("Test/Wide", "#ff8800", 200, 100);
    }
    ~SvgRasterCacheTest() override {
        cache_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SvgRasterCache> cache_;
};

TEST_F(SvgRasterCacheTest, SameSizeReusedLargerRasterisedAgain) {
    ASSERT_NE(renderer_, nullptr);
    const auto* e = cache_->Get("Test/Wide", {100.0f, 100.0f});
    ASSERT_NE(e, nullptr);
    // One scale for both axes: large enough for the wanted box, proportions kept.
    EXPECT_EQ(e->width, 200);
    EXPECT_EQ(e->height, 100);
    EXPECT_EQ(cache_->rasterCount(), 1u);

    cache_->NextFrame();
    cache_->Get("Test/Wide", {200.0f, 100.0f});
    cache_->Get("Test/Wide", {240.0f, 120.0f});  // a little larger: still crisp enough
    EXPECT_EQ(cache_->rasterCount(), 1u);

    e = cache_->Get("Test/Wide", {800.0f, 400.0f});  // 4K-sized: rasterised again
    EXPECT_EQ(cache_->rasterCount(), 2u);
    EXPECT_EQ(e->width, 800);
    // Another copy drawn small in the same frame uses the large raster.
    cache_->Get("Test/Wide", {100.0f, 50.0f});
    EXPECT_EQ(cache_->rasterCount(), 2u);

    // Once nothing needs it large any more, a much smaller need shrinks it.
    cache_->NextFrame();
    cache_->NextFrame();
    e = cache_->Get("Test/Wide", {100.0f, 50.0f});
    EXPECT_EQ(cache_->rasterCount(), 3u);
    EXPECT_EQ(e->width, 100);
}

TEST_F(SvgRasterCacheTest, GlowIsItsOwnPaddedRasterAndMissingPicturesGiveNothing) {
    const auto* glow = cache_->Get("Test/Wide", {100.0f, 50.0f}, PictureVariant::kGlow);
    ASSERT_NE(glow, nullptr);
    // The silhouette with a quarter of its size as margin on every side, for the blur.
    EXPECT_NEAR(glow->width, 150, 1);
    EXPECT_NEAR(glow->height, 75, 1);
    EXPECT_EQ(cache_->size(), 1u);
    cache_->Get("Test/Wide", {100.0f, 50.0f});
    EXPECT_EQ(cache_->size(), 2u);
    EXPECT_EQ(cache_->Get("Test/NoSuchPicture", {10.0f, 10.0f}), nullptr);
    EXPECT_EQ(cache_->Get("Test/Wide", {0.0f, 10.0f}), nullptr);
    EXPECT_EQ(cache_->rasterCount(), 2u);
}

TEST_F(SvgRasterCacheTest, LargePicturesArriveQuicklyThenSharpFromTheWorker) {
    SvgRasterCache async(renderer_, /*async=*/true);
    // First sight of a large picture: a small stand-in at once, the full raster later.
    const auto* e = async.Get("Test/Wide", {1600.0f, 800.0f});
    ASSERT_NE(e, nullptr);
    EXPECT_LE(e->width * e->height, SvgRasterCache::kQuickArea);
    EXPECT_EQ(e->width, 2 * e->height) << "the stand-in keeps the proportions";
    async.WaitForPending();
    e = async.Get("Test/Wide", {1600.0f, 800.0f});
    EXPECT_EQ(e->width, 1600);
    EXPECT_EQ(async.pendingCount(), 0u);
    // Growing further: the current raster stands in while the worker makes the new one.
    async.NextFrame();
    e = async.Get("Test/Wide", {3200.0f, 1600.0f});
    EXPECT_EQ(e->width, 1600);
    async.WaitForPending();
    EXPECT_EQ(async.Get("Test/Wide", {3200.0f, 1600.0f})->width, 3200);
    // Small pictures never wait.
    EXPECT_EQ(
        async.Get("Test/Wide", {100.0f, 50.0f}, PictureVariant::kNormal, SvgRasterCache::kMirrorX)
            ->width,
        100);
}

// Effects grow as they play: a small picture wanted at a new size is rasterised by the workers
// while its old raster stands in, and then is the raster a synchronous cache makes at that size.
TEST_F(SvgRasterCacheTest, ASmallPictureAtANewSizeStandsInUntilTheWorkerHasIt) {
    PictureLibrary::Register("Test/Ring",
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
                             "<circle cx=\"20\" cy=\"20\" r=\"15\" fill=\"none\" "
                             "stroke=\"#33cc66\" stroke-width=\"4\"/></svg>");
    SvgRasterCache async(renderer_, /*async=*/true);
    const auto* e = async.GetWithPixels("Test/Ring", {40.0f, 40.0f});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->width, 40) << "nothing to stand in: made at once";
    for (float side : {64.0f, 100.0f, 40.0f}) {
        async.NextFrame();
        async.NextFrame();
        const int before = async.GetWithPixels("Test/Ring", {side, side})->width;
        EXPECT_NE(before, static_cast<int>(side)) << side << ": the old raster stands in";
        async.WaitForPending();
        e = async.GetWithPixels("Test/Ring", {side, side});
        ASSERT_EQ(e->width, static_cast<int>(side));
        const auto* same = cache_->GetWithPixels("Test/Ring", {side, side});
        cache_->NextFrame();
        cache_->NextFrame();
        ASSERT_EQ(same->width, e->width);
        EXPECT_TRUE(same->pixels == e->pixels) << side;
        EXPECT_EQ(same->inkRight, e->inkRight) << side;
    }
}

// The first frame of an animation drawn queues its other frames. Asked for before the workers
// have started one, while they make it, or after, each frame is made once and is the raster a
// synchronous cache makes.
TEST_F(SvgRasterCacheTest, AnAnimationsOtherFramesAreMadeAheadAndLookTheSame) {
    const char* colours[] = {"#ff0000", "#00ff00", "#0000ff", "#ffff00"};
    for (int k = 0; k < 4; ++k)
        test::RegisterSolidPicture("Test/Boom/" + std::to_string(k), colours[k], 60, 40);
    SvgRasterCache async(renderer_, /*async=*/true);
    ASSERT_NE(async.GetWithPixels("Test/Boom/0", {60.0f, 40.0f}), nullptr);
    EXPECT_GE(async.pendingCount(), 1u) << "the other frames are queued";
    for (int k : {1, 2, 3}) {
        const std::string frame = "Test/Boom/" + std::to_string(k);
        const auto* got = async.GetWithPixels(frame, {60.0f, 40.0f});
        const auto* want = cache_->GetWithPixels(frame, {60.0f, 40.0f});
        ASSERT_NE(got, nullptr) << frame;
        ASSERT_NE(want, nullptr) << frame;
        EXPECT_EQ(got->width, want->width) << frame;
        EXPECT_TRUE(got->pixels == want->pixels) << frame;
        if (k == 2)
            async.WaitForPending();  // the last one is surely made ahead
    }
    async.WaitForPending();
    EXPECT_EQ(async.rasterCount(), 4u) << "no frame made twice";
    EXPECT_EQ(async.size(), 4u);
}

// A picture's first raster queues the rest of its folder when that is a small set (a fighter's
// poses), in the same variant and scale; a folder of assorted pictures is left alone.
TEST_F(SvgRasterCacheTest, ASmallFoldersOtherPicturesAreMadeAheadInTheSameVariant) {
    std::string root = sztest::ScratchDir("sz-art");
    root.pop_back();  // a root names a folder without its final slash
    auto write = [&](const std::string& folder, int count) {
        std::filesystem::create_directories(root + "/art/" + folder);
        for (int k = 0; k < count; ++k)
            std::ofstream(root + "/art/" + folder + "/P" + std::to_string(k) + ".svg")
                << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
                << "<rect width=\"" << 10 + 10 * k << "\" height=\"30\" fill=\"#8040c0\"/></svg>";
    };
    write("SetTest/Poses", 4);
    write("SetTest/Assorted", static_cast<int>(SvgRasterCache::kMaxNeighbours) + 1);
    AssetLocator::AddRoot(root);
    struct Case {
        const char* folder;
        size_t made;
    } cases[] = {{"SetTest/Poses", 4}, {"SetTest/Assorted", 1}};
    for (const Case& c : cases) {
        SvgRasterCache async(renderer_, /*async=*/true);
        const std::string first = std::string(c.folder) + "/P0";
        ASSERT_NE(
            async.Get(first, {80.0f, 60.0f}, PictureVariant::kNormal, SvgRasterCache::kMirrorX),
            nullptr);
        async.WaitForPending();
        EXPECT_EQ(async.size(), c.made) << c.folder;
        const std::string other = std::string(c.folder) + "/P3";
        const auto* got =
            async.Get(other, {80.0f, 60.0f}, PictureVariant::kNormal, SvgRasterCache::kMirrorX);
        ASSERT_NE(got, nullptr) << c.folder;
        EXPECT_EQ(got->width, 80) << c.folder;
        EXPECT_EQ(async.rasterCount(), c.made + (c.made == 1 ? 1 : 0)) << c.folder;
    }
    AssetLocator::RemoveRoot(root);
}

// Stage layers: wider than the screen, each above half the in-flight bound, so the workers make
// them one at a time. Asked for together, every one still arrives at full size, settled either by
// waiting or frame by frame, each exactly the raster a synchronous cache makes. On the software
// renderer each is kept as runs only, with no full-size copy, until its texture is asked for;
// that texture holds the same pixels (filled a band of rows at a time, clear pages handed back).
class LargeRastersInTurn : public SvgRasterCacheTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LargeRastersInTurn, AllArriveWhole) {
    constexpr int kW = 2400, kH = 1200;
    static_assert(int64_t{kW} * kH * 4 * 2 > SvgRasterCache::kLargeBytesInFlight);
    const std::vector<std::string> layers = {"Test/Layer/far", "Test/Layer/mid", "Test/Layer/near"};
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::string back =
            i == 0 ? "<rect width=\"2400\" height=\"1200\" fill=\"#3060a0\"/>" : "";
        PictureLibrary::Register(
            layers[i], "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2400\" height=\"1200\">" +
                           back + "<rect x=\"" + std::to_string(300 * i + 10) +
                           "\" y=\"700\" width=\"900\" height=\"400\" fill=\"#c08040\" "
                           "opacity=\"0.8\"/><circle cx=\"1800\" cy=\"300\" r=\"150.5\" "
                           "fill=\"#40ff80\"/></svg>");
    }
    SvgRasterCache async(renderer_, /*async=*/true);
    for (const std::string& layer : layers)
        ASSERT_NE(async.Get(layer, {kW, kH}), nullptr);
    if (GetParam()) {
        async.WaitForPending();
    } else {
        // As the game settles them: taking finished ones in each frame lets the next start.
        for (int frame = 0; frame < 20000 && async.pendingCount() > 0; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            async.NextFrame();
        }
    }
    ASSERT_EQ(async.pendingCount(), 0u);
    for (const std::string& layer : layers) {
        const auto* made = async.Get(layer, {kW, kH});
        const auto* want = cache_->GetWithPixels(layer, {kW, kH});
        ASSERT_NE(made, nullptr);
        ASSERT_NE(want, nullptr);
        ASSERT_EQ(made->width, kW) << layer;
        ASSERT_EQ(made->height, kH) << layer;
        EXPECT_EQ(made->opaque, layer == layers[0]);
        EXPECT_EQ(made->texture, nullptr) << layer;
        ASSERT_EQ(made->runs.width(), kW) << layer;
        ASSERT_EQ(made->runs.height(), kH) << layer;
        EXPECT_LT(made->runs.bytes(), size_t{kW} * kH) << layer << ": a quarter of plain or less";
        auto wrongRows = [&](auto row) {
            int wrong = 0;
            for (int y = 0; y < kH; ++y) {
                const uint32_t* got = row(y);
                for (int x = 0; x < kW; ++x)
                    wrong += got[x] != want->pixels[static_cast<size_t>(y) * kW + x];
            }
            return wrong;
        };
        std::vector<uint32_t> line(kW);
        EXPECT_EQ(wrongRows([&](int y) {
                      made->runs.ReadRow(y, line.data());
                      return line.data();
                  }),
                  0)
            << layer;
        SDL_Texture* texture = async.Texture(*made);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(made->texture, texture);
        EXPECT_TRUE(made->runs.empty()) << "the runs go once there is a texture";
        void* locked = nullptr;
        int pitch = 0;
        ASSERT_EQ(SDL_LockTexture(texture, nullptr, &locked, &pitch), 0);
        EXPECT_EQ(wrongRows([&](int y) {
                      return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked) +
                                                               y * pitch);
                  }),
                  0)
            << layer;
        SDL_UnlockTexture(texture);
        EXPECT_EQ(async.Get(layer, {kW, kH}), made) << "still the same entry, now a texture";
    }
}

INSTANTIATE_TEST_SUITE_P(SettledByWaitingOrByFrames, LargeRastersInTurn, ::testing::Bool());

// A frame made ahead at the first frame's scale and then drawn at another size: the raster it
// ends up with must not depend on whether the workers had got to it. Near the size made ahead,
// that raster serves; far from it, a raster at the new size does, and the one made ahead never
// replaces it later.
struct AheadCase {
    float side;  // the frame is drawn this wide (made ahead at 60)
    bool busy;   // asked while the workers are still on large rasters, or once they are idle
    int width;   // the raster it is drawn from in the end
};

void PrintTo(const AheadCase& c, std::ostream* os) {
    *os << c.side << " wide, " << (c.busy ? "workers busy" : "workers idle");
}

class FramesMadeAhead : public SvgRasterCacheTest,
                        public ::testing::WithParamInterface<AheadCase> {};

TEST_P(FramesMadeAhead, EndUpWithTheSameRasterWhateverTheWorkersPace) {
    const AheadCase c = GetParam();
    for (int k = 0; k < 4; ++k)
        test::RegisterSolidPicture("Test/Ahead/" + std::to_string(k), "#20a0e0", 60, 40);
    SvgRasterCache async(renderer_, /*async=*/true);
    if (c.busy)  // large rasters first: the frames queued behind them wait their turn
        for (int mirror = 0; mirror < 4; ++mirror)
            async.Get("Test/Wide", {2048.0f, 1024.0f}, PictureVariant::kNormal, mirror);
    ASSERT_NE(async.GetWithPixels("Test/Ahead/0", {60.0f, 40.0f}), nullptr);
    if (!c.busy)
        async.WaitForPending();
    const Vec2 size{c.side, c.side * 40.0f / 60.0f};
    async.NextFrame();
    ASSERT_NE(async.GetWithPixels("Test/Ahead/1", size), nullptr);
    async.WaitForPending();
    async.NextFrame();
    const auto* got = async.GetWithPixels("Test/Ahead/1", size);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->width, c.width);
    const auto* want =
        cache_->GetWithPixels("Test/Ahead/1", {float(c.width), c.width * 40.0f / 60.0f});
    ASSERT_NE(want, nullptr);
    EXPECT_TRUE(got->pixels == want->pixels);
    EXPECT_EQ(async.pendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(SvgRasterCache, FramesMadeAhead,
                         ::testing::Values(AheadCase{70.0f, true, 60}, AheadCase{70.0f, false, 60},
                                           AheadCase{120.0f, true, 120},
                                           AheadCase{120.0f, false, 120}));

TEST_F(SvgRasterCacheTest, TintedRasterIsTheRasterTimesTheTintKeptCompactly) {
    // Clear space, a flat colour and a soft edge: what vector art rasterises to. Large enough for
    // the texture's clear pages to be given back, and every one of them must still read clear.
    PictureLibrary::Register(
        "Test/Overlay",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1200\" height=\"800\">"
        "<rect x=\"20\" y=\"30\" width=\"200\" height=\"100\" fill=\"#80c040\" "
        "opacity=\"0.7\"/><circle cx=\"250\" cy=\"150\" r=\"40.5\" fill=\"#2040ff\"/></svg>");
    const auto* plain = cache_->GetWithPixels("Test/Overlay", {1200.0f, 800.0f});
    ASSERT_NE(plain, nullptr);
    const std::vector<uint32_t> raster = plain->pixels;
    ASSERT_EQ(raster.size(), 1200u * 800u);

    // Coloured in uneven row ranges on threads of their own, as the painter shares them out.
    SvgRasterCache split(renderer_);
    split.SplitRowsWith([](int count, int64_t, const auto& rows) {
        std::vector<std::thread> threads;
        for (int first = 0, n = 1; first < count; first += n, n = n * 3 + 1)
            threads.emplace_back(rows, first, std::min(count, first + n));
        for (std::thread& t : threads)
            t.join();
    });
    // On the software renderer it is drawn from its runs in its tint: no texture until one is
    // asked for, which then shows the tint it was asked for in (first a tint, then white: the
    // texture as filled from the runs), and is coloured again for each new tint.
    for (SvgRasterCache* cache : {cache_.get(), &split})
        for (const Color tint : {Color{0.5f, 0.8f, 1.0f, 0.3f}, Color::White(),
                                 Color{1.0f, 0.5f, 0.25f, 0.6f}, Color{0.2f, 1.0f, 1.0f, 1.0f}}) {
            const auto* e = cache->GetTinted("Test/Overlay", {1200.0f, 800.0f}, tint);
            ASSERT_NE(e, nullptr);
            ASSERT_EQ(e->tint, SvgRasterCache::TintKey(tint));
            EXPECT_TRUE(e->pixels.empty()) << "no plain copy beside the runs";
            EXPECT_LT(e->runs.bytes(), raster.size() * 4 / 4);
            if (tint == Color{0.5f, 0.8f, 1.0f, 0.3f}) {
                EXPECT_EQ(e->texture, nullptr) << "drawn from the runs";
            }
            SDL_Texture* texture = cache->Texture(*e);
            ASSERT_NE(texture, nullptr);
            EXPECT_FALSE(e->runs.empty()) << "kept to colour it again";
            EXPECT_EQ(e->tint, SvgRasterCache::TintKey(tint));
            void* locked = nullptr;
            int pitch = 0;
            ASSERT_EQ(SDL_LockTexture(texture, nullptr, &locked, &pitch), 0);
            int wrong = 0;
            for (int y = 0; y < 800; ++y)
                for (int x = 0; x < 1200; ++x) {
                    const uint32_t p = raster[static_cast<size_t>(y * 1200 + x)];
                    const uint32_t got = reinterpret_cast<const uint32_t*>(
                        static_cast<const uint8_t*>(locked) + y * pitch)[x];
                    uint32_t want = 0;
                    for (int c = 0; c < 4; ++c) {
                        const uint32_t m = (e->tint >> (8 * c)) & 0xffu;
                        want |= (((p >> (8 * c)) & 0xffu) * m / 255u) << (8 * c);
                    }
                    wrong += got != want;
                }
            SDL_UnlockTexture(texture);
            EXPECT_EQ(wrong, 0);
        }
}

// On the software renderer a picture kept with its pixels (for turning) has no texture beside
// them until one is asked for; that one shows the same pixels and has the scale mode the entry
// said it would, whatever SDL's scale quality hint.
TEST_F(SvgRasterCacheTest, PicturesKeptWithTheirPixelsHaveATextureOnlyWhenAsked) {
    PictureLibrary::Register("Test/Soft",
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90\" height=\"60\">"
                             "<circle cx=\"40\" cy=\"30\" r=\"25.5\" fill=\"#2080ff\" "
                             "fill-opacity=\"0.7\"/></svg>");
    const std::string quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY)
                                    ? SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY)
                                    : "";
    for (const char* hint : {"nearest", "linear", "1", "0"}) {
        SCOPED_TRACE(hint);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, hint);
        cache_->Clear();
        const auto* e = cache_->GetWithPixels("Test/Soft", {90.0f, 60.0f});
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->texture, nullptr);
        ASSERT_EQ(e->pixels.size(), 90u * 60u);
        const uint64_t made = cache_->rasterCount();
        SDL_Texture* texture = cache_->Texture(*e);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(cache_->GetWithPixels("Test/Soft", {90.0f, 60.0f}), e);
        EXPECT_EQ(cache_->rasterCount(), made) << "the same raster, not made again";
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        ASSERT_EQ(SDL_GetTextureScaleMode(texture, &mode), 0);
        EXPECT_EQ(e->smooth, mode != SDL_ScaleModeNearest);
        EXPECT_EQ(e->smooth, hint[0] == 'l' || hint[0] == '1');
        void* locked = nullptr;
        int pitch = 0;
        ASSERT_EQ(SDL_LockTexture(texture, nullptr, &locked, &pitch), 0);
        int wrong = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 90; ++x)
                wrong += reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked) +
                                                           y * pitch)[x] !=
                         e->pixels[static_cast<size_t>(y * 90 + x)];
        SDL_UnlockTexture(texture);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(e->pixels.size(), 90u * 60u) << "the pixels stay for turning";
    }
    if (quality.empty())
        SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    else
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, quality.c_str());
}

TEST_F(SvgRasterCacheTest, AFreedTintedRasterIsMadeAgainInItsTintWhenAskedAgain) {
    test::RegisterSolidPicture("Test/Flat", "#ffffff", 200, 100);
    const Color tint{1.0f, 0.0f, 0.5f, 1.0f};
    const auto* e = cache_->GetTinted("Test/Flat", {200.0f, 100.0f}, tint);
    ASSERT_NE(e, nullptr);
    for (int i = 0; i < 5; ++i)
        cache_->NextFrame();
    cache_->Trim(3);
    EXPECT_EQ(cache_->size(), 0u) << "unused for longer than the bound: freed";
    e = cache_->GetTinted("Test/Flat", {200.0f, 100.0f}, tint);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(cache_->rasterCount(), 2u);
    EXPECT_EQ(e->tint, SvgRasterCache::TintKey(tint));
    void* locked = nullptr;
    int pitch = 0;
    ASSERT_EQ(SDL_LockTexture(e->texture, nullptr, &locked, &pitch), 0);
    const uint32_t middle =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked) + 50 * pitch)[100];
    SDL_UnlockTexture(e->texture);
    EXPECT_EQ(middle, 0xffff0080u);
}

TEST(PictureLibrary, NaturalSizeFromAttributesOrViewBox) {
    PictureLibrary::Register("Test/Attrs",
                             "<svg xmlns='http://www.w3.org/2000/svg' width='300px' height='150' "
                             "viewBox='0 0 30 15'/>");
    PictureLibrary::Register("Test/ViewBoxOnly",
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0,0,640,360\"/>");
    PictureLibrary::Register("Test/WidthOnly",
                             "<svg xmlns=\"http://www.w3.org/2000/svg\"\nwidth=\"64\" "
                             "viewBox=\"0 0 32 16\"/>");
    PictureLibrary::Register("Test/NotSvg", "hello");
    EXPECT_EQ(PictureLibrary::NaturalSize("Test/Attrs"), Vec2(300.0f, 150.0f));
    EXPECT_EQ(PictureLibrary::NaturalSize("Test/ViewBoxOnly"), Vec2(640.0f, 360.0f));
    EXPECT_EQ(PictureLibrary::NaturalSize("Test/WidthOnly"), Vec2(64.0f, 32.0f));
    EXPECT_FALSE(PictureLibrary::NaturalSize("Test/NotSvg"));
    EXPECT_FALSE(PictureLibrary::Exists("Test/Missing/Path"));
    EXPECT_FALSE(PictureLibrary::Exists("../etc/passwd"));
    EXPECT_TRUE(PictureLibrary::Exists(PictureLibrary::kDot));
}

}  // namespace
}  // namespace engine
