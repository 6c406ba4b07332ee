// The match's messages laid out with the real font at 1920 x 1080: every main text and subtitle
// of the message tables fits its box, the two never overlap and both stay on the canvas.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sdl/TextCache.h"
#include "game/core/EnumTraits.h"
#include "game/core/ZorlinRules.h"
#include "game/match/PromptMessage.h"
#include "tests/scenario/DuelFixture.h"
#include "tests/scenario/TextLayoutSupport.h"

namespace game::test {
namespace {

using Message = std::pair<std::string, std::string>;  // main text, subtitle

// Every pair the match shows in its main text and subtitle, each death line for every name.
std::set<Message> EveryMessage() {
    std::set<Message> out;
    engine::Random::Global().Seed(7);
    // The tables hand out random records: enough draws see every one of them.
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        const PromptMessage ready = PromptMessage::GetRandomReadyMessages();
        out.insert({"WHO WILL SURVIVE?!", ready.MainMessage()});
        out.insert({"FIGHT FOR YOUR LIFE!", ready.fMainMessage()});
    }
    const PromptMessage coop = PromptMessage::GetRandomCoopMessages();
    out.insert({coop.MainMessage(), coop.SubMessage()});
    out.insert({coop.fMainMessage(), coop.fSubMessage()});

    std::vector<PromptMessage> deaths;
    for (int i = 0; i < kDraws / 10; ++i)
        for (PromptMessage m :
             {PromptMessage::GetRandomAccidentDeadMessages(),
              PromptMessage::GetRandomSpecialKillMessages(),
              PromptMessage::GetRandomTechnicalKillMessages(), PromptMessage::GetVorlaKillMessage(),
              PromptMessage::GetRandomCoopKillMessages(),
              PromptMessage::GetRandomHealthCardMessages(), PromptMessage::GetDangerMessages()})
            deaths.push_back(std::move(m));
    for (Enums::ZorlinName zorlin : RealCharacters()) {
        const std::string name(EnumName(zorlin));
        for (const PromptMessage& m : deaths)
            out.insert({name + m.MainMessage(), m.SubMessage()});
        for (const char* main : {"FIGHT END!", "CONFLICT RESOLVED!", "GAME SET!",
                                 "VENGEANCE IS SERVED!", "PARTY IS OVER!", "GAME OVER!"})
            out.insert({main, "Justice is with " + name});
        out.insert({"GAME OVER!", "Ay, patay si " + name});
        out.insert({"GAME OVER!", "Nadali ka ni " + name});
        out.insert({"PARTY IS OVER!", "Bati na kayo ni " + name});
    }
    return out;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

class MessageLayoutTest : public DuelFixture {};

TEST_F(MessageLayoutTest, EveryMessageFitsItsBoxAndTheTwoLinesNeverOverlap) {
    Build("Battle");
    ASSERT_NE(gc->MainText.get(), nullptr);
    ASSERT_NE(gc->SubText.get(), nullptr);
    engine::TextCache fonts(nullptr);  // measures with the game's font; draws nothing
    if (!engine::TextCache::DefaultFontPath(true))
        GTEST_SKIP() << "no font on this machine";
    const engine::Rect canvas{0.0f, 0.0f, engine::Canvas::kReferenceSize.x,
                              engine::Canvas::kReferenceSize.y};
    const engine::Rect mainBox = PixelBox(*gc->MainText);
    const engine::Rect subBox = PixelBox(*gc->SubText);
    ASSERT_TRUE(Inside(mainBox, canvas));
    ASSERT_TRUE(Inside(subBox, canvas));
    // Nothing the match shows at the same moment shares room: kill counts, combos, the finish
    // notice, the message.
    const std::vector<engine::Text*> shownTogether = {
        gc->LeftKillsText.get(), gc->RightKillsText.get(), gc->SmashText1.get(),
        gc->SmashText2.get(),    gc->FinisherIDText.get(), gc->MainText.get(),
        gc->SubText.get()};
    for (size_t i = 0; i < shownTogether.size(); ++i) {
        ASSERT_NE(shownTogether[i], nullptr);
        const engine::Rect a = PixelBox(*shownTogether[i]);
        EXPECT_TRUE(Inside(a, canvas)) << shownTogether[i]->gameObject().name;
        for (size_t j = i + 1; j < shownTogether.size(); ++j)
            EXPECT_FALSE(Overlap(a, PixelBox(*shownTogether[j])))
                << shownTogether[i]->gameObject().name << " and "
                << shownTogether[j]->gameObject().name;
    }

    const std::set<Message> messages = EveryMessage();
    ASSERT_GT(messages.size(), 400u);
    int wrapped = 0;
    for (const auto& [main, sub] : messages) {
        const auto mainFit = fonts.Fit(main, StyleOf(*gc->MainText), mainBox);
        const auto subFit = fonts.Fit(sub, StyleOf(*gc->SubText), subBox);
        ASSERT_TRUE(mainFit && subFit);
        EXPECT_TRUE(Inside(mainFit->area, mainBox)) << main;
        EXPECT_TRUE(Inside(subFit->area, subBox)) << sub;
        EXPECT_FALSE(Overlap(mainFit->area, subFit->area)) << main << " / " << sub;
        wrapped += mainFit->lines.size() > 1 ? 1 : 0;
    }
    // Two-line texts (" HAS \r\nBEEN SLAIN!") are among them, the tallest case.
    EXPECT_GT(wrapped, 0);
}

}  // namespace
}  // namespace game::test
