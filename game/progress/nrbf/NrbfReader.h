#pragma once

// Decodes any record stream of the .NET remoting binary format into a Graph. Nothing is
// allocated before the bytes it stands for have been checked to exist, nesting is bounded, and
// every fault (truncation, unknown records, bad counts, duplicate or dangling ids) throws an
// NrbfError with the byte offset where it was found.

#include <cstdint>
#include <span>

#include "game/progress/nrbf/NrbfGraph.h"

namespace game::nrbf {

class NrbfReader {
  public:
    // Inline objects nest at most this deep (a value inside a value inside ...).
    static constexpr int kMaxDepth = 64;

    static Graph Read(std::span<const uint8_t> bytes);
};

}  // namespace game::nrbf
