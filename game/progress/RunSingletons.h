#pragma once

#include <cstdint>

namespace engine {
class Engine;
}

namespace game {

// Creates the objects that exist once for the whole run, before the first scene loads: the
// save controller (which loads the progress on the first frame), the advertising service and
// the advert settings holder that starts it. `seed` makes the run's
// shuffles reproducible when the launch seed is fixed.
void CreateRunSingletons(engine::Engine& engine, uint64_t seed);

}  // namespace game
