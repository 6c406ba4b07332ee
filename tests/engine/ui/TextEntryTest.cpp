/*
 * Checks when a text's entry animation starts, how far it has run and what scale and alpha it
 * gives. The fixture builds a popping text inside a panel, and the tests hide and show either one,
 * then read the progress with or without running frames.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

class TextEntryTest : public ::testing::Test, public test::UiFixture {
  protected:
    TextEntryTest() {
        panel = engine.CreateObject("Panel", canvas);
        panel->AddComponent<RectTransform>()->Stretch();
        GameObject* o = engine.CreateObject("MainText", panel);
        o->AddComponent<RectTransform>()->Stretch();
        text = o->AddComponent<Text>("WHO WILL SURVIVE?!");
        text->entry = TextEntry::kPop;
        // At 60 frames a second this lasts 18 frames, which the frame counts in the tests rely on.
        text->entryDuration = 0.3f;
    }
    GameObject* panel = nullptr;
    Text* text = nullptr;
};

TEST_F(TextEntryTest, ShowingAgainRestartsTheAnimation) {
    engine.RunFrames(30);  // half a second: the entry is over
    EXPECT_FLOAT_EQ(text->entryProgress(), 1.0f);
    EXPECT_FLOAT_EQ(text->entryScale(), 1.0f);
    EXPECT_FLOAT_EQ(text->entryAlpha(), 1.0f);
    // Kept as a baseline, so the checks count only the restarts made from here on.
    const uint64_t starts = text->entryStarts();

    // Changing the string of a visible text does not restart it.
    text->text = "FIGHT FOR YOUR LIFE!";
    engine.RunFrame(test::kFrame);
    EXPECT_EQ(text->entryStarts(), starts);

    // Hide and show again at once, as the match's messages do: it starts over.
    text->gameObject().SetActive(false);
    // No frame runs before the checks, so activation itself must reset the entry to its enlarged,
    // transparent start.
    text->gameObject().SetActive(true);
    EXPECT_EQ(text->entryStarts(), starts + 1);
    EXPECT_FLOAT_EQ(text->entryProgress(), 0.0f);
    EXPECT_GT(text->entryScale(), 1.2f);
    EXPECT_FLOAT_EQ(text->entryAlpha(), 0.0f);
    // Nine frames are 0.15 of 0.3 seconds, about half way; the bounds leave room for a frame
    // either side.
    engine.RunFrames(9);
    EXPECT_GT(text->entryProgress(), 0.4f);
    EXPECT_LT(text->entryProgress(), 0.6f);

    // Shown again through a parent, too.
    engine.RunFrames(30);
    panel->SetActive(false);
    engine.RunFrames(3);
    // The text's own active flag was never cleared, so the restart has to come from the parent's
    // change.
    panel->SetActive(true);
    EXPECT_EQ(text->entryStarts(), starts + 2);
    EXPECT_FLOAT_EQ(text->entryProgress(), 0.0f);
}

TEST_F(TextEntryTest, RunsOnRealTimeThroughAPause) {
    // Game time stands still from here, so only unscaled time can finish the entry.
    engine.clocks().timeScale = 0.0;
    text->gameObject().SetActive(false);
    text->gameObject().SetActive(true);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(text->entryProgress(), 1.0f);
}

TEST_F(TextEntryTest, NoEntryMeansAlwaysSettled) {
    text->entry = TextEntry::kNone;
    text->gameObject().SetActive(false);
    text->gameObject().SetActive(true);
    // Read straight after showing, when a pop would still be enlarged and fully transparent.
    EXPECT_FLOAT_EQ(text->entryScale(), 1.0f);
    EXPECT_FLOAT_EQ(text->entryAlpha(), 1.0f);
}

}  // namespace
}  // namespace engine
