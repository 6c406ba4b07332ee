/*
 * Checks sound-effect recipes from text to finished clip: parsing into layers, rejection with a
 * line number, repeatable rendering, clip length and refusal of silent results. Each test feeds a
 * literal recipe to ParseSfxRecipe, and the later ones pass the result to RenderSfx at 44100 Hz.
 * The tests share only the constant kRecipe, so their order does not matter.
 */
#include "SfxRecipe.h"

#include <gtest/gtest.h>

#include "Leveller.h"
#include "ParseError.h"
#include "WavFile.h"

namespace sz::audio {
namespace {

constexpr const char* kRecipe = R"(# a test hit
seed 9
gain 0.8
reverb room=0.4 wet=0.2
layer wave=noise bp=3000:800 q=1.5 dur=0.05 a=0.001 d=0.05 s=0 r=0.02 repeat=3 interval=0.1
layer wave=sine f=160:60 dur=0.1 a=0.001 d=0.1 s=0 r=0.04 amp=0.7 # trailing comment
)";

TEST(SfxRecipe, ParsesStatementsAndLayerParameters) {
    SfxRecipe r = ParseSfxRecipe(kRecipe, "TEST");
    EXPECT_EQ(r.seed, 9u);
    EXPECT_DOUBLE_EQ(r.gain, 0.8);
    EXPECT_DOUBLE_EQ(r.reverb.room, 0.4);
    ASSERT_EQ(r.layers.size(), 2u);
    const Layer& noise = r.layers[0];
    EXPECT_EQ(noise.wave, Wave::Noise);
    EXPECT_DOUBLE_EQ(noise.bp0, 3000);
    EXPECT_DOUBLE_EQ(noise.bp1, 800);
    EXPECT_EQ(noise.repeat, 3);
    const Layer& thump = r.layers[1];
    EXPECT_TRUE(thump.absolute);
    EXPECT_DOUBLE_EQ(thump.freq0, 160);
    EXPECT_DOUBLE_EQ(thump.freq1, 60);
    EXPECT_DOUBLE_EQ(thump.amp, 0.7);
}

TEST(SfxRecipe, RejectsMistakesWithTheirLine) {
    struct Case {
        const char* text;
        // The name given to the parser, then a colon and the line counted from 1. Blank lines
        // count, so beep after two newlines is reported as BAD:3.
        const char* where;
    };
    const Case cases[] = {
        {"layer wave=sine f=440\nlayer wave=sine frq=440\n", "BAD:2"},
        {"layer wave=hum\n", "BAD:1"},
        {"layer wave=sine amp=loud\n", "BAD:1"},
        {"layer wave=sine f=1:2:3\n", "BAD:1"},
        {"\n\nbeep 3\n", "BAD:3"},
        {"layer wave=sine a=-1\n", "BAD:1"},
        {"layer wave=sine a=1 a=2\n", "BAD:1"},
        {"gain 1\n", "BAD"},  // no layer at all
    };
    for (const Case& c : cases) {
        try {
            ParseSfxRecipe(c.text, "BAD");
            // Reached only when parsing succeeded. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ParseError& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

TEST(SfxRecipe, RendersTheSameBytesEveryTimeAndTheSeedMatters) {
    SfxRecipe r = ParseSfxRecipe(kRecipe, "TEST");
    std::vector<uint8_t> first = EncodeWav16(RenderSfx(r, 44100));
    std::vector<uint8_t> second = EncodeWav16(RenderSfx(r, 44100));
    EXPECT_EQ(first, second);
    // Nothing but the seed changes, so any difference in the bytes comes from it.
    r.seed = 10;
    EXPECT_NE(EncodeWav16(RenderSfx(r, 44100)), first);
}

TEST(SfxRecipe, EndsWhenItsTailHasFadedAndEndsOnSilence) {
    SfxRecipe r = ParseSfxRecipe("layer wave=sine f=440 dur=0.1 a=0.001 d=0.1 s=1 r=0.05\n", "T");
    Signal s = RenderSfx(r, 44100);
    // dur 0.1 plus r 0.05 gives 0.15 s, which the two bounds bracket.
    EXPECT_GT(s.Seconds(), 0.14);
    EXPECT_LT(s.Seconds(), 0.2);
    EXPECT_EQ(s.samples.back(), 0.0f);
}

TEST(SfxRecipe, SilentRecipeIsRejected) {
    const char* quiet[] = {
        "layer wave=sine f=440 dur=0.2 amp=0\n",
        "layer wave=sine f=440 dur=0.2 amp=0.001\n",                      // -60 dB
        "layer wave=noise dur=0.2 lp=20 amp=0.01\n",                      // filtered away
        "layer wave=sine f=440 start=0.5 dur=0.2 amp=0.5\nlength 0.3\n",  // cut before it starts
    };
    for (const char* text : quiet) {
        // Parsing and rendering stay outside EXPECT_THROW: a quiet recipe is valid, and only
        // RequireAudible may refuse it.
        Signal s = RenderSfx(ParseSfxRecipe(text, "SFX_QUIET"), 44100);
        EXPECT_THROW(RequireAudible(s, "SFX_QUIET"), SilentClipError) << text;
    }
    // The counterpart that must pass: amp 0.05 is about -26 dB.
    Signal fine =
        RenderSfx(ParseSfxRecipe("layer wave=sine f=440 dur=0.2 amp=0.05\n", "OK"), 44100);
    EXPECT_NO_THROW(RequireAudible(fine, "OK"));
}

}  // namespace
}  // namespace sz::audio
