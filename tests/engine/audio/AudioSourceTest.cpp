/*
 * Plays clips through components on game objects and checks what reaches the audio backend: when a
 * clip ends, what silences it and who gets its channel next. The fixture's engine has no audio
 * installed, so its service runs on the silent backend and time passes only as frames are run. The
 * last two tests build their own engines to cover a missing asset and a missing sound device.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestWav.h"

namespace engine {
namespace {

using test::kFrame;

std::string OneSecondClip() {
    return sztest::WriteWav(sztest::ScratchDir("sz-source") + "one.wav", {1.0});
}

class AudioSourceTest : public ::testing::Test {
  protected:
    // The members are initialised in this order, and each one needs those above it: the service
    // and the object come from the engine, the source from the object.
    Engine engine;
    AudioService& audio = AudioService::Of(engine);
    GameObject* object = engine.CreateObject("speaker");
    AudioSource* source = object->AddComponent<AudioSource>();

    void SetUp() override {
        AudioClip clip = audio.LoadClipFile(OneSecondClip());
        ASSERT_TRUE(clip.valid());
        EXPECT_NEAR(clip.length, 1.0, 1e-9);
        source->SetClip(clip);
    }
};

TEST_F(AudioSourceTest, AnEngineWithoutAudioGetsTheSilentBackend) {
    EXPECT_STREQ(audio.backend().name(), "silent");
    EXPECT_EQ(&AudioService::Of(engine), &audio) << "one service per engine";
}

// Sound runs on real time, as a device would: neither pause nor slow motion stretches a clip.
TEST_F(AudioSourceTest, ClipsEndAfterTheirLengthInRealTimeWhateverTheTimeScale) {
    Time::SetTimeScale(0.0);
    source->Play();
    // The clip lasts 1 s. It must still play after 59 frames and be over after 61, so the exact
    // boundary, where rounding could decide, is left out.
    engine.RunFrames(59, kFrame);
    EXPECT_TRUE(source->isPlaying());
    engine.RunFrames(2, kFrame);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_DOUBLE_EQ(Time::time(), 0.0) << "no game time passed";
}

TEST_F(AudioSourceTest, FallsSilentWithItsObjectAndRefusesToPlayWhileInactive) {
    // A looping sound does not end by itself, so silence below can only come from the object or
    // the component being switched off.
    source->SetLoop(true);
    source->Play();
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());

    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheObjectFreesItsChannel) {
    // The channel number is read now because the source goes away with its object.
    const AudioBackend::ChannelId channel = source->channel();
    source->SetLoop(true);
    source->Play();
    engine.Destroy(object);
    engine.RunFrame(kFrame);
    EXPECT_FALSE(audio.backend().IsPlaying(channel));
    // A new source receiving the same number shows that the channel was really given back, not
    // just stopped.
    GameObject* other = engine.CreateObject("other");
    EXPECT_EQ(other->AddComponent<AudioSource>()->channel(), channel);
}

TEST_F(AudioSourceTest, ListenerVolumeIsTheBackendsMaster) {
    AudioListener::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.backend().MasterVolume(), 0.25f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
}

TEST(AudioService, MissingAssetsGiveEmptyClipsThatPlayNothing) {
    Engine engine;
    AudioService& audio = AudioService::Of(engine);
    std::string error;
    AudioClip clip = audio.LoadClip("audio/NO_SUCH_KEY.wav", &error);
    EXPECT_FALSE(clip.valid());
    EXPECT_NE(error.find("audio/NO_SUCH_KEY.wav"), std::string::npos) << error;
    // True once per key, so repeated failures can be reported a single time. The failed load
    // above, which passed an error string, must not have used up that first report.
    EXPECT_TRUE(audio.FirstReportOf("audio/NO_SUCH_KEY.wav"));
    EXPECT_FALSE(audio.FirstReportOf("audio/NO_SUCH_KEY.wav"));

    auto* source = engine.CreateObject("s")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioService, ANoDeviceFallsBackToSilenceWithOneLogLine) {
    std::vector<std::string> lines;
    auto previous = Log::SetSink([&](Log::Level, std::string_view l) { lines.emplace_back(l); });
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The engine lives in an inner scope so that lines logged while it shuts down are captured
        // and counted too.
        Engine engine;
        AudioService& audio = AudioService::Install(engine, true);
        EXPECT_STREQ(audio.backend().name(), "silent");
    }
    unsetenv("SDL_AUDIODRIVER");
    // The sink holds a reference to the local lines, so the old one must be back before this test
    // returns.
    Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("No sound"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace engine
