#include "game/progress/SecretController.h"

#include "game/core/StaticState.h"

namespace game {

int SecretController::AddBP = 0;

namespace {

[[maybe_unused]] const bool kSecretControllerRegistered =
    RegisterStaticReset([] { SecretController::AddBP = 0; });

}  // namespace

}  // namespace game
