#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// Registers the shop scene "Secret": the three offers, the balance and high-score lines, the
// buy and message panels, the rewarded advert button, back and profile buttons.
void RegisterSecretScene(engine::Engine& engine);

}  // namespace game
