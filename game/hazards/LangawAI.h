#pragma once

// A fly: hops about on the shared creature brain. A fighter that smashes into it faster than
// 15 units per second kills it, counts a fly kill and gains special gauge. In the co-operative
// mode flies are the enemies ("Langaw"); elsewhere they are harmless bumpers ("PlayerClone").

#include "game/hazards/HoppingCreature.h"

namespace game {

class LangawAI : public HoppingCreature {
  public:
    static constexpr float kHopSpeed = 5.0f;
    static constexpr float kKillSpeed = 15.0f;
    static constexpr float kSpecialGain = 20.0f;
    static constexpr double kSplatLife = 7.5;

    float hopSpeed() const override { return kHopSpeed; }

  protected:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;

  private:
    bool dead_ = false;  // both fighters in one step still kill it once
};

}  // namespace game
