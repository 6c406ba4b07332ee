#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SdlPainter;

// Pixels in memory: straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
// Used where code must look at what a picture or a frame really holds (art checks, the contact
// sheet's compact PNG).
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // Pixels whose alpha is at least `minAlpha`.
    size_t CountOpaque(uint8_t minAlpha = 128) const;

    // Rasterises SVG text at `width` x `height` pixels with the same rasteriser the game draws
    // with. Nothing (and a line in `error`) when the text is not a picture SDL_image can read.
    static std::optional<PixelImage> FromSvg(std::string_view svg, int width, int height,
                                             std::string* error = nullptr);
    // What `painter` has drawn since its frame began.
    static std::optional<PixelImage> ReadBack(SdlPainter& painter, std::string* error = nullptr);

    // Writes an opaque PNG of at most 256 colours: a median-cut palette with light dithering, so
    // flat art keeps its edges, gradients do not band, and the file is a fraction of a
    // full-colour one. False with a line in `error`.
    bool SavePalettePng(const std::string& file, std::string* error = nullptr) const;
};

}  // namespace engine
