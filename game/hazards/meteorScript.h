#pragma once

// A meteor of the space stage: it shoots across the view to the left, spinning, and knocks
// about the fighters it meets. The knock is the collision's own (the rock is heavy and flies
// on); the behaviour adds a short stun and the impact, and leaves invincible fighters alone.

#include "engine/core/Behaviour.h"

namespace game {

class meteorScript : public engine::Behaviour {
  public:
    static constexpr float kSpeed = 10.0f;
    static constexpr float kSpin = 260.0f;  // degrees per second, counter-clockwise
    static constexpr float kStun = 0.2f;

  protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;
};

}  // namespace game
