#pragma once

// The catalogue records of AudioManager, one per sound, filled in by the scene data. `source` is
// the record's own playback channel, made by the manager when it is created.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/NameKey.h"
#include "engine/core/Ref.h"

namespace game {

// One piece of music.
struct BGM {
    engine::NameKey name;
    engine::AudioClip clip;
    float volume = 1.0f;
    engine::Ref<engine::AudioSource> source;
    bool loop = true;
};

// One sound effect.
struct SFX {
    engine::NameKey name;
    engine::AudioClip clip;
    float volume = 1.0f;
    engine::Ref<engine::AudioSource> source;
    bool loop = false;
};

// One voice line; voices have no volume or loop of their own.
struct VOX {
    engine::NameKey name;
    engine::AudioClip clip;
    engine::Ref<engine::AudioSource> source;
};

}  // namespace game
