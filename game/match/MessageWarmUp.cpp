/*
 * Gathers caption strings from PromptMessage and the fighters' names, then Apply replaces the
 * prepared lists of the finisher text and both smash texts with them. A missing text or fighter is
 * skipped.
 */
#include "game/match/MessageWarmUp.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/GameController.h"
#include "game/match/PromptMessage.h"

namespace game {

std::vector<std::string> MessageWarmUp::FinisherTexts(const YourZorlin* one,
                                                      const YourZorlin* two) {
    std::vector<std::string> out;
    // Keeps the first-seen order and drops repeats: combos 0 to 10 yield just five grades, and two
    // fighters of one name share four captions instead of adding eight.
    auto add = [&out](std::string s) {
        if (std::find(out.begin(), out.end(), s) == out.end())
            out.push_back(std::move(s));
    };
    // Grades by the killer's combo; past the top one they all read the same.
    for (int combo = 0; combo <= 10; ++combo)
        add(PromptMessage::GetDeadlyHitMessages(combo).MainMessage());
    for (const YourZorlin* f : {one, two})
        if (f)
            for (const char* what : {" HIT!", " SMASH!", " GOT SPECIAL UP!", " RECOVERED HEALTH!"})
                add(f->Name() + what);
    return out;
}

std::vector<std::string> MessageWarmUp::ComboTexts() {
    std::vector<std::string> out;
    // Both ends are included, so 2 to 9 gives eight texts.
    for (int combo = 2; combo <= kMaxCombo; ++combo)
        out.push_back(PromptMessage::ComboMessage(combo));
    return out;
}

void MessageWarmUp::Apply(GameController& gc) {
    if (engine::Text* t = gc.FinisherIDText.get())
        t->prepared = FinisherTexts(gc.WingleOne.get(), gc.WingleTwo.get());
    for (engine::Text* t : {gc.SmashText1.get(), gc.SmashText2.get()})
        if (t)
            t->prepared = ComboTexts();
}

}  // namespace game
