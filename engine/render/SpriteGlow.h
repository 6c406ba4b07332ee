#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec.h"

namespace engine {

// A soft coloured glow around the sprite of its object (the SpriteRenderer on the same object,
// else the first one below it), drawn just behind that sprite. Add it to light an object up;
// destroy the component to remove the glow.
class SpriteGlow final : public Component {
  public:
    SpriteGlow() = default;
    explicit SpriteGlow(Color color) : glowColor(color) {}

    Color glowColor{1.0f, 0.9f, 0.3f, 1.0f};
    float brightness = 1.0f;  // multiplies the glow's alpha
    float spread = 0.25f;     // how far it reaches, as a share of the sprite's size
    bool pulse = true;        // breathes gently on real time
};

}  // namespace engine
