#pragma once

// The round robin's win rates as a heat map: a grid per difficulty with seat one's characters
// down the side and seat two's across the top, each cell coloured by seat one's win rate (blue
// for none, white for half, red for all; grey without matches) and labelled with it, and a
// legend of the colours.

#include <string>

#include "engine/render/Painter.h"
#include "game/launch/WinRateTable.h"

namespace game {

class WinRatePlot {
  public:
    explicit WinRatePlot(const WinRateTable& table);

    engine::Vec2 size() const { return size_; }
    // The colour of a win rate (below 0: no matches).
    static engine::Color ColorOf(double rate);
    // The middle of the cell of that pair, in pixels of the plot.
    engine::Vec2 CellCenter(size_t difficulty, size_t p1, size_t p2) const;

    void Draw(engine::Painter& painter) const;
    // Draws the plot off screen into a PNG; false with a line in `error`.
    bool Save(const std::string& file, std::string* error) const;

  private:
    engine::Vec2 PanelOrigin(size_t difficulty) const;

    const WinRateTable& table_;
    engine::Vec2 size_;
};

}  // namespace game
