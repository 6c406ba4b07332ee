#pragma once

// GUMBRO's homing stick: flies forward along its up direction and turns towards its target,
// slashing every fighter that enters it. Both rates scale with the frame time.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class LaserStickMove : public engine::Behaviour {
  private:
    engine::Ref<engine::Rigidbody2D> rb;

  public:
    engine::Ref<engine::GameObject> Target;
    float rotatespeed = 99999.0f;
    float movespeed = 1234.0f;

  protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace game
