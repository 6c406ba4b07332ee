#pragma once

// A marker some scene objects carry; it does nothing of its own.

#include "engine/core/Behaviour.h"

namespace game {

class StayWithCamera : public engine::Behaviour {};

}  // namespace game
