/*
 * Counts matches and seat-one wins for each combination of difficulty, seat-one character and
 * seat-two character, and derives rates from the counts. Of builds a table from a report by
 * passing each match to Add; PairRate and CharacterRate read the counts back, and Text ranks the
 * characters by the latter. Both rates use -1 for no matches.
 */
#include "game/launch/WinRateTable.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "game/core/EnumTraits.h"

namespace game {

WinRateTable::WinRateTable(std::vector<Enums::ZorlinName> characters,
                           std::vector<SettingsEnums::Difficulty> difficulties)
    : characters_(std::move(characters)), difficulties_(std::move(difficulties)) {
    const size_t cells = difficulties_.size() * characters_.size() * characters_.size();
    wins_.assign(cells, 0);
    played_.assign(cells, 0);
}

WinRateTable WinRateTable::Of(const SimulationReport& report) {
    const SimulateOptions& o = report.options;
    // A report without a list of difficulties gets a table for its single one. The character list
    // has no such fallback: if it is empty, Add drops each match.
    WinRateTable table(o.characters,
                       o.difficulties.empty() ? std::vector{o.difficulty} : o.difficulties);
    for (const MatchResult& m : report.matches)
        table.Add(m);
    return table;
}

// Flattens the three indices with p2 running fastest: with 10 characters, (1, 2, 3) is (1 * 10 +
// 2) * 10 + 3 = 123. Nothing is range-checked here, so callers must pass valid indices.
size_t WinRateTable::Cell(size_t d, size_t p1, size_t p2) const {
    return (d * characters_.size() + p1) * characters_.size() + p2;
}

void WinRateTable::Add(const MatchResult& m) {
    // A value not in the list yields the list's size, which the check below recognises and drops.
    // If a value is listed twice, the first place gets the count.
    auto index = [](const auto& list, auto value) {
        return static_cast<size_t>(std::find(list.begin(), list.end(), value) - list.begin());
    };
    const size_t d = index(difficulties_, m.difficulty);
    const size_t p1 = index(characters_, m.seats[0].character);
    const size_t p2 = index(characters_, m.seats[1].character);
    if (d >= difficulties_.size() || p1 >= characters_.size() || p2 >= characters_.size())
        return;
    ++played_[Cell(d, p1, p2)];
    if (m.finished && m.winnerSeat == 1)
        ++wins_[Cell(d, p1, p2)];
}

double WinRateTable::PairRate(size_t d, size_t p1, size_t p2) const {
    const int played = played_[Cell(d, p1, p2)];
    return played > 0 ? static_cast<double>(wins_[Cell(d, p1, p2)]) / played : -1.0;
}

// Pools both seats. With 3 of 4 won from seat one, and opponents winning 1 of 4 from seat one
// against it, that is 3 + 3 wins in 8 matches, or 0.75.
double WinRateTable::CharacterRate(size_t d, size_t c) const {
    int wins = 0, played = 0;
    for (size_t other = 0; other < characters_.size(); ++other) {
        // Matches of a character against itself are skipped, since a win for one seat there is a
        // loss for the same character.
        if (other == c)
            continue;
        wins += wins_[Cell(d, c, other)];
        played += played_[Cell(d, c, other)];
        // As seat two it wins what seat one does not.
        wins += played_[Cell(d, other, c)] - wins_[Cell(d, other, c)];
        played += played_[Cell(d, other, c)];
    }
    return played > 0 ? static_cast<double>(wins) / played : -1.0;
}

std::string WinRateTable::Text() const {
    std::string out;
    for (size_t d = 0; d < difficulties_.size(); ++d) {
        std::vector<std::pair<double, size_t>> order;
        for (size_t c = 0; c < characters_.size(); ++c)
            order.emplace_back(CharacterRate(d, c), c);
        // Best first; ties in the list's order.
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [rate, c] : order) {
            char line[128];
            if (rate < 0.0)
                std::snprintf(line, sizeof line, "  %-7s %-9s no matches\n",
                              ToString(difficulties_[d]).c_str(), ToString(characters_[c]).c_str());
            else
                std::snprintf(line, sizeof line, "  %-7s %-9s %5.1f%%\n",
                              ToString(difficulties_[d]).c_str(), ToString(characters_[c]).c_str(),
                              100.0 * rate);
            out += line;
        }
    }
    return out;
}

}  // namespace game
