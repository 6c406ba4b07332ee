/*
 * Builds the tutorial's step table once and answers lookups in it by counter value. Page and Live
 * fill in the two common shapes of a step, BuildTable adjusts the few steps that need more, and
 * Table keeps the finished vector, so that the pointers from Find and the span from All stay valid
 * while the program runs. Nothing here acts on a step; the fields only describe it. The counter
 * does not simply rise by one per entry: seqAfter leads it through the inserted pages 101 and 102
 * and back from 109 to the main run.
 */
#include "game/tutorial/TutorialSteps.h"

#include <vector>

namespace game {

namespace {

using Kind = TutorialStep::Kind;
using Set = TutorialStep::Set;

// The keys and pad buttons beside the pages that teach the on-screen buttons; the keys are seat
// one's as bound on the settings screen (KeyBindings::Fill).
constexpr const char* kMoveControls =
    "Keys: {LEFT} (left) and {RIGHT} (right)   |   Game pad: d-pad or stick";
constexpr const char* kTapControls =
    "Keys: tap {LEFT} or {RIGHT}   |   Game pad: tap the d-pad or stick";
constexpr const char* kHoldControls =
    "Keys: hold {LEFT} or {RIGHT}   |   Game pad: hold the d-pad or stick";
constexpr const char* kSpecialControls = "Key: {SPECIAL}   |   Game pad: left shoulder button (LB)";

// A step made here keeps the defaults of TutorialStep, so it hides the second fighter and leaves
// the barrage as it is; a page that needs something else is changed before it is pushed. The text
// pointers are stored, not copied, so pass string literals.
TutorialStep Page(int seq, const char* text, const char* label, std::optional<int> picture = {},
                  const char* controls = nullptr) {
    TutorialStep s;
    s.seq = seq;
    s.kind = Kind::kPage;
    s.page = TutorialPage{text, label, picture, controls};
    return s;
}

// With no page given, the text stays null and pageAfter stays 0, so the exercise has no timed end
// of its own.
TutorialStep Live(int seq, Set secondFighter, Set barrage) {
    TutorialStep s;
    s.seq = seq;
    s.kind = Kind::kLive;
    s.secondFighter = secondFighter;
    s.barrage = barrage;
    return s;
}

// A live exercise that turns into a page after `seconds`.
TutorialStep Live(int seq, Set secondFighter, Set barrage, double seconds, TutorialPage page) {
    TutorialStep s = Live(seq, secondFighter, barrage);
    s.pageAfter = seconds;
    s.page = page;
    return s;
}

std::vector<TutorialStep> BuildTable() {
    std::vector<TutorialStep> t;

    // The null label and the empty picture keep whatever the panel already has, and both
    // kUntouched switches leave the scene as it is during the five seconds.
    TutorialStep welcome = Live(0, Set::kUntouched, Set::kUntouched, 5.0,
                                {"Welcome to Smash Zorlins! \r\nBut before anything else, let me "
                                 "teach you the basics.",
                                 nullptr,
                                 {}});
    welcome.timeScaleUntouched = true;
    welcome.music = "BGM_SILENT";
    t.push_back(welcome);

    TutorialStep buttons = Page(1, "Press the buttons below to move your character left or right.",
                                "Fair enough.", 0, kMoveControls);
    // Advancing adds one, so 100 leads to 101. Without this the counter would go from 1 to 2 and
    // pass by both inserted pages.
    buttons.seqAfter = 100;  // the button's advance lands on page 101
    t.push_back(buttons);
    // No seqAfter is needed here, since one up from 101 is already the next page, 102.
    t.push_back(Page(101, "Tapping it once will make your character jump to that direction",
                     nullptr, 1, kTapControls));
    TutorialStep dash =
        Page(102, "Press-holding it will make your character dash.", nullptr, 2, kHoldControls);
    // Leads back to the main run: 1 + 1 = 2, where 102 + 1 = 103 is not in the table and Find
    // would return null.
    dash.seqAfter = 1;  // the button's advance lands on step 2
    t.push_back(dash);
    // kNoPicture hides the pictures, while leaving the argument out would keep the current one.
    t.push_back(Page(2, "Try it now! I'll give you 5 seconds to practice flying!",
                     "Sure, let's go!", TutorialSteps::kNoPicture, kMoveControls));

    t.push_back(Live(3, Set::kOff, Set::kUntouched, 8.0,
                     {"Nice one! \r\nGot the hang of flying?", "That was fun!", {}}));
    t.push_back(Page(4, "Now try to dodge the flying chainsaws!", "Wait, what?!"));
    t.push_back(Live(5, Set::kOff, Set::kOn, 30.0,
                     {"Getting hit by these killers will damage you severly, \r\nand once your "
                      "Health drops to 0, these chainsaws will kill you!",
                      "I almost died!", 3}));
    t.push_back(Page(6, "Good! Now let me teach you how to fight.", "Yes, finally!"));

    TutorialStep goal = Page(7,
                             "Your goal is to Smash your opponent by hitting them hard, and to "
                             "push them towards the flying chainsaws.",
                             "Okay, so?", 4);
    // Page leaves the barrage untouched, so a page that must have it stopped has to say so.
    goal.barrage = Set::kOff;
    goal.easiest = true;
    t.push_back(goal);
    t.push_back(Page(8, "Now try to hit your enemy with all your might!", "Whohooo!"));
    // No entry leads from here to 109, as one up from 9 is 10; that page shows only when the
    // counter is set to 109 from outside this table.
    t.push_back(Live(9, Set::kOn, Set::kOn));

    TutorialStep smashed =
        Page(109, "Smashing your enemies damages and stuns them a bit", "Amazing!", 3);
    smashed.secondFighter = Set::kUntouched;  // the one page that keeps the opponent in view
    smashed.barrage = Set::kOff;
    smashed.easiest = true;
    // 9 + 1 = 10 rejoins the main run; one up from 109 would be 110, which is not listed.
    smashed.seqAfter = 9;  // the button's advance lands on step 10
    t.push_back(smashed);

    t.push_back(Page(10, "Now time to teach you to use your special move!", "Exhillirating!"));
    t.push_back(Page(11, "The Percentage(%) besides your face is called the Special Gauge.",
                     "Okay...?", 0));
    t.push_back(Page(12,
                     "You fill it up by smashing your enemies. It also fills up faster "
                     "automatically the lesser Health you have.",
                     "Okay...?", 0));
    t.push_back(Page(13,
                     "You can also get some random powerUps flying around. \r\nGetting the Burger "
                     "increases your Special Gauge, while the Sundae heals you a bit.",
                     "Good to know.", 8));
    t.push_back(Page(14,
                     "Once it's full, you'll notice your character will have a yellowish Aura "
                     "reminiscent of some Dragon fighters.",
                     "Wow.", 5));
    t.push_back(Page(15,
                     "Then Tap on your FACE to use your special skill!\r\nDifferent Zorlins have "
                     "different kinds of Special Move!",
                     "Lemme try!", 6, kSpecialControls));
    t.push_back(Page(16,
                     "Now go and try to defeat your enemy!\r\nRemember to tap your Face Icon "
                     "whenever your Special Gauge is Ready to use your Special Move!",
                     "Let's go!", 3, kSpecialControls));

    // This fight has no timed page either, just the help loop after five game seconds.
    TutorialStep fight = Live(17, Set::kOn, Set::kOff);
    fight.helpAfter = 5.0;
    t.push_back(fight);

    t.push_back(Page(18,
                     "And..that's it!\r\nThere's a lot going on in this game, but those other "
                     "things you can easily figure out on your own. You're a pro gamer.",
                     "Yes! I am!"));
    t.push_back(
        Page(19, "Now it's time for you to actually play the game. Do your best!", "Okay thanks!"));

    TutorialStep leave;
    leave.seq = 20;
    leave.kind = Kind::kLeave;
    t.push_back(leave);
    return t;
}

// The local static is built on the first call and never changed afterwards; adding to it later
// could move the steps and leave earlier pointers from Find dangling.
const std::vector<TutorialStep>& Table() {
    static const std::vector<TutorialStep> table = BuildTable();
    return table;
}

}  // namespace

// Searches by seq because position and counter differ: step 2 sits at index 4, behind 0, 1, 101
// and 102. If two entries shared a seq, the first would win.
const TutorialStep* TutorialSteps::Find(int seq) {
    for (const TutorialStep& s : Table())
        if (s.seq == seq)
            return &s;
    return nullptr;
}

// The view follows table order, not counter order.
std::span<const TutorialStep> TutorialSteps::All() {
    return Table();
}

}  // namespace game
