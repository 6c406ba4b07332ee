#pragma once

// In-place shuffling of lists, with a generator of its own so that shuffles do not disturb the
// match's random sequence.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game {

class ListExtensions {
  public:
    // Seeded differently on every run; the launcher reseeds it for reproducible runs.
    static engine::Random rng;

    // Fisher-Yates: an empty or one-element list is left alone and draws nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            const size_t k = static_cast<size_t>(rng.Int(0, static_cast<int>(n) - 1));
            T value = std::move(list[k]);
            --n;
            list[k] = std::move(list[n]);
            list[n] = std::move(value);
        }
    }
};

}  // namespace game
