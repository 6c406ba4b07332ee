#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Turned copies for SDL's software renderer. SDL turns a texture through temporary pictures and,
// with smooth filtering, a per-byte interpolation of about 25 ns a pixel: a tilted fighter costs
// 2 to 3 ms a frame. Here the picture is sampled (bilinear, or nearest) straight into a reused
// streaming texture, scaled, mirrored and tinted on the way, then copied with plain blending,
// which the software renderer does fast.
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
    };
    struct Placement {
        float x = 0, y = 0, width = 0, height = 0;  // the unturned destination, output pixels
        float degrees = 0;                          // counter-clockwise on screen
        bool flipX = false;
        bool flipY = false;
    };
    // Draws `source` into `place`, turned about the destination's centre, multiplied by `tint`
    // (0xAARRGGBB) and blended by `blendMode` (an SDL_BlendMode). False when it cannot.
    bool Draw(const Source& source, const Placement& place, uint32_t tint, int blendMode,
              bool smooth);

    // The output rectangle the last Draw covered (tests).
    int lastX() const { return lastX_; }
    int lastY() const { return lastY_; }

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* scratch_ = nullptr;
    int scratchW_ = 0, scratchH_ = 0;
    int lastX_ = 0, lastY_ = 0;
};

}  // namespace engine
