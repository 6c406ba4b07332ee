#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The statistics view of the profile screen: the stars count with the rank it gives, the high
// scores, matches, balance and how many characters are unlocked. Filled when its object starts.
class StatsPanel : public engine::Behaviour {
  public:
    // Scene data.
    engine::Ref<engine::Text> starsCount;
    engine::Ref<engine::Text> rank;
    engine::Ref<engine::Text> SurvivalHS;
    engine::Ref<engine::Text> HoldHHS;
    engine::Ref<engine::Text> TotalMatches;
    engine::Ref<engine::Text> TotalBP;
    engine::Ref<engine::Text> UnlockedZorlins;

    // The stars count of the progress: stars per character (each entry counting one more than
    // its value), the high scores, a hundredth of the matches, and every character bought.
    // 64-bit, so a save with absurd numbers cannot overflow it.
    static int64_t StarsCount();
    // "r - Name" for the rank r; outside the ranks the number stands in for the name.
    static std::string RankLine(int64_t r);
    static int32_t UnlockedCount();

    // Writes every line from the progress.
    void Fill();

  protected:
    void Start() override { Fill(); }
};

}  // namespace game
