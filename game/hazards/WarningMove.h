#pragma once

// The blinking marker that shows where a chainsaw or missile is about to come in. It stands still
// on screen by moving at the camera's scrolling speed and is gone after 0.8 s.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class WarningMove : public engine::Behaviour {
  public:
    static constexpr double kLifetime = 0.8;
    static constexpr double kBlinkHalf = 0.02;  // hidden this long, then shown this long
    static constexpr int kBlinkCount = 90;      // far more than fit in the lifetime

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    engine::Routine Invincibility(int count);
    void ShowSprite(bool shown);
};

}  // namespace game
