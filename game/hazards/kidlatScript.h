#pragma once

// A lightning bolt of the town stage. It strikes top to bottom of the view and is dangerous for
// 0.2 s of real time (slow motion does not lengthen it; a pause holds it): the first fighter it
// touches, invincible or not, is stunned, stopped, sparked and loses 10 health, and the bolt goes
// harmless. With reduced flashes it is drawn dimmer: still plain to see, but no bright flash.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class kidlatScript : public engine::Behaviour {
  public:
    static constexpr double kDangerTime = 0.2;  // real seconds
    static constexpr float kStun = 0.75f;
    static constexpr int kDamage = 10;
    static constexpr double kSparkLife = 1.3;
    static constexpr float kReducedAlpha = 0.45f;  // of the bolt's picture, flashes reduced

    // The bolt can still hurt.
    bool armed() const;

  protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider2D& other) override;

  private:
    static engine::Routine taposNa(engine::Ref<kidlatScript> self);
    void Disarm();
    engine::BoxCollider2D* Box() const;
};

}  // namespace game
