// The match's captions and combo counts are handed to their texts before they show, so a window
// renders none of their glyphs in the frame a hit flashes them up.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "tests/scenario/DuelFixture.h"

namespace game::test {
namespace {

class MessageWarmUpTest : public DuelFixture {};

TEST_F(MessageWarmUpTest, EveryCaptionAComputerMatchFlashesWasPreparedAFrameAhead) {
    Pref(Prefs::PLAYER1isHOOMAN, 0);
    Pref(Prefs::PLAYER2isHOOMAN, 0);
    Build("Battle");
    struct Watched {
        const char* name;
        engine::Text* text;
        std::vector<std::string> preparedBefore;
        std::string shown;
    };
    std::vector<Watched> watched{{"finisher", gc->FinisherIDText.get(), {}, {}},
                                 {"seat one's combo", gc->SmashText1.get(), {}, {}},
                                 {"seat two's combo", gc->SmashText2.get(), {}, {}},
                                 {"main line", gc->MainText.get(), {}, {}}};
    std::map<std::string, std::set<std::string>> seen;
    const double until = engine::Time::time() + 90.0;
    while (engine::Time::time() < until) {
        for (Watched& w : watched) {
            ASSERT_NE(w.text, nullptr) << w.name;
            w.preparedBefore = w.text->prepared;
        }
        Step();
        for (Watched& w : watched) {
            const std::string now =
                w.text->gameObject().activeInHierarchy() ? w.text->text : std::string();
            if (now == w.shown)
                continue;
            w.shown = now;
            // Left to be made when shown: a finish notice with its points, and the main line's
            // kill and win messages (drawn at random from long tables as the match slows).
            const bool fixed = w.text == gc->MainText.get() ? now == "FIGHT FOR YOUR LIFE!"
                                                            : now.find("BP") == std::string::npos;
            if (now.empty() || !fixed)
                continue;
            seen[w.name].insert(now);
            EXPECT_NE(std::find(w.preparedBefore.begin(), w.preparedBefore.end(), now),
                      w.preparedBefore.end())
                << w.name << " showed \"" << now << "\" unprepared";
        }
    }
    EXPECT_EQ(seen["main line"].size(), 1u) << "the greeting's second phase";
    EXPECT_FALSE(seen["finisher"].empty()) << "the computers never hit each other";
    EXPECT_FALSE(seen["seat one's combo"].empty() && seen["seat two's combo"].empty())
        << "no combo was ever shown";
}

}  // namespace
}  // namespace game::test
