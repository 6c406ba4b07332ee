#pragma once

// The win rates of a round robin: seat one's share of wins for every pair at every difficulty,
// and each character's share of wins against the others (both seats, mirrors left out).
// Unfinished matches count as played and not won.

#include <string>
#include <vector>

#include "game/launch/MatchSimulator.h"

namespace game {

class WinRateTable {
  public:
    WinRateTable(std::vector<Enums::ZorlinName> characters,
                 std::vector<SettingsEnums::Difficulty> difficulties);
    // The table of a round robin's report (its options name the characters and difficulties).
    static WinRateTable Of(const SimulationReport& report);

    void Add(const MatchResult& match);

    const std::vector<Enums::ZorlinName>& characters() const { return characters_; }
    const std::vector<SettingsEnums::Difficulty>& difficulties() const { return difficulties_; }
    // Seat one's wins over the matches of that pair (indices into the lists); -1 when none.
    double PairRate(size_t difficulty, size_t p1, size_t p2) const;
    // The character's wins over its matches against the others; -1 when none.
    double CharacterRate(size_t difficulty, size_t character) const;

    // A line per difficulty and character, best first: "  EASY    KESSA    71.9% (138/192)".
    std::string Text() const;

  private:
    size_t Cell(size_t difficulty, size_t p1, size_t p2) const;

    std::vector<Enums::ZorlinName> characters_;
    std::vector<SettingsEnums::Difficulty> difficulties_;
    std::vector<int> wins_, played_;  // seat one's, by difficulty, seat one, seat two
};

}  // namespace game
