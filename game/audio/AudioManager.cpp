/*
 * Turns a catalogue of sound records into playback channels on one object and drives them by key.
 * Awake reads the stored volumes, gives each record its channel and builds slots_, so the records
 * must be filled in before it runs. A request then goes from key to slots_, through At to a
 * record, and on to that record's source; a gap at any step ends it quietly. Channel volumes are
 * always recomputed from volumes_, which SetVolumes and UnMuteAll share.
 */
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

// The bool exists for its initialiser, which registers the callback during static initialisation.
// The callback only clears the pointer; it destroys no manager.
const bool kResetRegistered = RegisterStaticReset([] { AudioManager::instance = nullptr; });

// The record at `slot` when it still has the name it was indexed under.
template <class Record>
const Record* At(const std::vector<Record>& records, int slot, engine::NameKey key) {
    // A slot is -1 when the key belongs only to another kind of sound, so the sign is tested
    // before the cast to size_t.
    if (slot < 0 || static_cast<size_t>(slot) >= records.size())
        return nullptr;
    const Record& r = records[static_cast<size_t>(slot)];
    // The vectors are public and may change after indexing; comparing names keeps a stale slot
    // from returning a different sound.
    return r.name == key ? &r : nullptr;
}

template <class Record>
void Play(const Record* r) {
    if (r && r->source)
        r->source->Play();
}

template <class Record>
void Stop(const Record* r) {
    if (r && r->source)
        r->source->Stop();
}

template <class Record>
bool IsPlaying(const Record* r) {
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
    // A missing setting counts as 10, full volume. A stored 7 gives 0.7, and 15 is clamped to 10
    // and gives 1.0.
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
    // Stored first because the loops below read it. They start from each record's volume, so they
    // also replace a level left by MuteAll or UnMuteAll.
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

    // The first record of each name wins.
    slots_.clear();
    const auto index = [this](const auto& records, int Slots::*slot) {
        for (size_t i = 0; i < records.size(); ++i) {
            // The lookup creates an entry with all three slots at -1, so one key can gather a
            // music, an effect and a voice index.
            Slots& s = slots_[records[i].name];
            // With records named A, B, A, slot 0 stays for A and index 2 is skipped; that third
            // record still has a channel, but no key reaches it.
            if (s.*slot < 0)
                s.*slot = static_cast<int>(i);
        }
    };
    index(BGMs, &Slots::bgm);
    index(SFXs, &Slots::sfx);
    index(VOXs, &Slots::vox);
}

const BGM* AudioManager::FindBGM(engine::NameKey key) const {
    auto it = slots_.find(key);
    return it == slots_.end() ? nullptr : At(BGMs, it->second.bgm, key);
}

const SFX* AudioManager::FindSFX(engine::NameKey key) const {
    auto it = slots_.find(key);
    return it == slots_.end() ? nullptr : At(SFXs, it->second.sfx, key);
}

const VOX* AudioManager::FindVOX(engine::NameKey key) const {
    auto it = slots_.find(key);
    return it == slots_.end() ? nullptr : At(VOXs, it->second.vox, key);
}

void AudioManager::Start() {
    if (IsInstance())
        engine::AudioListener::SetVolume(1.0f);
}

void AudioManager::OnDestroy() {
    // A duplicate destroyed by Awake also ends here and must not clear the pointer to the manager
    // in force.
    if (IsInstance())
        instance = nullptr;
}

void AudioManager::PlayBGM(engine::NameKey key) {
    // Runs before the lookup, so a key without a record still silences the current music.
    StopAll();
    Play(FindBGM(key));
}

void AudioManager::PlaySFX(engine::NameKey key) {
    Play(FindSFX(key));
}

void AudioManager::PlayVOX(engine::NameKey key) {
    Play(FindVOX(key));
}

void AudioManager::StopName(engine::NameKey key) {
    auto it = slots_.find(key);
    if (it == slots_.end())
        return;
    // One entry serves both kinds; the voice slot is not consulted, so a voice line plays on.
    Stop(At(BGMs, it->second.bgm, key));
    Stop(At(SFXs, it->second.sfx, key));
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
    return IsPlaying(FindSFX(key));
}

bool AudioManager::IsBGMPlaying(engine::NameKey key) const {
    return IsPlaying(FindBGM(key));
}

}  // namespace game
