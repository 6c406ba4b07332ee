#include "VoiceScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ParseError.h"
#include "VoiceProcessor.h"

namespace sz::audio {
namespace {

TEST(VoiceScript, ReadsLinesWithDefaultsAndOverrides) {
    std::vector<VoiceLine> lines = ParseVoiceScript(
        "# comment\n@voice en-gb\n@speed 140\nVOX_A\tFirst blood!\n\n"
        "VOX_B\t{speed=120 pitch=20}  Who will survive?!\n@pitch 50\nN_ZEPH\tZeph!\n",
        "voice.txt");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].key, "VOX_A");
    EXPECT_EQ(lines[0].text, "First blood!");
    EXPECT_EQ(lines[0].settings.voice, "en-gb");
    EXPECT_DOUBLE_EQ(lines[0].settings.speed, 140);
    EXPECT_EQ(lines[1].text, "Who will survive?!");
    EXPECT_DOUBLE_EQ(lines[1].settings.speed, 120);
    EXPECT_DOUBLE_EQ(lines[1].settings.pitch, 20);
    EXPECT_DOUBLE_EQ(lines[2].settings.speed, 140);  // overrides do not leak to later lines
    EXPECT_DOUBLE_EQ(lines[2].settings.pitch, 50);
}

TEST(VoiceScript, RejectsMalformedLines) {
    const char* bad[] = {
        "VOX_A First blood!\n",      // no tab
        "VOX_A\tone\nVOX_A\ttwo\n",  // twice
        "vox_a\tlower case key\n",
        "VOX_A\t{speed=fast} text\n",
        "VOX_A\t{speed=100 text\n",
        "@loudness 3\n",
        "@shift 0.1\n",
        "VOX_A\t\n",
    };
    for (const char* text : bad) {
        EXPECT_THROW(ParseVoiceScript(text, "voice.txt"), ParseError) << text;
    }
}

TEST(VoiceScript, AnnouncerShapingTrimsDeepensAndResamples) {
    // Half a second of a buzzy vowel between stretches of silence, as speech comes out.
    Signal speech;
    speech.rate = 22050;
    for (int i = 0; i < 22050 * 2; ++i) {
        double t = double(i) / speech.rate;
        bool voiced = t > 0.7 && t < 1.2;
        double v = voiced ? 0.3 * std::sin(2 * std::numbers::pi * 120 * t) +
                                0.2 * std::sin(2 * std::numbers::pi * 720 * t)
                          : 0.0;
        speech.samples.push_back(float(v));
    }
    VoiceSettings settings;
    settings.shift = 0.9;
    Signal out = ShapeAnnouncer(speech, settings, 44100);
    EXPECT_EQ(out.rate, 44100);
    EXPECT_EQ(out.channels, 1);
    // 0.5 s of sound slowed to 0.56 s, plus breaths and a short room, not the silences.
    EXPECT_GT(out.Seconds(), 0.55);
    EXPECT_LT(out.Seconds(), 1.3);
    EXPECT_EQ(out.samples.back(), 0.0f);
}

}  // namespace
}  // namespace sz::audio
