#include "game/hazards/LazurSweep.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"

namespace game {

float LazurSweep::BandOf(std::string_view look, float bandAngle) {
    if (look == "lookUp")
        return bandAngle;
    if (look == "lookDown")
        return -bandAngle;
    return 0.0f;
}

float LazurSweep::AngleAt(float elapsed) const {
    const float share = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    return band_ + sweep * (2.0f * share - 1.0f);
}

void LazurSweep::OnEnable() {
    const engine::GameObject* eye = gameObject().parent();
    const auto* animator = eye ? eye->GetComponent<engine::Animator>() : nullptr;
    band_ = BandOf(animator ? std::string_view(animator->currentState()) : std::string_view(),
                   bandAngle);
    elapsed_ = 0.0f;
    Aim();
}

void LazurSweep::FixedUpdate() {
    elapsed_ += static_cast<float>(engine::Time::deltaTime());
    Aim();
    if (elapsed_ >= duration)
        if (engine::GameObject* eye = gameObject().parent())
            engine::Destroy(eye);
}

// The right beam points along +x and the left one along -x: turning them by opposite angles
// lifts (or lowers) both ends of the view together.
void LazurSweep::Aim() {
    const float angle = AngleAt(elapsed_);
    if (engine::GameObject* right = pivotRight.get())
        right->transform().localRotation = angle;
    if (engine::GameObject* left = pivotLeft.get())
        left->transform().localRotation = -angle;
}

}  // namespace game
