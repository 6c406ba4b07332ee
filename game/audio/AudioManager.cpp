#include "game/audio/AudioManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "game/core/StaticState.h"

namespace game {

AudioManager* AudioManager::instance = nullptr;

namespace {

const bool kResetRegistered = RegisterStaticReset([] { AudioManager::instance = nullptr; });

// Keys are compared exactly; the first record of the name wins.
template <class Record>
const Record* Find(const std::vector<Record>& records, std::string_view key) {
    for (const Record& r : records)
        if (r.name == key)
            return &r;
    return nullptr;
}

template <class Record>
void Play(const std::vector<Record>& records, std::string_view key) {
    if (const Record* r = Find(records, key); r && r->source)
        r->source->Play();
}

template <class Record>
void Stop(const std::vector<Record>& records, std::string_view key) {
    if (const Record* r = Find(records, key); r && r->source)
        r->source->Stop();
}

template <class Record>
bool IsPlaying(const std::vector<Record>& records, std::string_view key) {
    const Record* r = Find(records, key);
    return r && r->source && r->source->isPlaying();
}

// A record's own channel on the manager's object.
engine::AudioSource* AddChannel(engine::GameObject& object, const engine::AudioClip& clip,
                                float volume, bool loop) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetLoop(loop);
    return source;
}

}  // namespace

void AudioManager::Awake() {
    if (instance) {
        // The manager of the first scene stays in force with its catalogue and channels.
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine().DontDestroyOnLoad(&gameObject());

    for (BGM& r : BGMs)
        r.source = AddChannel(gameObject(), r.clip, r.volume, r.loop);
    for (SFX& r : SFXs)
        r.source = AddChannel(gameObject(), r.clip, r.volume, r.loop);
    for (VOX& r : VOXs)
        r.source = AddChannel(gameObject(), r.clip, 0.5f, false);
}

void AudioManager::Start() {
    if (IsInstance())
        engine::AudioListener::SetVolume(1.0f);
}

void AudioManager::OnDestroy() {
    if (IsInstance())
        instance = nullptr;
}

void AudioManager::PlayBGM(std::string_view key) {
    StopAll();
    Play(BGMs, key);
}

void AudioManager::PlaySFX(std::string_view key) {
    Play(SFXs, key);
}

void AudioManager::PlayVOX(std::string_view key) {
    Play(VOXs, key);
}

void AudioManager::StopName(std::string_view key) {
    Stop(BGMs, key);
    Stop(SFXs, key);
}

void AudioManager::StopAll() {
    for (const BGM& r : BGMs)
        if (r.source)
            r.source->Stop();
}

void AudioManager::MuteAll() {
    for (const BGM& r : BGMs)
        if (r.source)
            r.source->SetVolume(0.0f);
}

void AudioManager::UnMuteAll() {
    for (const BGM& r : BGMs)
        if (r.source)
            r.source->SetVolume(0.5f);
}

bool AudioManager::IsSFXPlaying(std::string_view key) const {
    return IsPlaying(SFXs, key);
}

bool AudioManager::IsBGMPlaying(std::string_view key) const {
    return IsPlaying(BGMs, key);
}

}  // namespace game
