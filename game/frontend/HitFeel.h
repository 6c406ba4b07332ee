#pragma once

// The weight of a blow on screen: a short shake of the view and a brief white flash, scaled by
// the impact, fading on real time so slow motion does not stretch them. Drawing only: the camera
// itself, the game clock and everything that plays stay as they are. None of it while the
// player's "reduce flashes and screen shake" setting is on.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace game {

class HitFeel : public engine::Behaviour {
  public:
    static constexpr float kMaxShake = 0.2f;    // world units at full strength
    static constexpr float kShakeFade = 0.25f;  // seconds to calm down
    static constexpr float kMaxFlash = 0.35f;   // flash alpha at full strength
    static constexpr float kFlashFade = 0.12f;  // seconds

    // A blow of `strength` 0..1 (a hit about 0.3, a smash 0.6 and up, a kill 1), felt by the
    // match's HitFeel if there is one.
    static void Impact(float strength);
    static bool Reduced();

    engine::Ref<engine::Image> flash;  // a full-screen white picture, transparent at rest

    float shake() const { return shake_; }
    float flashAlpha() const { return flashAlpha_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Feel(float strength);
    void Apply();

    float shake_ = 0.0f;  // current amplitude
    float flashAlpha_ = 0.0f;
    double phase_ = 0.0;
};

}  // namespace game
