#pragma once

// The guided tutorial's steps as data: what each value of the step counter sets up when the
// tutorial scene starts. A page is a panel with a text, a button label and a picture over a
// frozen game; a live exercise hides the panel and lets the game run, and may end in a page
// after a while. TutorialManager reads this table and nothing else decides what a step shows.

#include <optional>
#include <span>

namespace game {

// What a page shows. An absent label leaves the button's label as it is; an absent picture
// leaves the pictures as they are; kNoPicture hides them all.
struct TutorialPage {
    const char* text = nullptr;
    const char* label = nullptr;
    std::optional<int> picture;
    // The keyboard and game-pad controls beside a page that teaches an on-screen button, so a
    // player without a touch screen is told what to press; null on every other page. "{LEFT}",
    // "{RIGHT}" and "{SPECIAL}" stand for seat one's bound keys.
    const char* controls = nullptr;
};

struct TutorialStep {
    enum class Kind {
        kPage,  // a page at once
        kLive,  // an exercise; its page (if it has text) comes after `pageAfter` seconds
        kLeave  // the tutorial is over: the main menu
    };
    // How the step treats a switch it may leave alone.
    enum class Set { kUntouched, kOff, kOn };

    int seq = 0;
    Kind kind = Kind::kPage;
    TutorialPage page;
    double pageAfter = 0.0;           // live: game seconds until the page; 0 = no page
    Set secondFighter = Set::kOff;    // pages hide the opponent, except where kOn/kUntouched
    bool timeScaleUntouched = false;  // live: leaves the game speed as it is
    Set barrage = Set::kUntouched;    // ChainsawBarrage
    bool easiest = false;             // sets the computer's strength back to 0
    std::optional<int> seqAfter;      // the counter after set-up, so the next advance lands right
    const char* music = nullptr;
    double helpAfter = 0.0;  // live: game seconds until the help loop starts; 0 = never
};

class TutorialSteps {
  public:
    static constexpr int kNoPicture = 999;
    static constexpr int kPictures = 9;

    // The step for a counter value; null for a value the table does not list.
    static const TutorialStep* Find(int seq);
    static std::span<const TutorialStep> All();
};

}  // namespace game
