/*
 * Creates the shared shuffle generator, seeded from std::random_device during static
 * initialisation.
 */
#include "game/progress/ListExtensions.h"

#include <random>

namespace game {

engine::Random ListExtensions::rng{std::random_device{}()};

}  // namespace game
