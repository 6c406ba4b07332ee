#include "game/frontend/HitFeel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "game/core/Prefs.h"

namespace game {

namespace {

engine::Ref<HitFeel>& Current() {
    static engine::Ref<HitFeel> current;
    return current;
}

}  // namespace

void HitFeel::Impact(float strength) {
    if (HitFeel* feel = Current().get())
        feel->Feel(strength);
}

bool HitFeel::Reduced() {
    return engine::Settings::GetInt(Prefs::REDUCE_FLASHES, 0) != 0;
}

void HitFeel::OnEnable() {
    Current() = engine::Ref<HitFeel>(this);
}

void HitFeel::OnDisable() {
    shake_ = 0.0f;
    flashAlpha_ = 0.0f;
    Apply();
    if (Current().get() == this)
        Current() = engine::Ref<HitFeel>();
}

void HitFeel::Feel(float strength) {
    if (Reduced())
        return;
    strength = std::clamp(strength, 0.0f, 1.0f);
    // A bigger blow takes over; a smaller one during a big shake adds nothing.
    shake_ = std::max(shake_, strength * kMaxShake);
    flashAlpha_ = std::max(flashAlpha_, strength * kMaxFlash);
    Apply();
}

void HitFeel::Update() {
    const float dt = static_cast<float>(engine::Time::unscaledDeltaTime());
    phase_ += dt;
    shake_ = std::max(0.0f, shake_ - kMaxShake * dt / kShakeFade);
    flashAlpha_ = std::max(0.0f, flashAlpha_ - kMaxFlash * dt / kFlashFade);
    Apply();
}

void HitFeel::Apply() {
    // A fixed wobble of two unrelated frequencies: no draw from the game's random generator,
    // so feeling a blow changes nothing that plays.
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) {
        const float t = static_cast<float>(phase_);
        camera->drawOffset = engine::Vec2{std::sin(t * 71.0f), std::cos(t * 53.0f)} * shake_;
    }
    if (engine::Image* image = flash.get())
        image->color.a = flashAlpha_;
}

}  // namespace game
