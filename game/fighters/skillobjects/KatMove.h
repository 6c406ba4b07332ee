#pragma once

// TEEL's burning companion: rides on her for 5 s and sets fire to every fighter that comes
// into its reach, invincible or not.

#include "engine/core/Behaviour.h"

namespace game {

class KatMove : public engine::Behaviour {
  protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace game
