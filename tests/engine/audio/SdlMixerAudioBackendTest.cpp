#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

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

TEST_F(SdlMixerBackend, LongClipsStreamAndDecodedOnesAreFreedWhenAnotherStartsOrAfterSilence) {
    const auto a = backend->CreateChannel();
    const auto b = backend->CreateChannel();
    backend->SetClip(a, musicA);
    backend->SetClip(b, musicB);
    backend->SetLoop(a, true);
    backend->SetLoop(b, true);

    backend->Play(a);
    EXPECT_TRUE(backend->IsStreamed(a));
    EXPECT_FALSE(backend->IsResident(musicA)) << "streamed music is never decoded whole";
    EXPECT_TRUE(backend->IsPlaying(a));
    backend->Play(b);  // the stream is taken: b is decoded and both sound
    EXPECT_FALSE(backend->IsStreamed(b));
    EXPECT_TRUE(backend->IsResident(musicB));
    EXPECT_TRUE(backend->IsPlaying(a));
    EXPECT_TRUE(backend->IsPlaying(b));
    backend->Stop(b);
    backend->Stop(a);
    EXPECT_FALSE(backend->IsPlaying(a));
    backend->Play(a);  // b is silent now: its memory goes
    EXPECT_FALSE(backend->IsResident(musicB));
    EXPECT_TRUE(backend->IsPlaying(a));

    backend->Play(b);  // decoded again on demand
    ASSERT_TRUE(backend->IsResident(musicB));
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

    backend->Play(b);  // a streams: decoded again
    ASSERT_TRUE(backend->IsResident(musicB));
    backend->Stop(a);
    backend->Play(b);  // the stream is free again: b streams and its decoded copy goes
    EXPECT_TRUE(backend->IsStreamed(b));
    EXPECT_TRUE(backend->IsPlaying(b));
    EXPECT_FALSE(backend->IsResident(musicB));
    now += SdlMixerAudioBackend::kIdleSeconds * 2;
    backend->Update();
    EXPECT_TRUE(backend->IsPlaying(b)) << "a streamed piece is never stopped for being idle";

    backend->WarmClip(musicA);  // the next scene's music while b streams: nothing decoded
    EXPECT_FALSE(backend->IsResident(musicA));
    backend->Stop(b);
    backend->Play(a);
    EXPECT_TRUE(backend->IsStreamed(a));
    EXPECT_TRUE(backend->IsPlaying(a));
}

// What the mixer hands the device, captured after mixing (the dummy driver pulls it in real time).
class MixedOutput {
  public:
    MixedOutput() { Mix_SetPostMix(&MixedOutput::Take, this); }
    ~MixedOutput() { Mix_SetPostMix(nullptr, nullptr); }
    // Waits until `frames` stereo frames have been mixed (or a few seconds passed); a copy.
    std::vector<int16_t> Wait(size_t frames) {
        for (int i = 0; i < 400 && Size() < frames * 2; ++i)
            SDL_Delay(10);
        SDL_LockAudio();
        std::vector<int16_t> copy = samples_;
        SDL_UnlockAudio();
        return copy;
    }

  private:
    static void SDLCALL Take(void* self, Uint8* stream, int len) {
        auto* out = static_cast<MixedOutput*>(self);
        const auto* s = reinterpret_cast<const int16_t*>(stream);
        out->samples_.insert(out->samples_.end(), s, s + len / 2);
    }
    size_t Size() {
        SDL_LockAudio();
        const size_t n = samples_.size();
        SDL_UnlockAudio();
        return n;
    }
    std::vector<int16_t> samples_;
};

// Stereo frames in a row that are silent in both channels, the longest such run after the
// sound first started.
size_t LongestSilence(const std::vector<int16_t>& samples) {
    size_t best = 0, run = 0;
    bool started = false;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        const bool silent = samples[i] == 0 && samples[i + 1] == 0;
        started = started || !silent;
        run = silent && started ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// Clips of a quarter second count as long here, so a loop's seam comes round every 11025 frames.
class StreamedMusic : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        backend = SdlMixerAudioBackend::Open(&error, {}, 0.2);
        unsetenv("SDL_AUDIODRIVER");
        if (!backend)
            GTEST_SKIP() << "no dummy audio driver: " << error;
        clip = backend->LoadClip(sztest::WriteWav(sztest::ScratchDir("sz-stream") + "loop.wav",
                                                  {.seconds = 0.25, .rate = 44100, .channels = 2}));
        ASSERT_NE(clip, AudioBackend::kNoClip);
    }
    std::unique_ptr<SdlMixerAudioBackend> backend;
    AudioBackend::ClipId clip = AudioBackend::kNoClip;
};

TEST_F(StreamedMusic, LoopsWithoutAGapAndAPlainPlayEnds) {
    const auto ch = backend->CreateChannel();
    backend->SetClip(ch, clip);
    backend->SetLoop(ch, true);
    {
        MixedOutput out;
        backend->Play(ch);
        ASSERT_TRUE(backend->IsStreamed(ch));
        const std::vector<int16_t> mixed = out.Wait(44100);  // four passes of the clip
        backend->Stop(ch);
        ASSERT_GE(mixed.size(), 44100u * 2);
        // A 440 Hz tone never holds zero for more than a sample; a seam would be a buffer of it.
        EXPECT_LT(LongestSilence(mixed), 4u);
    }
    EXPECT_FALSE(backend->IsPlaying(ch));

    backend->SetLoop(ch, false);
    backend->Play(ch);
    EXPECT_TRUE(backend->IsPlaying(ch));
    for (int i = 0; i < 300 && backend->IsPlaying(ch); ++i)
        SDL_Delay(10);
    EXPECT_FALSE(backend->IsPlaying(ch)) << "played once, the stream ends";
}

}  // namespace
}  // namespace engine
