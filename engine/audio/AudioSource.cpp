/*
 * Keeps a source's clip, volume and loop flag here and mirrors them to a backend channel made on
 * demand. The first setter, Play or channel() goes through Backend(), which creates the channel
 * and copies the stored settings to it. Stop and isPlaying never create one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"

namespace engine {

AudioSource::~AudioSource() {
    ReleaseChannel();
}

AudioBackend* AudioSource::Backend() {
    if (!backend_) {
        // The service outlives every object of its engine, so the pointer stays good.
        backend_ = &AudioService::Of(engine()).backend();
        channel_ = backend_->CreateChannel();
        backend_->SetClip(channel_, clip_.id);
        backend_->SetVolume(channel_, volume_);
        backend_->SetLoop(channel_, loop_);
    }
    return backend_;
}

AudioBackend::ChannelId AudioSource::channel() {
    Backend();
    return channel_;
}

void AudioSource::ReleaseChannel() {
    // The destructor comes here after OnDestroy may have; clearing backend_ below makes a second
    // call do nothing.
    if (backend_)
        backend_->DestroyChannel(channel_);
    backend_ = nullptr;
    channel_ = -1;
}

void AudioSource::SetClip(const AudioClip& clip) {
    // Stored before Backend() is called, so a channel created by that call already starts with the
    // new clip.
    clip_ = clip;
    Backend()->SetClip(channel_, clip_.id);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Backend()->SetVolume(channel_, volume_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    Backend()->SetLoop(channel_, loop_);
}

void AudioSource::Play() {
    if (!clip_.valid() || !enabled() || !gameObject().activeInHierarchy() ||
        gameObject().isDestroyPending())
        return;
    Backend()->Play(channel_);
}

void AudioSource::Stop() {
    if (backend_)
        backend_->Stop(channel_);
}

bool AudioSource::isPlaying() const {
    return backend_ && backend_->IsPlaying(channel_);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    ReleaseChannel();
}

}  // namespace engine
