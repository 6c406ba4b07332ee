#pragma once

// The messages a match may flash in the middle of play, handed to their texts ahead (the
// texts' `prepared`), so that a hit's caption or a combo count does not render its glyphs in
// the frame it first shows. Only fixed texts: the kill and win messages, drawn at random from
// long tables when the match slows or ends, are left to be made when shown.

#include <string>
#include <vector>

namespace game {

class GameController;
class YourZorlin;

class MessageWarmUp {
  public:
    // The finisher caption's texts: every deadly-hit grade and each fighter's own hit, smash and
    // pick-up captions.
    static std::vector<std::string> FinisherTexts(const YourZorlin* one, const YourZorlin* two);
    // A seat's combo counts, from the first shown (2) to kMaxCombo.
    static std::vector<std::string> ComboTexts();
    static constexpr int kMaxCombo = 9;
    // Fills the controller's texts' lists once the fighters are seated.
    static void Apply(GameController& gc);
};

}  // namespace game
