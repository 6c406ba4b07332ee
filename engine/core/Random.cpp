/*
 * Turns raw 64-bit draws into integers and floats within inclusive bounds, and holds the one
 * global generator.
 */
#include "engine/core/Random.h"

#include <utility>

namespace engine {

int Random::Int(int minInclusive, int maxInclusive) {
    if (maxInclusive < minInclusive)
        std::swap(minInclusive, maxInclusive);
    // Widening to 64 bits keeps the full int range from overflowing, where span is 2^32.
    const uint64_t span =
        static_cast<uint64_t>(static_cast<int64_t>(maxInclusive) - minInclusive) + 1;
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For Int(0, 7), span is 8 and limit is 2^64 - 8, so the top eight draws are repeated.
    uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::Float(float minInclusive, float maxInclusive) {
    // 24 bits map exactly onto a float's mantissa; dividing by 2^24 - 1 reaches both ends.
    const uint32_t bits = static_cast<uint32_t>(engine_() >> 40);
    const double unit = static_cast<double>(bits) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(minInclusive +
                              (static_cast<double>(maxInclusive) - minInclusive) * unit);
}

Random& Random::Global() {
    static Random global;
    return global;
}

}  // namespace engine
