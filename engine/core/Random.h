#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's random generator. Every draw includes both ends, so Int(0, 7) can yield 0 and 7.
// Draws are computed here rather than by <random> distributions so that a seed gives the same
// sequence on every standard library.
class Random {
  public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}

    void Seed(uint64_t seed) { engine_.seed(seed); }
    int Int(int minInclusive, int maxInclusive);
    float Float(float minInclusive, float maxInclusive);
    // True with the given probability in 0..1.
    bool Chance(float probability) { return Float(0.0f, 1.0f) < probability; }
    uint64_t NextRaw() { return engine_(); }

    // The generator of the running game; reseeded by the engine at start-up.
    static Random& Global();

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
