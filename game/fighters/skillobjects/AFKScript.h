#pragma once

// Marks MOREL's "away from keyboard" sign on the opponent. It has no behaviour of its own; the
// skill that places it also removes it.

#include "engine/core/Behaviour.h"

namespace game {

class AFKScript : public engine::Behaviour {};

}  // namespace game
