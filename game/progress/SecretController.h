#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace game {

// The shop screen's controller. Its static AddBP is the points accumulator of the current
// match: kills credited and developer keys add to it, the result screen moves it into the
// balance and clears it. Not saved.
class SecretController : public engine::Behaviour {
  public:
    static int32_t AddBP;
};

}  // namespace game
