#include "engine/audio/SdlMixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/ScratchDir.h"
#include "tests/support/TestWav.h"

namespace engine {
namespace {

// SDL's dummy driver: a real mixer with no sound card, so this runs on any machine.
class SdlMixerBackend : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        backend = SdlMixerAudioBackend::Open(&error, [this] { return now; });
        unsetenv("SDL_AUDIODRIVER");
        if (!backend)
            GTEST_SKIP() << "no dummy audio driver: " << error;
        const std::string dir = sztest::ScratchDir("sz-mixer");
        shortClip = backend->LoadClip(sztest::WriteWav(dir + "short.wav", {0.5}));
        musicA = backend->LoadClip(sztest::WriteWav(dir + "a.wav", {12.0}));
        musicB = backend->LoadClip(sztest::WriteWav(dir + "b.wav", {12.0}));
        ASSERT_NE(musicB, AudioBackend::kNoClip);
    }
    double now = 0.0;
    std::unique_ptr<SdlMixerAudioBackend> backend;
    AudioBackend::ClipId shortClip = AudioBackend::kNoClip;
    AudioBackend::ClipId musicA = AudioBackend::kNoClip;
    AudioBackend::ClipId musicB = AudioBackend::kNoClip;
};

TEST_F(SdlMixerBackend, PlaysStopsAndOnlyOneDeviceOpens) {
    EXPECT_EQ(SdlMixerAudioBackend::Open(), nullptr);
    const auto ch = backend->CreateChannel();
    backend->SetClip(ch, shortClip);
    EXPECT_FALSE(backend->IsResident(shortClip)) << "decoded on first play, not on load";
    backend->SetLoop(ch, true);
    backend->Play(ch);
    EXPECT_TRUE(backend->IsResident(shortClip));
    EXPECT_TRUE(backend->IsPlaying(ch));
    backend->Stop(ch);
    EXPECT_FALSE(backend->IsPlaying(ch));
}

TEST_F(SdlMixerBackend, ChannelsBeyondTheMixersDefaultEightWork) {
    AudioBackend::ChannelId last = -1;
    for (int i = 0; i < 40; ++i)
        last = backend->CreateChannel();
    backend->SetClip(last, shortClip);
    backend->SetLoop(last, true);
    backend->Play(last);
    EXPECT_TRUE(backend->IsPlaying(last));
}

TEST_F(SdlMixerBackend, LongClipsAreFreedWhenAnotherStartsOrAfterSilence) {
    const auto a = backend->CreateChannel();
    const auto b = backend->CreateChannel();
    backend->SetClip(a, musicA);
    backend->SetClip(b, musicB);
    backend->SetLoop(a, true);
    backend->SetLoop(b, true);

    backend->Play(a);
    ASSERT_TRUE(backend->IsResident(musicA));
    backend->Play(b);  // a still sounds: both stay
    EXPECT_TRUE(backend->IsResident(musicA));
    backend->Stop(a);
    backend->Stop(b);
    backend->Play(b);  // a is silent now: its memory goes
    EXPECT_FALSE(backend->IsResident(musicA));
    EXPECT_TRUE(backend->IsPlaying(b));

    now += SdlMixerAudioBackend::kIdleSeconds * 2;
    backend->Update();
    EXPECT_TRUE(backend->IsResident(musicB)) << "a sounding clip is never freed";
    backend->Stop(b);
    now += SdlMixerAudioBackend::kIdleSeconds / 2;
    backend->Update();
    EXPECT_TRUE(backend->IsResident(musicB)) << "kept a while, in case it comes back";
    now += SdlMixerAudioBackend::kIdleSeconds;
    backend->Update();
    EXPECT_FALSE(backend->IsResident(musicB));

    backend->Play(b);  // decoded again on demand
    EXPECT_TRUE(backend->IsPlaying(b));
}

}  // namespace
}  // namespace engine
