#pragma once

#include <cstdint>

#include "engine/render/sdl/PixelBlend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Turned copies for SDL's software renderer. SDL turns a texture through temporary pictures and,
// with smooth filtering, a per-byte interpolation of about 25 ns a pixel: a tilted fighter costs
// 2 to 3 ms a frame. Here the picture is sampled (bilinear, or nearest), scaled, mirrored and
// tinted on the way, and blended row by row into the target's own pixels, or, when those are out
// of reach, into a reused streaming texture that SDL then copies with plain blending.
class TurnedCopy {
  public:
    explicit TurnedCopy(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TurnedCopy();
    TurnedCopy(const TurnedCopy&) = delete;
    TurnedCopy& operator=(const TurnedCopy&) = delete;

    struct Source {
        const uint32_t* pixels = nullptr;  // 0xAARRGGBB, row by row
        int width = 0;
        int height = 0;
        int stride = 0;  // pixels from one row to the next; 0: the width
        // Where the picture is not clear: columns [left, right), rows [top, bottom) (all zero:
        // the whole picture).
        struct Box {
            int left = 0, top = 0, right = 0, bottom = 0;
        } ink = {};
    };
    struct Placement {
        float x = 0, y = 0, width = 0, height = 0;  // the unturned destination, output pixels
        float degrees = 0;                          // counter-clockwise on screen
        bool flipX = false;
        bool flipY = false;
        // Upright scaled copies: drawn within the destination only, edge pixels repeated rather
        // than faded, as SDL scales.
        bool clampEdges = false;
    };
    // Draws `source` into `place`, turned about the destination's centre, multiplied by `tint`
    // (0xAARRGGBB) and blended by `blendMode` (an SDL_BlendMode). With `direct` (and alpha or
    // additive blending) each sampled row is blended straight into that target, within its
    // clip, in one pass (calls for disjoint clips may run at once); else through the scratch
    // texture and SDL. False when it cannot.
    bool Draw(const Source& source, const Placement& place, uint32_t tint, int blendMode,
              bool smooth, const PixelTarget* direct = nullptr);
    // Whether Draw takes these at all: pixels to sample and a destination of some size.
    static bool Drawable(const Source& source, const Placement& place);
    // Whether Draw can blend `blendMode` straight into a target.
    static bool BlendsDirectly(int blendMode);

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* scratch_ = nullptr;
    int scratchW_ = 0, scratchH_ = 0;
};

}  // namespace engine
