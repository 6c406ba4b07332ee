#pragma once

// GRANDEL's building, on a child of the building that it moves: it rises (crushing whoever it
// lifts), slides right shoving what it meets, then tips over clockwise ever faster.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class GrandelBuilding : public engine::Behaviour {
  private:
    float speed = 0.0f;
    float rotate = 0.0f;
    bool fallingDown = false;
    bool risingUp = false;

  public:
    // Read-only views for the trace and tests.
    float slideSpeed() const { return speed; }
    float tilt() const { return rotate; }
    bool rising() const { return risingUp; }
    bool falling() const { return fallingDown; }

  protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;
    void OnCollisionStay(const engine::Collision2D& collision) override;

  private:
    // Damage for one physics step of touching a fighter.
    void Crush(const engine::Collision2D& collision);
    static engine::Routine Sequence(engine::Ref<GrandelBuilding> self);
};

}  // namespace game
