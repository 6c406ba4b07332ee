#pragma once

// Statics that outlive scenes keep their values for the whole run. Tests need each case to
// start from launch values, so every such static registers a reset here.
//
// Register from the .cpp file that defines the statics: that file is linked whenever the
// statics are used, so its registration is never dropped from the static library.

#include <functional>

namespace game {

// Adds a function that restores some statics to their launch values. Returns true so it can
// initialise a namespace-scope constant.
bool RegisterStaticReset(std::function<void()> reset);

// Runs every registered reset, in registration order.
void ResetAllStatics();

}  // namespace game
