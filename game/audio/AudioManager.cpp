#include "game/audio/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/storage/Settings.h"
#include "game/core/Prefs.h"
#include "game/core/StaticState.h"

namespace game {

AudioManager* AudioManager::instance = nullptr;

namespace {

const bool kResetRegistered = RegisterStaticReset([] { AudioManager::instance = nullptr; });

// Keys are compared as interned names; the first record of the name wins.
template <class Record>
const Record* Find(const std::vector<Record>& records, engine::NameKey key) {
    for (const Record& r : records)
        if (r.name == key)
            return &r;
    return nullptr;
}

template <class Record>
void Play(const std::vector<Record>& records, engine::NameKey key) {
    if (const Record* r = Find(records, key); r && r->source)
        r->source->Play();
}

template <class Record>
void Stop(const std::vector<Record>& records, engine::NameKey key) {
    if (const Record* r = Find(records, key); r && r->source)
        r->source->Stop();
}

template <class Record>
bool IsPlaying(const std::vector<Record>& records, engine::NameKey key) {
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

// A stored volume of 0 to 10 steps.
float StoredVolume(const char* key) {
    return static_cast<float>(std::clamp(engine::Settings::GetInt(key, 10), 0, 10)) / 10.0f;
}

constexpr float kVoiceVolume = 0.5f;  // voices have no volume of their own
constexpr float kUnmutedMusic = 0.5f;

}  // namespace

AudioManager::Volumes AudioManager::StoredVolumes() {
    return {StoredVolume(Prefs::MUSIC_VOLUME), StoredVolume(Prefs::EFFECTS_VOLUME),
            StoredVolume(Prefs::VOICE_VOLUME)};
}

void AudioManager::SetVolumes(Volumes volumes) {
    volumes_ = volumes;
    for (const BGM& r : BGMs)
        if (r.source)
            r.source->SetVolume(r.volume * volumes_.music);
    for (const SFX& r : SFXs)
        if (r.source)
            r.source->SetVolume(r.volume * volumes_.effects);
    for (const VOX& r : VOXs)
        if (r.source)
            r.source->SetVolume(kVoiceVolume * volumes_.voice);
}

void AudioManager::Awake() {
    if (instance) {
        // The manager of the first scene stays in force with its catalogue and channels.
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine().DontDestroyOnLoad(&gameObject());

    volumes_ = StoredVolumes();
    for (BGM& r : BGMs)
        r.source = AddChannel(gameObject(), r.clip, r.volume * volumes_.music, r.loop);
    for (SFX& r : SFXs)
        r.source = AddChannel(gameObject(), r.clip, r.volume * volumes_.effects, r.loop);
    for (VOX& r : VOXs)
        r.source = AddChannel(gameObject(), r.clip, kVoiceVolume * volumes_.voice, false);
}

void AudioManager::Start() {
    if (IsInstance())
        engine::AudioListener::SetVolume(1.0f);
}

void AudioManager::OnDestroy() {
    if (IsInstance())
        instance = nullptr;
}

void AudioManager::PlayBGM(engine::NameKey key) {
    StopAll();
    Play(BGMs, key);
}

void AudioManager::PlaySFX(engine::NameKey key) {
    Play(SFXs, key);
}

void AudioManager::PlayVOX(engine::NameKey key) {
    Play(VOXs, key);
}

void AudioManager::StopName(engine::NameKey key) {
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
            r.source->SetVolume(kUnmutedMusic * volumes_.music);
}

bool AudioManager::IsSFXPlaying(engine::NameKey key) const {
    return IsPlaying(SFXs, key);
}

bool AudioManager::IsBGMPlaying(engine::NameKey key) const {
    return IsPlaying(BGMs, key);
}

}  // namespace game
