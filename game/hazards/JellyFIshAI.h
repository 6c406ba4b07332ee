#pragma once

// A jellyfish: hops about on the shared creature brain, zaps and stuns every fighter that
// touches it (invincible or not) and is gone after its fourth zap.

#include "game/hazards/HoppingCreature.h"

namespace game {

class JellyFIshAI : public HoppingCreature {
  public:
    int HP = 3;

    static constexpr float kHopSpeed = 15.0f;
    static constexpr int kStartHP = 3;
    static constexpr float kStun = 0.75f;
    static constexpr double kSparkLife = 1.3;
    static constexpr int kDamage = 10;

    float hopSpeed() const override { return kHopSpeed; }

  protected:
    void Start() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;
};

}  // namespace game
