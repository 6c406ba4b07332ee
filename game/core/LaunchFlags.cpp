/*
 * Defines the developer keys switch, off at launch, and registers its reset to false.
 */
#include "game/core/LaunchFlags.h"

#include "game/core/StaticState.h"

namespace game {

bool LaunchFlags::devKeys = false;

namespace {

[[maybe_unused]] const bool kLaunchFlagsRegistered =
    RegisterStaticReset([] { LaunchFlags::devKeys = false; });

}  // namespace

}  // namespace game
