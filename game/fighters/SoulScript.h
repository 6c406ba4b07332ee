#pragma once

// A soul released by a smash or a hit: it bursts out of the victim, then after a second flies
// to the attacker's gauge, feeding it 2 special points, and pops below the screen.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody2D;
class Camera;
}  // namespace engine

namespace game {

class SoulScript : public engine::Behaviour {
  private:
    engine::Ref<engine::Rigidbody2D> rigidbody;
    engine::Ref<engine::GameObject> Wingle1, Wingle2;
    engine::Ref<engine::Camera> cameraMain;

  public:
    bool moveRight = false;  // feeds Wingle2 when true, Wingle1 otherwise

    bool sent() const { return sent_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    static engine::Routine move(engine::Ref<SoulScript> self);
    bool sent_ = false;
};

}  // namespace game
