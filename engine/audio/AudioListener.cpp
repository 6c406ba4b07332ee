/*
 * Forwards the master volume to the current engine's audio backend; even a read installs a silent
 * service when none exists.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"

namespace engine {

float AudioListener::volume() {
    return AudioService::Of(Engine::Current()).backend().MasterVolume();
}

void AudioListener::SetVolume(float volume) {
    AudioService::Of(Engine::Current()).backend().SetMasterVolume(volume);
}

}  // namespace engine
