// The settings screen: the labels of a fresh install, the cycling of the four match settings
// (kept only when the screen is left by its back button), and the player's own settings, which
// take effect and are kept at once.

#include "game/frontend/SettingsController.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "game/audio/AudioManager.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/progress/LocalData.h"
#include "tests/scenario/FrontEndFixture.h"

namespace game::test {
namespace {

// Opens the settings screen, presses its row buttons by name, and compares the shown text with
// what is stored. The tests keep two kinds of rows apart: match settings live on the screen until
// the back button stores them, while volumes, full screen and flashes are stored with each press.
// Opening the screen a second time shows which values were really kept.
class SettingsTest : public FrontEndFixture {
  protected:
    void TearDown() override {
        // Full screen is static state that outlives a test, so it is switched off here for the
        // next one.
        engine::Screen::SetFullscreen(false);
        FrontEndFixture::TearDown();
    }
    void PressTimes(const std::string& button, int times) {
        // A failed press ends this loop and the helper, but not the calling test.
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(Press(button)) << button;
    }
};

TEST_F(SettingsTest, AFreshInstallShowsTheDefaults) {
    Open(SceneNames::Settings);
    EXPECT_EQ(TextOf("DifficultyText"), "1 - EZ PZ");
    EXPECT_EQ(TextOf("KillerFrequencyText"), "Just Right");
    EXPECT_EQ(TextOf("PowerFrequencyText"), "Just Right");
    EXPECT_EQ(TextOf("ControlSchemeText"), "2-Handed Mode");
    EXPECT_EQ(TextOf("MusicVolumeText"), "100%");
    EXPECT_EQ(TextOf("EffectsVolumeText"), "100%");
    EXPECT_EQ(TextOf("VoiceVolumeText"), "100%");
    EXPECT_EQ(TextOf("FullScreenText"), "Off");
    EXPECT_EQ(TextOf("ReduceFlashesText"), "Off");
    EXPECT_TRUE(AudioManager::instance->IsBGMPlaying("BGM_SUBMERGED"));
    EXPECT_TRUE(Logged("Saved Game!"));
}

// The row is the name of the text object and also the stem of its two buttons: DifficultyText has
// DifficultyTextOn and DifficultyTextBack.
struct Cycle {
    const char* row;
    bool forward;
    int presses;
    const char* label;
};

void PrintTo(const Cycle& c, std::ostream* os) {
    *os << c.row << (c.forward ? " on " : " back ") << c.presses;
}

class SettingsCycles : public SettingsTest, public ::testing::WithParamInterface<Cycle> {};

TEST_P(SettingsCycles, StepsWrapBothWays) {
    const Cycle& c = GetParam();
    Open(SceneNames::Settings);
    PressTimes(std::string(c.row) + (c.forward ? "On" : "Back"), c.presses);
    EXPECT_EQ(TextOf(c.row), c.label);
    EXPECT_TRUE(AudioManager::instance->IsSFXPlaying("SFX_TOGGLE"));
}

// Difficulty has four values, so four steps on return to the start and one step back reaches the
// last. The frequencies have three and start in the middle, so one step back gives Scarce and two
// give Heavy Traffic. The control scheme has two.
INSTANTIATE_TEST_SUITE_P(Rows, SettingsCycles,
                         ::testing::Values(Cycle{"DifficultyText", true, 1, "2 - Normal"},
                                           Cycle{"DifficultyText", true, 3, "4 - PRO"},
                                           Cycle{"DifficultyText", true, 4, "1 - EZ PZ"},
                                           Cycle{"DifficultyText", false, 1, "4 - PRO"},
                                           Cycle{"DifficultyText", false, 2, "3 - HARD"},
                                           Cycle{"KillerFrequencyText", true, 1, "Heavy Traffic"},
                                           Cycle{"KillerFrequencyText", true, 2, "Scarce"},
                                           Cycle{"PowerFrequencyText", false, 1, "Scarce"},
                                           Cycle{"PowerFrequencyText", false, 2, "Heavy Traffic"},
                                           Cycle{"ControlSchemeText", true, 1, "1-Handed Mode"},
                                           Cycle{"ControlSchemeText", false, 2, "2-Handed Mode"}));

TEST_F(SettingsTest, TheMatchSettingsAreKeptOnlyByTheBackButton) {
    Open(SceneNames::Settings);
    ASSERT_TRUE(Press("DifficultyTextOn"));
    ASSERT_TRUE(Press("KillerFrequencyTextOn"));
    ASSERT_TRUE(Press("ControlSchemeTextOn"));
    EXPECT_FALSE(engine::Settings::HasKey(Prefs::DIFFICULTY));  // toggling stores nothing
    // The screen is loaded again without its back button, so the three changes above are lost.
    Open(SceneNames::Settings);                                 // left some other way
    EXPECT_FALSE(engine::Settings::HasKey(Prefs::DIFFICULTY));
    EXPECT_EQ(TextOf("DifficultyText"), "1 - EZ PZ");

    // One step back from the first difficulty wraps to the fourth, which is stored as 3 because
    // the values count from 0.
    ASSERT_TRUE(Press("DifficultyTextBack"));
    ASSERT_TRUE(Press("PowerFrequencyTextOn"));
    // Cleared so that a true value below can only come from the back button.
    LocalData::toSave = false;
    ASSERT_TRUE(Press("BackButton"));
    EXPECT_EQ(Stored(Prefs::DIFFICULTY), 3);
    // This row and the control scheme were not touched since the reload, yet they are stored too:
    // leaving writes all four.
    EXPECT_EQ(Stored(Prefs::KILLERFREQ), 1);
    EXPECT_EQ(Stored(Prefs::POWERFREQ), 2);
    EXPECT_EQ(Stored(Prefs::CONTROLS), 1);
    EXPECT_TRUE(LocalData::toSave);
    EXPECT_EQ(Asked(), SceneNames::MainMenu);
    EXPECT_TRUE(AudioManager::instance->IsSFXPlaying("SFX_READY"));
    Step();
    Open(SceneNames::Settings);
    EXPECT_EQ(TextOf("DifficultyText"), "4 - PRO");
    EXPECT_EQ(TextOf("PowerFrequencyText"), "Heavy Traffic");
}

TEST_F(SettingsTest, AStoredValueOutOfRangeReadsAsTheDefault) {
    // Difficulty runs from 0 to 3 and the control scheme from 0 to 1, so one value lies above its
    // range and the other below.
    Pref(Prefs::DIFFICULTY, 9);
    Pref(Prefs::CONTROLS, -1);
    Open(SceneNames::Settings);
    EXPECT_EQ(TextOf("DifficultyText"), "1 - EZ PZ");
    EXPECT_EQ(TextOf("ControlSchemeText"), "2-Handed Mode");
}

TEST_F(SettingsTest, VolumesTakeEffectAtOnceAndAreKept) {
    Open(SceneNames::Settings);
    AudioManager* audio = AudioManager::instance;
    ASSERT_NE(audio, nullptr);
    // front() on an empty list is undefined, hence the check before it.
    ASSERT_FALSE(audio->BGMs.empty());
    const BGM& music = audio->BGMs.front();
    const SFX& effect = audio->SFXs.front();
    PressTimes("MusicVolumeTextBack", 3);
    // Ten steps bring 100% down to 0%; the last two presses must change nothing.
    PressTimes("EffectsVolumeTextBack", 12);  // held at silent
    PressTimes("VoiceVolumeTextOn", 2);       // held at full
    EXPECT_EQ(TextOf("MusicVolumeText"), "70%");
    EXPECT_EQ(TextOf("EffectsVolumeText"), "0%");
    EXPECT_EQ(TextOf("VoiceVolumeText"), "100%");
    // Volumes are stored in tenths, so three steps down from 10 leave 7, shown as 70%.
    EXPECT_EQ(Stored(Prefs::MUSIC_VOLUME), 7);
    EXPECT_EQ(Stored(Prefs::EFFECTS_VOLUME), 0);
    EXPECT_EQ(Stored(Prefs::VOICE_VOLUME), 10);
    // The setting scales the track's own volume and does not replace it.
    EXPECT_FLOAT_EQ(music.source->volume(), music.volume * 0.7f);
    EXPECT_FLOAT_EQ(effect.source->volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio->VOXs.front().source->volume(), 0.5f);
}

TEST_F(SettingsTest, FullScreenAndFewerFlashesAreKeptAtOnce) {
    Open(SceneNames::Settings);
    ASSERT_TRUE(Press("FullScreenTextOn"));
    EXPECT_TRUE(engine::Screen::fullscreen());
    EXPECT_EQ(Stored(Prefs::FULL_SCREEN), 1);
    EXPECT_EQ(TextOf("FullScreenText"), "On");
    // With only two values, a step back from Off gives On just as a step forward would.
    ASSERT_TRUE(Press("ReduceFlashesTextBack"));
    EXPECT_EQ(Stored(Prefs::REDUCE_FLASHES), 1);
    EXPECT_EQ(TextOf("ReduceFlashesText"), "On");
    ASSERT_TRUE(Press("ReduceFlashesTextOn"));
    EXPECT_EQ(Stored(Prefs::REDUCE_FLASHES), 0);
    // Neither setting needed the back button to survive a new opening of the screen.
    Open(SceneNames::Settings);
    EXPECT_EQ(TextOf("FullScreenText"), "On");
    EXPECT_EQ(TextOf("ReduceFlashesText"), "Off");
}

}  // namespace
}  // namespace game::test
