/*
 * Imitates a playing device with a clock: Play notes the start time and the clip's length, and
 * IsPlaying compares them with the time now. Nothing runs in between, so no update is needed to
 * end a sound. Clips and channels are found by index, and calls on an unknown channel do nothing.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/audio/WavInfo.h"

namespace engine {

SilentAudioBackend::SilentAudioBackend(RealClock clock)
    : clock_(clock ? std::move(clock) : RealClock(&AudioBackend::EngineRealtime)) {}

AudioBackend::ClipId SilentAudioBackend::LoadClip(const std::string& path, std::string* error) {
    // A known path returns its existing id; failed reads are not stored and may be tried again.
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].path == path)
            return static_cast<ClipId>(i);
    auto info = WavInfo::Read(path, error);
    if (!info)
        return kNoClip;
    clips_.push_back({path, info->seconds});
    return static_cast<ClipId>(clips_.size() - 1);
}

double SilentAudioBackend::ClipSeconds(ClipId clip) const {
    return clip >= 0 && static_cast<size_t>(clip) < clips_.size() ? clips_[clip].seconds : 0.0;
}

AudioBackend::ChannelId SilentAudioBackend::CreateChannel() {
    return channels_.Create();
}

void SilentAudioBackend::DestroyChannel(ChannelId channel) {
    // Resetting also clears inUse, which frees the slot for the next Create.
    if (Channel* c = Find(channel))
        *c = Channel{};
}

void SilentAudioBackend::SetClip(ChannelId channel, ClipId clip) {
    if (Channel* c = Find(channel))
        c->clip = clip;
}

void SilentAudioBackend::SetVolume(ChannelId channel, float volume) {
    if (Channel* c = Find(channel))
        c->volume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioBackend::SetLoop(ChannelId channel, bool loop) {
    if (Channel* c = Find(channel))
        c->loop = loop;
}

void SilentAudioBackend::Play(ChannelId channel) {
    Channel* c = Find(channel);
    if (!c)
        return;
    c->playing = false;  // the mixer halts a channel before starting it again
    if (c->clip == kNoClip)
        return;
    c->playing = true;
    // Loop flag and length are copied at the start, so a later SetLoop or SetClip does not alter
    // the sound under way.
    c->playingLoops = c->loop;
    c->playingSeconds = ClipSeconds(c->clip);
    c->startedAt = clock_();
}

void SilentAudioBackend::Stop(ChannelId channel) {
    if (Channel* c = Find(channel))
        c->playing = false;
}

bool SilentAudioBackend::IsPlaying(ChannelId channel) const {
    const Channel* c = Find(channel);
    // A length of zero, which ClipSeconds gives for an unknown id, never counts as playing, even
    // when looped.
    if (!c || !c->playing || c->playingSeconds <= 0.0)
        return false;
    return c->playingLoops || clock_() - c->startedAt < c->playingSeconds;
}

void SilentAudioBackend::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

float SilentAudioBackend::EffectiveVolume(ChannelId channel) const {
    const Channel* c = Find(channel);
    return c ? c->volume * master_ : 0.0f;
}

}  // namespace engine
