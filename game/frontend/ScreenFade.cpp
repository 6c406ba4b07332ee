/*
 * Moves the image's alpha linearly between two values by unscaled time, restarting on every
 * enable.
 */
#include "game/frontend/ScreenFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void ScreenFade::OnEnable() {
    elapsed_ = 0.0f;
    Apply();
}

void ScreenFade::Update() {
    elapsed_ += static_cast<float>(engine::Time::unscaledDeltaTime());
    Apply();
}

void ScreenFade::Apply() {
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!image)
        return;
    // A duration of zero or less jumps straight to `to`; past the end t stays 1 and the alpha
    // holds.
    const float t = seconds > 0.0f ? std::min(1.0f, elapsed_ / seconds) : 1.0f;
    image->color.a = from + (to - from) * t;
}

}  // namespace game
