/*
 * Checks a backend that makes no sound but keeps track of what would be playing, judged by a clock
 * passed in as a function. The tests move that clock by adding to a number, so nothing sleeps and
 * the times are exact enough to probe either side of a clip's end. Volumes, clip loading and the
 * reuse of channels are checked on the same fixture.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <gtest/gtest.h>

#include "tests/support/ScratchDir.h"
#include "tests/support/TestWav.h"

namespace engine {
namespace {

// A backend on a hand-moved clock, with one channel holding a 1 s clip.
class SilentBackend : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string dir = sztest::ScratchDir("sz-silent");
        oneSecond = backend.LoadClip(sztest::WriteWav(dir + "one.wav", {1.0}));
        ASSERT_NE(oneSecond, AudioBackend::kNoClip);
        channel = backend.CreateChannel();
        backend.SetClip(channel, oneSecond);
    }
    double now = 10.0;
    // The clock reads the member through the captured fixture, so a change to it is seen by the
    // backend at its next query.
    SilentAudioBackend backend{[this] { return now; }};
    AudioBackend::ClipId oneSecond = AudioBackend::kNoClip;
    AudioBackend::ChannelId channel = -1;
};

TEST_F(SilentBackend, PlaysForTheClipsLengthAndRestartsOnReplay) {
    EXPECT_FALSE(backend.IsPlaying(channel));
    backend.Play(channel);
    now += 0.99;
    EXPECT_TRUE(backend.IsPlaying(channel));
    // 0.99 + 0.02 = 1.01 s since Play, just past the clip's end.
    now += 0.02;
    EXPECT_FALSE(backend.IsPlaying(channel)) << "ended after 1 s";

    backend.Play(channel);
    now += 0.6;
    backend.Play(channel);  // restarts from the beginning: 1 s from here
    // Now 1.2 s after the first Play but only 0.6 s after the second, so the clip sounds only if
    // the replay reset its start. Another 0.5 s makes 1.1 s and ends it.
    now += 0.6;
    EXPECT_TRUE(backend.IsPlaying(channel));
    now += 0.5;
    EXPECT_FALSE(backend.IsPlaying(channel));
}

TEST_F(SilentBackend, LoopIsLatchedAtPlayAndStopEndsIt) {
    backend.SetLoop(channel, true);
    backend.Play(channel);
    backend.SetLoop(channel, false);  // the playing sound keeps looping
    // Far beyond the 1 s clip, so only a loop can still be playing.
    now += 100.0;
    EXPECT_TRUE(backend.IsPlaying(channel));
    backend.Stop(channel);
    EXPECT_FALSE(backend.IsPlaying(channel));
    backend.Play(channel);
    now += 1.5;
    EXPECT_FALSE(backend.IsPlaying(channel)) << "the new setting applies to the next play";
}

TEST_F(SilentBackend, ChannelsWithoutClipOrAfterDestroyNeverPlay) {
    AudioBackend::ChannelId empty = backend.CreateChannel();
    backend.Play(empty);
    EXPECT_FALSE(backend.IsPlaying(empty));

    backend.Play(channel);
    backend.SetClip(channel, AudioBackend::kNoClip);
    backend.Play(channel);  // halts what played and starts nothing
    EXPECT_FALSE(backend.IsPlaying(channel));

    backend.SetClip(channel, oneSecond);
    backend.Play(channel);
    // Destroyed while playing, so that a reused number would show any sound left over from its
    // former owner.
    backend.DestroyChannel(channel);
    EXPECT_FALSE(backend.IsPlaying(channel));
    EXPECT_EQ(backend.CreateChannel(), channel) << "a freed channel is handed out again";
    EXPECT_FALSE(backend.IsPlaying(channel)) << "and comes back fresh";
}

TEST_F(SilentBackend, VolumesAreClampedAndScaledByTheMaster) {
    backend.SetVolume(channel, 0.5f);
    backend.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(backend.EffectiveVolume(channel), 0.25f);
    // Both values lie outside 0 to 1: the channel's 3 becomes 1 and the master's -1 becomes 0.
    backend.SetVolume(channel, 3.0f);
    backend.SetMasterVolume(-1.0f);
    EXPECT_FLOAT_EQ(backend.MasterVolume(), 0.0f);
    // With the master at 1 the product is the channel's own volume, so 1 instead of 3 shows that
    // the channel was clamped as well.
    backend.SetMasterVolume(1.0f);
    EXPECT_FLOAT_EQ(backend.EffectiveVolume(channel), 1.0f);

    backend.SetVolume(channel, 0.0f);
    backend.Play(channel);
    EXPECT_TRUE(backend.IsPlaying(channel)) << "a silent channel still plays";
}

TEST_F(SilentBackend, OnePathIsOneClipAndBadFilesAreRefused) {
    const std::string dir = sztest::ScratchDir("sz-silent");
    // ScratchDir has to return the folder SetUp used for the same name, since clips are matched by
    // path.
    EXPECT_EQ(backend.LoadClip(dir + "one.wav"), oneSecond);
    std::string error;
    EXPECT_EQ(backend.LoadClip(dir + "none.wav", &error), AudioBackend::kNoClip);
    EXPECT_FALSE(error.empty());
    EXPECT_DOUBLE_EQ(backend.ClipSeconds(AudioBackend::kNoClip), 0.0);
    EXPECT_NEAR(backend.ClipSeconds(oneSecond), 1.0, 1e-9);
}

}  // namespace
}  // namespace engine
