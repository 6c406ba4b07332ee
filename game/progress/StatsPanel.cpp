/*
 * Turns the saved progress in LocalData into the lines of the statistics view. Fill works out the
 * stars count once, takes a third of it as the rank, and writes the remaining figures from
 * LocalData without changing any of them.
 */
#include "game/progress/StatsPanel.h"

#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/match/Presentation.h"
#include "game/progress/LocalData.h"

namespace game {

namespace {

// 45 characters and slots beyond the tier 1 characters can be locked; 47 - |locked| is ten for
// a new game's 37 locked entries and grows by one with each character bought.
constexpr int32_t kCharacterSlots = 45;
constexpr int64_t kStarsBase = 47;

}  // namespace

int64_t StatsPanel::StarsCount() {
    int64_t s = 0;
    for (const auto& [zorlin, value] : LocalData::ZorlinStars)
        s += static_cast<int64_t>(value) + 1;
    // The divisions drop their remainders: a co-op score of 10 adds 3, and 250 matches add 2. The
    // sum starts from the 64-bit s, so the additions are done in 64 bits too.
    return s + LocalData::SurvivalHighScore + LocalData::CoopHighScore / 3 +
           LocalData::TotalMatches / 100 + kStarsBase -
           static_cast<int64_t>(LocalData::lockedZorlins.size());
}

std::string StatsPanel::RankLine(int64_t r) {
    const bool named = r >= 0 && r <= static_cast<int64_t>(Enums::Rank::God);
    return std::to_string(r) + " - " +
           (named ? ToString(static_cast<Enums::Rank>(r)) : std::to_string(r));
}

int32_t StatsPanel::UnlockedCount() {
    return kCharacterSlots - static_cast<int32_t>(LocalData::lockedZorlins.size());
}

void StatsPanel::Fill() {
    const int64_t s = StarsCount();
    present::SetText(starsCount.get(), "= " + std::to_string(s));
    // Three stars make one rank: 10 stars give rank 3, and so do 11.
    present::SetText(rank.get(), RankLine(s / 3));
    present::SetText(SurvivalHS.get(), std::to_string(LocalData::SurvivalHighScore));
    present::SetText(HoldHHS.get(), std::to_string(LocalData::CoopHighScore));
    present::SetText(TotalMatches.get(), std::to_string(LocalData::TotalMatches));
    present::SetText(TotalBP.get(), std::to_string(LocalData::BP));
    present::SetText(UnlockedZorlins.get(), std::to_string(UnlockedCount()));
}

}  // namespace game
