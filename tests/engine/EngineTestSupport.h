/*
 * Gives the engine tests one shared frame length, a sixtieth of a second.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::test {

constexpr double kFrame = 1.0 / 60.0;

}  // namespace engine::test
