#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/Enums.h"

namespace game {

// Moments of a match on several stages, drawn headless from the real match scene and laid out
// as one grid, so a reviewer sees at a glance what a fight looks like: fighter sizes, seat
// markers, messages and their contrast.
class MatchGallery {
  public:
    // The columns: each a moment the match is brought to before its picture is taken.
    static const std::vector<std::string_view>& Moments();
    // The rows.
    static const std::vector<Enums::Stage>& Stages();
};

// --match-gallery FILE: draws every moment on every stage and writes the grid as a compact PNG.
// Returns 0 when written, 2 when FILE cannot be written (one line on stderr), 1 when drawing
// fails.
int WriteMatchGallery(const std::string& file);

}  // namespace game
