#include "game/progress/SecretController.h"

#include "game/core/StaticState.h"

namespace game {

int32_t SecretController::AddBP = 0;

namespace {

[[maybe_unused]] const bool kSecretStaticsRegistered =
    RegisterStaticReset([] { SecretController::AddBP = 0; });

}  // namespace

}  // namespace game
