/*
 * Checks the audio manager by driving an engine by hand at 60 frames a second and asking, after
 * known stretches of time, whether a sound still plays. The fixture writes a WAV file of known
 * length for each catalogue key, loads a first scene holding the manager and keeps the static
 * AudioManager::instance as `m`. That instance and the stored volumes can outlive a single test,
 * so SetUp clears them before it loads the scene, and tests that build a second manager reset the
 * statics again. The last test uses no fixture and reads the shipped clips.
 */
#include "game/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/AssetLocator.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/core/Prefs.h"
#include "game/core/StaticState.h"
#include "tests/support/AudioIndex.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestWav.h"

namespace game {
namespace {

// Frames() counts on the same 60 frames a second; change both together or the waits below no
// longer match the clip lengths.
constexpr double kFrame = 1.0 / 60.0;
// The waits in the tests are chosen around these two lengths, so a new value here means reworking
// the timings below.
constexpr double kMusicSeconds = 5.0;
constexpr double kClipSeconds = 1.0;

// Every key of the catalogue, as the template builds it.
std::vector<std::string> CatalogueKeys(const AudioManager& m) {
    std::vector<std::string> keys;
    for (auto& r : m.BGMs)
        keys.push_back(r.name.name());
    for (auto& r : m.SFXs)
        keys.push_back(r.name.name());
    for (auto& r : m.VOXs)
        keys.push_back(r.name.name());
    return keys;
}

// Frames of real time.
int Frames(double seconds) {
    // Adding one half before the cast rounds to the nearest frame: 2.1 s gives 126 frames even if
    // the product lands a hair below 126.
    return static_cast<int>(seconds * 60.0 + 0.5);
}

// A run with the manager in its first scene, over clips of known length: music 5 s, effects and
// voices 1 s. These clips sit in an asset root searched before the shipped ones.
class AudioManagerTest : public ::testing::Test {
  protected:
    // Runs once before the suite's first test. The static flag keeps the files from being written
    // again should the suite be set up twice in one process.
    static void SetUpTestSuite() {
        root_ = sztest::ScratchDir("sz-audio-assets");
        static bool written = false;
        if (!written) {
            written = true;
            // The scratch catalogue finds no clips yet; its warning is expected.
            auto previous = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
            // The key list is read from a built manager, so a throwaway engine makes one. SetUp
            // resets the statics afterwards, before a test's own manager appears.
            engine::Engine scratch;
            engine::GameObject* probe = BuildAudioManager(scratch);
            for (const std::string& key : CatalogueKeys(*probe->GetComponent<AudioManager>())) {
                // rfind with position 0 can match only at the start, so this asks whether the key
                // begins with BGM_.
                const double seconds = key.rfind("BGM_", 0) == 0 ? kMusicSeconds : kClipSeconds;
                sztest::WriteWav(root_ + "/" + AudioClipPath(key), {seconds});
            }
            engine::Log::SetSink(previous);
        }
        // Added after the files are written, so the manager each test builds finds them by the
        // same relative paths as shipped clips.
        engine::AssetLocator::AddRoot(root_);
    }
    // Later suites of this process see the shipped clips again.
    static void TearDownTestSuite() { engine::AssetLocator::RemoveRoot(root_); }
    static inline std::string root_;

    void SetUp() override {
        // Must come before the scene is loaded: a manager still held in AudioManager::instance
        // would make the new one behave as a second copy, which destroys itself.
        ResetAllStatics();
        // The manager reads the player's volumes: from a settings store of the test's own.
        engine::DataFolder::Set(sztest::ScratchDir("sz-audio-settings"));
        // Reopened after the folder has changed, so that the store belongs to the scratch folder;
        // then emptied, because another test writes volumes there.
        engine::Settings::Reopen();
        engine::Settings::DeleteAll();
        RegisterAudioManagerTemplate(engine);
        // Both scenes share this builder. The plain Stage object lets a test see that the later
        // scene was built even though its manager removes itself.
        auto withManager = [](engine::Engine& e) {
            e.CreateObject("Stage");
            e.Instantiate(kAudioManagerTemplate);
        };
        engine.content().RegisterScene("First", withManager);
        engine.content().RegisterScene("Later", withManager);
        ASSERT_TRUE(engine.LoadSceneNow("First"));
        // One frame lets the manager finish its first-frame work, such as setting the master
        // volume, before a test changes anything.
        engine.RunFrame(kFrame);
        m = AudioManager::instance;
        ASSERT_NE(m, nullptr);
    }

    void Run(double seconds) { engine.RunFrames(Frames(seconds), kFrame); }

    // Hands out the manager's own record, so a test can drive its channel directly. An unknown key
    // throws and fails the test instead of returning a wrong record.
    const BGM& Music(std::string_view key) const {
        for (auto& r : m->BGMs)
            if (r.name == key)
                return r;
        throw std::runtime_error("no music " + std::string(key));
    }
    // Reads the channel from the voice record itself; an unknown key counts as not playing.
    bool VoicePlaying(std::string_view key) const {
        for (auto& r : m->VOXs)
            if (r.name == key)
                return r.source->isPlaying();
        return false;
    }
    // Each isPlaying() adds 0 or 1, so the sum shows whether two pieces of music sound at once.
    size_t MusicPlayingCount() const {
        size_t n = 0;
        for (auto& r : m->BGMs)
            n += r.source->isPlaying();
        return n;
    }
    size_t ManagersInScene() const {
        size_t n = 0;
        for (auto& o : engine.scene().objects())
            n += o->GetComponent<AudioManager>() != nullptr;
        return n;
    }

    void TearDown() override { engine::DataFolder::Reset(); }

    engine::Engine engine;
    // Borrowed from the scene's object and set in SetUp; valid as long as that object lives in the
    // engine.
    AudioManager* m = nullptr;
};

TEST_F(AudioManagerTest, TheCatalogueHoldsEveryKeyWithItsOwnChannel) {
    ASSERT_EQ(m->BGMs.size(), BGMS::All.size());
    // The manager holds 25 effect records beyond SFXS::All, so effects are looked up by key below,
    // while music and voices must also keep the order of their lists.
    ASSERT_EQ(m->SFXs.size(), SFXS::All.size() + 25);
    ASSERT_EQ(m->VOXs.size(), VOXS::All.size());
    for (size_t i = 0; i < BGMS::All.size(); ++i)
        EXPECT_EQ(m->BGMs[i].name, BGMS::All[i]);
    for (size_t i = 0; i < VOXS::All.size(); ++i)
        EXPECT_EQ(m->VOXs[i].name, VOXS::All[i]);
    std::set<std::string> sfx;
    for (auto& r : m->SFXs)
        sfx.insert(r.name.name());
    for (auto key : SFXS::All)
        EXPECT_TRUE(sfx.count(std::string(key))) << key;
    for (const char* key : {"SFX_SPECIAL_ZEPH", "SFX_SPECIAL_UZ", "SFX_SPECIAL_DARK_G",
                            "SFX_SPECIAL_GRANDEL", "SFX_SPECIAL_AZO"})
        EXPECT_TRUE(sfx.count(key)) << key;
    EXPECT_FALSE(sfx.count("SFX_SPECIAL_T109")) << "reserved slots have no skill";
    EXPECT_EQ(SFXS::Special(Enums::ZorlinName::DARK_G), "SFX_SPECIAL_DARK_G");

    // Gathers the channels of all three kinds. insert() reports false for a pointer already
    // present, so two records sharing a channel are caught even when one is music and the other an
    // effect.
    std::set<engine::AudioSource*> channels;
    // An ASSERT in here leaves just the lambda: a record without a channel is reported and the
    // loop goes on to the next one.
    auto check = [&](const std::string& name, const engine::AudioClip& clip,
                     const engine::Ref<engine::AudioSource>& source, float volume, bool loop) {
        ASSERT_TRUE(source) << name;
        EXPECT_TRUE(channels.insert(source.get()).second) << name << " shares a channel";
        EXPECT_TRUE(clip.valid()) << name;
        // The stored path may have an asset root in front, so only its end is compared with the
        // relative path.
        const std::string tail = AudioClipPath(name);
        EXPECT_EQ(clip.path.substr(clip.path.size() - tail.size()), tail);
        EXPECT_FLOAT_EQ(source->volume(), volume) << name;
        EXPECT_EQ(source->loop(), loop) << name;
    };
    for (auto& r : m->BGMs)
        check(r.name.name(), r.clip, r.source, r.volume, true);
    for (auto& r : m->SFXs)
        check(r.name.name(), r.clip, r.source, r.volume, false);
    // Voices are held to a fixed 0.5, whereas music and effects are compared with the volume in
    // their own record.
    for (auto& r : m->VOXs)
        check(r.name.name(), r.clip, r.source, 0.5f, false);
}

// The second start comes at 0.5 s. At 1.25 s the first playing would have ended, but the restarted
// one runs until 1.5 s; at 1.6 s it is over too.
TEST_F(AudioManagerTest, PlayingAnEffectAgainRestartsIt) {
    m->PlaySFX(SFXS::POP);
    Run(0.5);
    m->PlaySFX(SFXS::POP);
    Run(0.75);  // 1.25 s after the first start
    EXPECT_TRUE(m->IsSFXPlaying(SFXS::POP));
    Run(0.35);
    EXPECT_FALSE(m->IsSFXPlaying(SFXS::POP));
}

TEST_F(AudioManagerTest, PlayBGMLeavesOnlyTheNewMusicAndSparesEffectsAndVoices) {
    // Two pieces sounding at once (only possible behind the manager's back) still end as one.
    Music(BGMS::TITLE).source->Play();
    Music(BGMS::LOST).source->Play();
    m->PlaySFX(SFXS::SLASH);
    m->PlayVOX(VOXS::ENGAGE);
    // No frame runs between the starts and the checks, so the one-second effect and voice can be
    // silent only if PlayBGM stopped them.
    m->PlayBGM(BGMS::PRELUDE);
    EXPECT_EQ(MusicPlayingCount(), 1u);
    EXPECT_TRUE(m->IsBGMPlaying(BGMS::PRELUDE));
    EXPECT_TRUE(m->IsSFXPlaying(SFXS::SLASH));
    EXPECT_TRUE(VoicePlaying(VOXS::ENGAGE));
    // Sixty seconds are twelve lengths of the clip, so the music still plays only if its channel
    // loops.
    Run(60.0);
    EXPECT_TRUE(m->IsBGMPlaying(BGMS::PRELUDE)) << "music loops";
}

TEST_F(AudioManagerTest, PlayBGMOfTheCurrentMusicRestartsItAndAskingFirstKeepsItGoing) {
    Music(BGMS::TITLE).source->SetLoop(false);  // so a restart shows in the timing
    m->PlayBGM(BGMS::TITLE);
    Run(3.0);
    // Six seconds after the first start the five-second clip would be over; it still plays because
    // this call began it anew at 3 s.
    m->PlayBGM(BGMS::TITLE);
    Run(3.0);
    EXPECT_TRUE(m->IsBGMPlaying(BGMS::TITLE)) << "restarted 3 s ago, 5 s long";

    // The selection screen's way: ask first, play only when silent.
    if (!m->IsBGMPlaying(BGMS::TITLE))
        m->PlayBGM(BGMS::TITLE);
    // Now 5.1 s after the restart. Had the question above led to another start, the clip would be
    // just 2.1 s in and still sounding.
    Run(2.1);
    EXPECT_FALSE(m->IsBGMPlaying(BGMS::TITLE)) << "not restarted: it ended on time";
}

TEST_F(AudioManagerTest, UnknownKeysDoNothingAndReportNothing) {
    std::vector<std::string> lines;
    // Collects each log line from here on, to show that unknown keys pass without a message.
    auto previous = engine::Log::SetSink(
        [&](engine::Log::Level, std::string_view l) { lines.emplace_back(l); });
    m->PlayBGM(BGMS::TITLE);
    m->PlaySFX(SFXS::POP);
    m->PlayVOX(VOXS::FOCUS);

    // PlayBGM stops the current music before it looks for the new key, so an unknown key leaves
    // silence, not the old piece.
    m->PlayBGM("BGM_NOPE");
    EXPECT_EQ(MusicPlayingCount(), 0u) << "the music was stopped first: silence";
    m->PlaySFX("sfx_slash");   // keys are case-sensitive
    m->PlaySFX(VOXS::DANGER);  // a voice key is no effect
    m->PlayVOX(SFXS::SLASH);
    m->StopName("SFX_NOPE");
    m->StopName(VOXS::FOCUS);  // voices are never stopped by name
    EXPECT_FALSE(m->IsSFXPlaying("sfx_slash"));
    EXPECT_FALSE(m->IsSFXPlaying(SFXS::SLASH));
    EXPECT_FALSE(m->IsSFXPlaying(VOXS::DANGER));
    EXPECT_FALSE(m->IsBGMPlaying("BGM_NOPE"));
    EXPECT_FALSE(m->IsBGMPlaying(SFXS::POP));
    EXPECT_TRUE(m->IsSFXPlaying(SFXS::POP));
    EXPECT_TRUE(VoicePlaying(VOXS::FOCUS));
    // The sink refers to the local `lines`, so it has to be replaced before that vector goes away.
    engine::Log::SetSink(previous);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(AudioManagerTest, MuteAndUnMuteTouchOnlyMusicVolumesAndLastAcrossScenes) {
    // This reference stays good across the scene change because the first manager, which owns the
    // record, survives it. The value 0.8 would show any change by muting or unmuting.
    auto& loud = m->SFXs.front();
    loud.source->SetVolume(0.8f);
    m->PlayBGM(BGMS::SUBMERGED);
    m->MuteAll();
    for (auto& r : m->BGMs)
        EXPECT_FLOAT_EQ(r.source->volume(), 0.0f) << r.name;
    EXPECT_TRUE(m->IsBGMPlaying(BGMS::SUBMERGED)) << "muted music plays on";
    EXPECT_FLOAT_EQ(loud.source->volume(), 0.8f);

    // The six frames that follow give the requested scene time to load; the later scene's manager
    // must not bring the music volume back.
    engine.LoadScene("Later");
    Run(0.1);
    for (auto& r : m->BGMs)
        EXPECT_FLOAT_EQ(r.source->volume(), 0.0f) << r.name;

    // Unmuting gives music the fixed volume 0.5 and ignores the 1 in the record.
    m->UnMuteAll();
    for (auto& r : m->BGMs) {
        EXPECT_FLOAT_EQ(r.volume, 1.0f) << "the record says 1";
        EXPECT_FLOAT_EQ(r.source->volume(), 0.5f) << r.name;
    }
    EXPECT_FLOAT_EQ(loud.source->volume(), 0.8f);
}

TEST_F(AudioManagerTest, ThePlayersVolumesScaleEachKindOfSoundFromTheStart) {
    // Settings run from 0 to 10 and become a factor: 4 gives 0.4, and 15 is held at 1. They must
    // be stored before the new manager is built, which reads them then.
    engine::Settings::SetInt(Prefs::MUSIC_VOLUME, 4);
    engine::Settings::SetInt(Prefs::EFFECTS_VOLUME, 0);
    engine::Settings::SetInt(Prefs::VOICE_VOLUME, 15);  // out of range: held at full
    engine::Engine fresh;
    // Without this the fixture's manager would still be the instance and the one in the fresh
    // engine would give way to it.
    ResetAllStatics();
    RegisterAudioManagerTemplate(fresh);
    fresh.content().RegisterScene("Only",
                                  [](engine::Engine& e) { e.Instantiate(kAudioManagerTemplate); });
    ASSERT_TRUE(fresh.LoadSceneNow("Only"));
    AudioManager* a = AudioManager::instance;
    ASSERT_NE(a, nullptr);
    for (auto& r : a->BGMs)
        EXPECT_FLOAT_EQ(r.source->volume(), r.volume * 0.4f) << r.name;
    for (auto& r : a->SFXs)
        EXPECT_FLOAT_EQ(r.source->volume(), 0.0f) << r.name;
    for (auto& r : a->VOXs)
        EXPECT_FLOAT_EQ(r.source->volume(), 0.5f) << r.name;
    a->UnMuteAll();
    // Unmuting still respects the player's setting: 0.5 times 0.4 gives 0.2.
    EXPECT_FLOAT_EQ(a->BGMs.front().source->volume(), 0.5f * 0.4f);
    // The factors are for music, effects and voices in that order. Effects stood at 0 and now
    // sound again, so the factor applies to the record's volume, not to the channel's current one.
    a->SetVolumes({1.0f, 0.5f, 0.2f});
    EXPECT_FLOAT_EQ(a->SFXs.front().source->volume(), a->SFXs.front().volume * 0.5f);
    EXPECT_FLOAT_EQ(a->VOXs.front().source->volume(), 0.5f * 0.2f);
}

TEST_F(AudioManagerTest, StopNameStopsTheEffectOrTheMusicOfThatKey) {
    m->PlayBGM(BGMS::SILENT);
    m->PlaySFX(SFXS::MECHA);
    m->PlaySFX(SFXS::TING);
    m->StopName(SFXS::MECHA);
    EXPECT_FALSE(m->IsSFXPlaying(SFXS::MECHA));
    EXPECT_TRUE(m->IsSFXPlaying(SFXS::TING));
    EXPECT_TRUE(m->IsBGMPlaying(BGMS::SILENT));
    m->StopName(BGMS::SILENT);
    EXPECT_FALSE(m->IsBGMPlaying(BGMS::SILENT));
    EXPECT_TRUE(m->IsSFXPlaying(SFXS::TING));
    // The music is already silent here; the call is made to show that a playing effect outlasts
    // it.
    m->StopAll();
    EXPECT_TRUE(m->IsSFXPlaying(SFXS::TING)) << "StopAll is music only";
}

TEST_F(AudioManagerTest, ASecondManagerInALaterSceneChangesNothing) {
    engine::GameObject* first = &m->gameObject();
    const size_t channels = first->GetComponents<engine::AudioSource>().size();
    m->PlayBGM(BGMS::TITLE);
    // Differs from the 1.0 a first manager sets, so a copy that set the master volume would be
    // noticed.
    engine::AudioListener::SetVolume(0.3f);

    engine.LoadScene("Later");
    Run(0.5);
    EXPECT_EQ(AudioManager::instance, m);
    EXPECT_EQ(ManagersInScene(), 1u) << "the copy destroyed itself";
    EXPECT_EQ(first->GetComponents<engine::AudioSource>().size(), channels);
    EXPECT_TRUE(m->IsBGMPlaying(BGMS::TITLE));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.3f)
        << "the copy must not reset the master volume";
    EXPECT_NE(engine.scene().Find("Stage"), nullptr) << "the later scene itself was built";
}

TEST_F(AudioManagerTest, TheFirstManagerSetsTheMasterVolumeBeforeItsFirstFrame) {
    engine::Engine fresh;
    ResetAllStatics();
    // Set after the reset, so the later 1.0 can come only from the new manager. Building it leaves
    // 0.2 alone; its first frame makes the change.
    engine::AudioListener::SetVolume(0.2f);
    BuildAudioManager(fresh);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.2f);
    fresh.RunFrame(kFrame);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_NE(AudioManager::instance, m);
}

TEST_F(AudioManagerTest, ARecordWithoutItsClipStaysSilent) {
    engine::Engine other;
    ResetAllStatics();
    std::vector<std::string> lines;
    auto previous = engine::Log::SetSink(
        [&](engine::Log::Level, std::string_view l) { lines.emplace_back(l); });
    engine::GameObject* object = nullptr;
    {
        engine::Engine::ConstructionScope scope(other);
        object = other.CreateObject("AudioManager");
        auto* manager = object->AddComponent<AudioManager>();
        SFX gone;
        gone.name = "SFX_GONE";
        // No file was written for this key because the catalogue does not hold it. The log is
        // already being collected, so loading must be as quiet as playing.
        gone.clip = engine::AudioService::Of(other).LoadClip(AudioClipPath("SFX_GONE"));
        manager->SFXs.push_back(gone);
    }
    AudioManager* manager = object->GetComponent<AudioManager>();
    ASSERT_EQ(AudioManager::instance, manager);
    manager->PlaySFX("SFX_GONE");
    EXPECT_FALSE(manager->IsSFXPlaying("SFX_GONE"));
    engine::Log::SetSink(previous);
    EXPECT_TRUE(lines.empty());
}

// The shipped clips, once generated: every key of the catalogue has a real clip in the index.
TEST(AudioCatalogueContent, EveryKeyHasAGeneratedClip) {
    auto index = engine::AssetLocator::Find("audio/index.txt");
    if (!index)
        GTEST_SKIP() << "no generated clips in this build";
    auto rows = sztest::ReadAudioIndex(*index);
    engine::Engine scratch;
    engine::GameObject* probe = BuildAudioManager(scratch);
    for (const std::string& key : CatalogueKeys(*probe->GetComponent<AudioManager>())) {
        ASSERT_TRUE(rows.count(key)) << key << " has no clip";
        // The check above proves the key is there, so operator[] does not insert an empty row.
        EXPECT_GT(rows[key].seconds, 0.0) << key;
    }
}

}  // namespace
}  // namespace game
