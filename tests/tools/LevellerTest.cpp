#include "Leveller.h"
#include "ParseError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Random.h"

namespace sz::audio {
namespace {

Signal Tone(double amplitude, double seconds, int channels = 1, double hz = 997) {
    Signal s;
    s.channels = channels;
    const size_t n = size_t(seconds * s.rate);
    for (size_t i = 0; i < n; ++i) {
        float v = float(amplitude * std::sin(2 * std::numbers::pi * hz * i / s.rate));
        for (int c = 0; c < channels; ++c)
            s.samples.push_back(v);
    }
    return s;
}

Signal DecayingNoise(double amplitude, double seconds) {
    Signal s;
    Random r(5);
    const size_t n = size_t(seconds * s.rate);
    for (size_t i = 0; i < n; ++i) {
        s.samples.push_back(float(amplitude * r.Range(-1, 1) * std::exp(-8.0 * i / s.rate)));
    }
    return s;
}

TEST(Leveller, MeasuresKnownSignals) {
    // A full-scale 1 kHz sine reads -3.01 on a loudness meter; in the game a mono clip plays
    // on both speakers, so the same sound in stereo reads the same.
    EXPECT_NEAR(Loudness(Tone(1.0, 1.0)), -3.01, 0.05);
    EXPECT_NEAR(Loudness(Tone(1.0, 1.0, 2)), -3.01, 0.05);
    // The weighting: deep bass counts for less, presence for more.
    EXPECT_LT(Loudness(Tone(1.0, 1.0, 1, 40)), -5.0);
    EXPECT_GT(Loudness(Tone(1.0, 1.0, 1, 4000)), -0.5);
    EXPECT_NEAR(RmsDb(Tone(0.1, 1.0)), -23.01, 0.05);
    EXPECT_NEAR(PeakDb(Tone(0.5, 1.0)), -6.02, 0.05);
    // Silence between two bursts does not drag the gated loudness down.
    Signal gapped = Tone(0.1, 0.5);
    gapped.samples.resize(gapped.samples.size() + 44100 * 3, 0.0f);
    EXPECT_NEAR(Loudness(gapped), Loudness(Tone(0.1, 0.5)), 0.5);  // ungated: -8.5 dB
}

TEST(Leveller, IntegratedLoudnessReadsAsABroadcastMeterDoes) {
    // Reference levels: a full-scale 1 kHz sine reads 0 LUFS on two channels, -3.01 on one.
    EXPECT_NEAR(IntegratedLoudness(Tone(1.0, 2.0, 2)), 0.0, 0.05);
    Signal left = Tone(1.0, 2.0, 2);
    for (size_t i = 1; i < left.samples.size(); i += 2)
        left.samples[i] = 0.0f;
    EXPECT_NEAR(IntegratedLoudness(left), -3.01, 0.05);
    // A mono clip plays on both speakers: dual mono.
    EXPECT_NEAR(IntegratedLoudness(Tone(1.0, 2.0)), 0.0, 0.05);
    // A short blip is one block of 400 ms with the silence after it: a quarter of it sounds.
    EXPECT_NEAR(IntegratedLoudness(Tone(1.0, 0.1)), -6.02, 0.1);
    // The relative gate: a long quiet tail 30 dB down barely lowers a loud start (ungated it
    // would read -10.4; the blocks across the edge still count).
    Signal tail = Tone(1.0, 2.0);
    const Signal quiet = Tone(std::pow(10.0, -30.0 / 20.0), 20.0);
    tail.samples.insert(tail.samples.end(), quiet.samples.begin(), quiet.samples.end());
    EXPECT_NEAR(IntegratedLoudness(tail), 0.0, 0.5);
}

TEST(Leveller, BringsEveryKindOfClipToItsTarget) {
    struct Case {
        const char* what;
        Category category;
        Signal signal;
        bool looping;
    };
    Signal clipping = Tone(3.0, 1.0, 2);
    Signal spike = Tone(0.01, 1.0);
    spike.samples[1000] = 0.9f;  // one click over a quiet tone: the limiter must hold it
    const Case cases[] = {
        {"quiet music", Category::Music, Tone(0.005, 2.0, 2), true},
        {"over-loud music", Category::Music, clipping, true},
        {"percussive effect", Category::Effect, DecayingNoise(0.2, 0.6), false},
        {"effect with a spike", Category::Effect, spike, false},
        {"voice", Category::Voice, DecayingNoise(1.5, 1.0), false},
    };
    for (const Case& c : cases) {
        Signal s = c.signal;
        const LevelTarget target = TargetFor(c.category);
        Level(s, target, c.looping);
        EXPECT_NEAR(Loudness(s), target.loudness, 0.3) << c.what;
        EXPECT_LE(PeakDb(s), target.ceiling + 0.01) << c.what;
        EXPECT_EQ(s.samples.size(), c.signal.samples.size()) << c.what;
    }
}

TEST(Leveller, MusicSitsUnderEffectsAndVoicesOnTop) {
    EXPECT_LT(TargetFor(Category::Music).loudness, TargetFor(Category::Effect).loudness);
    EXPECT_LT(TargetFor(Category::Effect).loudness, TargetFor(Category::Voice).loudness);
}

TEST(Leveller, RefusesSilenceAndAcceptsQuietSound) {
    Signal empty;
    EXPECT_THROW(RequireAudible(empty, "E"), SilentClipError);
    EXPECT_THROW(RequireAudible(Tone(0.0, 1.0), "Z"), SilentClipError);
    EXPECT_THROW(RequireAudible(Tone(0.005, 1.0), "Q"), SilentClipError);  // -46 dB peak
    EXPECT_NO_THROW(RequireAudible(Tone(0.05, 1.0), "OK"));
}

}  // namespace
}  // namespace sz::audio
