#pragma once

// A shot of VELKO's volley: it pops on the first fighter it touches. Its damage is the
// fighter's own contact handling (the shot is tagged "Boom").

#include "engine/core/Behaviour.h"

namespace game {

class PewHit : public engine::Behaviour {
  protected:
    void OnCollisionEnter(const engine::Collision2D& collision) override;

  private:
    bool spent_ = false;  // two fighters in one step still pop it once
};

}  // namespace game
