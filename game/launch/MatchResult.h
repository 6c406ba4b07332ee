#pragma once

// What a simulated match reports: the seats, who won, how long it took and every kill with the
// finish the game announced for it.

#include <cstdint>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/SettingsEnums.h"
#include "game/hazards/ChainsawMove.h"

namespace game {

struct SeatResult {
    Enums::ZorlinName character = Enums::ZorlinName::ZEPH;
    int kills = 0;   // as the match stored them (versus), or counted (unfinished, co-op)
    int deaths = 0;  // deaths by a hazard, credited or not
    // Finishes this seat scored, as the game announced them.
    int special = 0;
    int technical = 0;
    int counter = 0;
    bool operator==(const SeatResult&) const = default;
};

struct KillRecord {
    double at = 0.0;     // game seconds since the match began
    int killerSeat = 0;  // 1 or 2
    int victimSeat = 0;
    ChainsawMove::Followup finish = ChainsawMove::Followup::ACCIDENT;
    bool operator==(const KillRecord&) const = default;
};

struct MatchResult {
    int number = 0;  // 1-based
    uint64_t seed = 0;
    Enums::Stage stage = Enums::Stage::TOWN_OUTSKIRTS;  // the stage played (after a RANDOM draw)
    SettingsEnums::Difficulty difficulty = SettingsEnums::Difficulty::EASY;
    SeatResult seats[2];
    bool finished = false;  // the match stored its result before the cap
    int winnerSeat = 0;     // versus: 1 or 2 once decided; 0 otherwise
    // The stored "Winner": the winner's character, or in co-op the fighter the game-over names.
    Enums::ZorlinName winner = Enums::ZorlinName::END;
    int score = 0;             // co-op: flies killed
    double decidedAt = -1.0;   // game seconds at the deciding frame; -1 if never decided
    double gameSeconds = 0.0;  // game seconds until the result was stored (or the cap)
    uint64_t frames = 0;       // frames run
    uint64_t physicsSteps = 0;
    // Non-finite physics values the engine refused or repaired (0 in a healthy match).
    uint64_t nonFinitePhysics = 0;
    std::vector<KillRecord> kills;
    bool operator==(const MatchResult&) const = default;
};

}  // namespace game
