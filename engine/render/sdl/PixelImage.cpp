/*
 * Turns SVG text or a drawn frame into plain RGBA bytes, and writes such bytes as a PNG of at most
 * 256 colours. Both sources fill a PixelImage with tightly packed rows, so counting and saving
 * have no row padding to allow for. Saving works in a fixed order: pixels are counted in coarse
 * colour bins, the bins are split into boxes, each box is averaged into a palette entry, and the
 * pixels are dithered onto the nearest entries. Failure comes back as an empty optional or false,
 * with a message if the caller passed a string for it.
 */
#include "engine/render/sdl/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/render/sdl/SdlPainter.h"

namespace engine {
namespace {

// Copies a surface into straight RGBA bytes.
std::optional<PixelImage> FromSurface(SDL_Surface* surface, std::string* error) {
    // The converted copy belongs to this function and is freed below; the surface passed in stays
    // the caller's to free. ABGR8888 names a packed 32-bit value, which a little-endian processor
    // lays out in memory as the bytes R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) {
        if (error)
            *error = SDL_GetError();
        return std::nullopt;
    }
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad a surface's rows: the pitch can exceed width * 4,
    // while the image's rows follow each other without a gap.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            &image.rgba[static_cast<size_t>(y) * rgba->w * 4],
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// Median cut over a histogram of 6 bits a channel.
constexpr int kBits = 6;
constexpr int kLevels = 1 << kBits;
constexpr int kShift = 8 - kBits;

// Packs the top six bits of each channel into an 18-bit index, red highest. (255, 128, 0) has
// levels 63, 32 and 0, so its bin is 63 * 4096 + 32 * 64 = 260096. The 64 colours of a 4 x 4 x 4
// cube share one bin.
int BinOf(int r, int g, int b) {
    return ((r >> kShift) << (2 * kBits)) | ((g >> kShift) << kBits) | (b >> kShift);
}

// A group of bins that ends up as one palette entry. The count and bounds are derived from `bins`,
// so Measure has to run again whenever the bins change.
struct Box {
    std::vector<int> bins;  // occupied histogram bins
    uint64_t count = 0;
    std::array<int, 3> lo{}, hi{};
};

// Undoes BinOf for one channel: axis 0 is red, 1 green, 2 blue. Bin 260096 gives back 63, 32 and
// 0.
int Channel(int bin, int axis) {
    return (bin >> ((2 - axis) * kBits)) & (kLevels - 1);
}

void Measure(Box& box, const std::vector<uint32_t>& histogram) {
    box.count = 0;
    // The bounds start beyond either end of the levels 0 to 63, so the first bin sets both.
    box.lo = {kLevels, kLevels, kLevels};
    box.hi = {-1, -1, -1};
    for (int bin : box.bins) {
        box.count += histogram[static_cast<size_t>(bin)];
        for (int a = 0; a < 3; ++a) {
            box.lo[a] = std::min(box.lo[a], Channel(bin, a));
            box.hi[a] = std::max(box.hi[a], Channel(bin, a));
        }
    }
}

// On a tie the earlier axis wins, red before green before blue, so the choice is repeatable.
int LongestAxis(const Box& box) {
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (box.hi[a] - box.lo[a] > box.hi[axis] - box.lo[axis])
            axis = a;
    return axis;
}

}  // namespace

size_t PixelImage::CountOpaque(uint8_t minAlpha) const {
    size_t n = 0;
    for (size_t i = 3; i < rgba.size(); i += 4)
        n += rgba[i] >= minAlpha ? 1 : 0;
    return n;
}

std::optional<PixelImage> PixelImage::FromSvg(std::string_view svg, int width, int height,
                                              std::string* error) {
    if (svg.find("<svg") == std::string_view::npos) {
        if (error)
            *error = "not SVG text";
        return std::nullopt;
    }
    // The stream reads the caller's text in place, so `svg` must stay alive until the load is
    // done. The length is passed because a string_view need not end in a null.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) {
        if (error)
            *error = SDL_GetError();
        return std::nullopt;
    }
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, height);
    // The sized loader leaves the stream open, so it is closed here whether or not the load
    // worked.
    SDL_RWclose(rw);
    if (!raw) {
        if (error)
            *error = std::string("not a readable SVG: ") + IMG_GetError();
        return std::nullopt;
    }
    auto image = FromSurface(raw, error);
    SDL_FreeSurface(raw);
    return image;
}

std::optional<PixelImage> PixelImage::ReadBack(SdlPainter& painter, std::string* error) {
    const Vec2 size = painter.outputSize();
    PixelImage image;
    image.width = static_cast<int>(size.x);
    image.height = static_cast<int>(size.y);
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    // Reads the current render target, so call it before the frame is presented: SDL does not
    // promise the back buffer's contents afterwards. The pitch of width * 4 gives the packed rows
    // the other methods expect.
    if (SDL_RenderReadPixels(painter.renderer(), nullptr, SDL_PIXELFORMAT_ABGR8888,
                             image.rgba.data(), image.width * 4) != 0) {
        if (error)
            *error = SDL_GetError();
        return std::nullopt;
    }
    return image;
}

bool PixelImage::SavePalettePng(const std::string& file, std::string* error) const {
    const size_t pixels = static_cast<size_t>(width) * height;
    if (pixels == 0 || rgba.size() < pixels * 4) {
        if (error)
            *error = "no pixels to write";
        return false;
    }
    // One counter for each of the 64 * 64 * 64 = 262144 bins. Alpha is not looked at, so a clear
    // pixel counts by the colour stored under it.
    std::vector<uint32_t> histogram(static_cast<size_t>(kLevels) * kLevels * kLevels, 0);
    for (size_t i = 0; i < pixels; ++i)
        ++histogram[static_cast<size_t>(BinOf(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]))];

    std::vector<Box> boxes(1);
    for (int bin = 0; bin < static_cast<int>(histogram.size()); ++bin)
        if (histogram[static_cast<size_t>(bin)] > 0)
            boxes[0].bins.push_back(bin);
    Measure(boxes[0], histogram);
    // Split the box that holds the most pixels times its widest spread until there are 256.
    while (boxes.size() < 256) {
        // `pick` one past the end means no box can be split. Weighing pixels by spread lets 1000
        // pixels spread over 10 levels (10000) go before 3000 pixels spread over 3 (9000).
        size_t pick = boxes.size();
        uint64_t best = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const int axis = LongestAxis(boxes[i]);
            const uint64_t spread = static_cast<uint64_t>(boxes[i].hi[axis] - boxes[i].lo[axis]);
            if (boxes[i].bins.size() > 1 && spread > 0 && boxes[i].count * spread > best) {
                best = boxes[i].count * spread;
                pick = i;
            }
        }
        if (pick == boxes.size())
            break;  // every box is one colour
        // This reference points into `boxes`, and the push_back below may move the vector's
        // storage, so it must not be used after that call.
        Box& box = boxes[pick];
        const int axis = LongestAxis(box);
        std::sort(box.bins.begin(), box.bins.end(),
                  [axis](int a, int b) { return Channel(a, axis) < Channel(b, axis); });
        // Takes bins in order until they hold at least half the pixels, always leaving one for the
        // upper box. Bins of 10, 50 and 40 pixels cut after the second: 10 is under half of 100,
        // 60 is not, so the boxes get 60 and 40.
        uint64_t half = 0;
        size_t cut = 0;
        while (cut + 1 < box.bins.size() && half * 2 < box.count)
            half += histogram[static_cast<size_t>(box.bins[cut++])];
        cut = std::clamp<size_t>(cut, 1, box.bins.size() - 1);
        Box upper;
        upper.bins.assign(box.bins.begin() + static_cast<std::ptrdiff_t>(cut), box.bins.end());
        box.bins.resize(cut);
        Measure(box, histogram);
        Measure(upper, histogram);
        boxes.push_back(std::move(upper));
    }

    // Each box's colour is the mean of the pixels in it, from the full-precision image.
    std::vector<int> boxOfBin(histogram.size(), 0);
    // Bins left at 0 here hold no pixel of the picture, and the sums below look up only bins that
    // do.
    for (size_t b = 0; b < boxes.size(); ++b)
        for (int bin : boxes[b].bins)
            boxOfBin[static_cast<size_t>(bin)] = static_cast<int>(b);
    std::vector<std::array<uint64_t, 4>> sums(boxes.size(), {0, 0, 0, 0});
    for (size_t i = 0; i < pixels; ++i) {
        auto& s = sums[static_cast<size_t>(
            boxOfBin[static_cast<size_t>(BinOf(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]))])];
        s[0] += rgba[i * 4];
        s[1] += rgba[i * 4 + 1];
        s[2] += rgba[i * 4 + 2];
        s[3] += 1;
    }
    std::vector<SDL_Color> palette(boxes.size());
    for (size_t b = 0; b < boxes.size(); ++b) {
        const uint64_t n = std::max<uint64_t>(sums[b][3], 1);
        palette[b] =
            SDL_Color{static_cast<Uint8>(sums[b][0] / n), static_cast<Uint8>(sums[b][1] / n),
                      static_cast<Uint8>(sums[b][2] / n), 255};
    }
    // Nearest palette colour of every bin, found when first needed (dithering reaches bins no
    // pixel of the picture holds).
    std::vector<int16_t> indexOfBin(histogram.size(), -1);
    // The first colour to reach a bin settles the answer for the whole bin, so the search runs at
    // most once per bin. The squared differences are weighted 3, 4 and 2: being 10 off costs 300
    // in red, 400 in green and 200 in blue. The cache is 16 bits wide so that -1 fits beside the
    // indices 0 to 255.
    auto nearest = [&](int r, int g, int b) {
        int16_t& cached = indexOfBin[static_cast<size_t>(BinOf(r, g, b))];
        if (cached >= 0)
            return static_cast<uint8_t>(cached);
        int best = 0;
        int bestDistance = 1 << 30;
        for (size_t p = 0; p < palette.size(); ++p) {
            const int dr = r - palette[p].r, dg = g - palette[p].g, db = b - palette[p].b;
            const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(p);
            }
        }
        cached = static_cast<int16_t>(best);
        return static_cast<uint8_t>(best);
    };
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
    if (!out) {
        if (error)
            *error = SDL_GetError();
        return false;
    }
    SDL_SetPaletteColors(out->format->palette, palette.data(), 0, static_cast<int>(palette.size()));
    // Floyd-Steinberg error diffusion at three quarters strength: smooth gradients (skies,
    // glows) without the banding of a plain palette, while flat areas stay flat.
    SDL_LockSurface(out);
    // Pixel x keeps its error in cell x + 1. The spare cell at each end takes what spills past the
    // left and right edges, so the loop needs no edge tests.
    std::vector<std::array<float, 3>> carry(static_cast<size_t>(width) + 2, {0, 0, 0});
    std::vector<std::array<float, 3>> belowCarry(carry.size(), {0, 0, 0});
    constexpr float kStrength = 0.75f;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch;
        std::fill(belowCarry.begin(), belowCarry.end(), std::array<float, 3>{0, 0, 0});
        for (int x = 0; x < width; ++x) {
            const size_t i = (static_cast<size_t>(y) * width + x) * 4;
            // With a stored 100 and a carried error of 7, the pixel asks for 100 + 7 * 0.75 =
            // 105.25, rounded to 105. The clamp keeps the value a valid channel for BinOf.
            int want[3];
            for (int c = 0; c < 3; ++c)
                want[c] = std::clamp(
                    static_cast<int>(std::lround(rgba[i + c] + carry[x + 1][c] * kStrength)), 0,
                    255);
            const uint8_t index = nearest(want[0], want[1], want[2]);
            row[x] = index;
            const int got[3] = {palette[index].r, palette[index].g, palette[index].b};
            for (int c = 0; c < 3; ++c) {
                // An error of 16 is shared out as 7 to the right, then 3, 5 and 1 to below left,
                // below and below right. The strength is applied when the error is read, not here.
                const float e = static_cast<float>(want[c] - got[c]);
                carry[x + 2][c] += e * 7.0f / 16.0f;
                belowCarry[x][c] += e * 3.0f / 16.0f;
                belowCarry[x + 1][c] += e * 5.0f / 16.0f;
                belowCarry[x + 2][c] += e * 1.0f / 16.0f;
            }
        }
        // What was gathered for the row below becomes the current carry; the old row is cleared at
        // the top of the next pass.
        std::swap(carry, belowCarry);
    }
    SDL_UnlockSurface(out);
    const bool ok = IMG_SavePNG(out, file.c_str()) == 0;
    if (!ok && error)
        *error = IMG_GetError();
    SDL_FreeSurface(out);
    return ok;
}

}  // namespace engine
