#pragma once

namespace engine {
class Engine;
}

namespace game {

// The template of a house advert's full-screen card (HouseAdverts::kCardTemplate).
void RegisterHouseAdvertCardTemplate(engine::Engine& engine);

}  // namespace game
