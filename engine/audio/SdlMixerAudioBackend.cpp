/*
 * Plays engine channels through SDL_mixer, decoding short clips into memory and sending long ones
 * through the single music stream when it is free. LoadClip reads only a header and gives an id;
 * Play chooses stream or decoded samples, and later calls follow that choice through the channel's
 * streamed flag and musicOwner_. A channel's `playing` outlasts its sound, so whether it is still
 * heard is asked of the mixer. Update has to be called regularly for idle decoded music to be
 * freed by time.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/WavInfo.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// SDL_mixer's device, channels and music stream are global to the process, so one backend at a
// time may hold them; the destructor clears this to let Open succeed again.
bool g_deviceOpen = false;

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: hits must sound with the frame that made them

int ToMixerVolume(float volume) {
    // Rounds to the nearest mixer step out of 128: 0.5 gives 64, and 0.3 gives 38.4, so 38.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string* error,
                                                                 RealClock clock,
                                                                 double longSeconds) {
    auto fail = [error](std::string why) {
        if (error)
            *error = std::move(why);
        return nullptr;
    };
    if (g_deviceOpen)
        return fail("the audio device is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(std::string("no audio output: ") + SDL_GetError());
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        // The text is copied before the subsystem shuts down, as that may change the stored error.
        std::string why = std::string("cannot open the audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    g_deviceOpen = true;
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<SdlMixerAudioBackend>(
        new SdlMixerAudioBackend(std::move(clock), longSeconds));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(RealClock clock, double longSeconds)
    : clock_(clock ? std::move(clock) : RealClock(&AudioBackend::EngineRealtime)),
      longSeconds_(longSeconds) {}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Silence comes first (-1 means every channel), then music and chunks are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_)
        Mix_FreeMusic(music_);
    for (Clip& c : clips_)
        Release(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceOpen = false;
}

// An id is an index into clips_, which only grows, so it stays good for the backend's life. A path
// already listed gets its old id back; an unreadable file adds no entry, so asking again reads it
// again.
AudioBackend::ClipId SdlMixerAudioBackend::LoadClip(const std::string& path, std::string* error) {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].path == path)
            return static_cast<ClipId>(i);
    // Only the header now: decoding every clip at start-up would cost launch time and memory.
    auto info = WavInfo::Read(path, error);
    if (!info)
        return kNoClip;
    Clip clip;
    clip.path = path;
    clip.seconds = info->seconds;
    clip.isLong = info->seconds >= longSeconds_;
    clips_.push_back(std::move(clip));
    return static_cast<ClipId>(clips_.size() - 1);
}

double SdlMixerAudioBackend::ClipSeconds(ClipId clip) const {
    return Known(clip) ? clips_[clip].seconds : 0.0;
}

bool SdlMixerAudioBackend::IsResident(ClipId clip) const {
    return Known(clip) && clips_[clip].chunk;
}

bool SdlMixerAudioBackend::IsStreamed(ChannelId channel) const {
    const Channel* c = Find(channel);
    return c && c->streamed;
}

void SdlMixerAudioBackend::WarmClip(ClipId clip) {
    if (!Known(clip))
        return;
    Clip& c = clips_[clip];
    if (c.isLong) {
        // Music streams: ready once its file is open, which is quick enough to do when it is
        // played if the stream is busy now. Never decoded in advance.
        ReleaseSilentLongClips(kNoClip);
        if (!StreamSounding())
            OpenStream(clip);
        return;
    }
    if (EnsureDecoded(c))
        c.lastHeard = clock_();
}

// The owner and its flags stay set when music ends by itself, so the mixer has the last word on
// whether the stream is busy.
bool SdlMixerAudioBackend::StreamSounding() const {
    const Channel* owner = Find(musicOwner_);
    return owner && owner->streamed && owner->playing != kNoClip && Mix_PlayingMusic() != 0;
}

bool SdlMixerAudioBackend::OpenStream(ClipId clip) {
    // The file already open is reused, which is what makes warming a long clip pay off at Play.
    if (musicClip_ == clip && music_)
        return true;
    StopStream(musicOwner_);
    if (music_)
        Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(clips_[clip].path.c_str());
    // After a failure no clip is recorded as open, so the next call tries the file again.
    musicClip_ = music_ ? clip : kNoClip;
    if (!music_)
        Log::Warning("Cannot stream " + clips_[clip].path + ": " + Mix_GetError());
    return music_ != nullptr;
}

bool SdlMixerAudioBackend::PlayStreamed(ChannelId channel, Channel& c) {
    if (!OpenStream(c.clip))
        return false;
    // Owner and flag are set before ApplyVolume, which touches the music volume only for the
    // streaming owner; otherwise the piece would start at the previous one's volume.
    musicOwner_ = channel;
    c.streamed = true;
    ApplyVolume(channel);
    // The stream plays the file over from its start without a pause between passes.
    if (Mix_PlayMusic(music_, c.loop ? -1 : 1) != 0) {
        Log::Warning("Cannot play " + clips_[c.clip].path + ": " + Mix_GetError());
        c.streamed = false;
        musicOwner_ = -1;
        return false;
    }
    return true;
}

void SdlMixerAudioBackend::StopStream(ChannelId channel) {
    Channel* c = Find(channel);
    if (!c || !c->streamed)
        return;
    // A channel can keep its streamed flag after another has taken the stream: A's music ends,
    // then B plays the same clip. Stopping A must then leave B's music alone.
    if (musicOwner_ == channel) {
        Mix_HaltMusic();
        musicOwner_ = -1;
    }
    c->streamed = false;
}

bool SdlMixerAudioBackend::EnsureDecoded(Clip& clip) {
    if (clip.chunk)
        return true;
    // A failed decode is remembered, so a broken file costs one attempt and one log line however
    // often it is played.
    if (clip.failed)
        return false;
    clip.chunk = Mix_LoadWAV(clip.path.c_str());
    if (!clip.chunk) {
        clip.failed = true;
        Log::Warning("Cannot decode " + clip.path + ": " + Mix_GetError());
        return false;
    }
    return true;
}

// Frees only the samples; the entry keeps its path and length, so EnsureDecoded can load them
// again under the same id.
void SdlMixerAudioBackend::Release(Clip& clip) {
    if (!clip.chunk)
        return;
    Mix_FreeChunk(clip.chunk);  // halts any channel still holding it
    clip.chunk = nullptr;
#ifdef __GLIBC__
    // A piece of music is tens of megabytes that glibc would otherwise keep in its heap.
    if (clip.isLong)
        malloc_trim(0);
#endif
}

// Compares `playing` and not `clip`, because SetClip may have changed the latter while the old
// samples still sound.
bool SdlMixerAudioBackend::IsSounding(ClipId clip) const {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!channels_[i].streamed && IsPlaying(static_cast<ChannelId>(i)) &&
            channels_[i].playing == clip)
            return true;
    return false;
}

void SdlMixerAudioBackend::ReleaseSilentLongClips(ClipId keep) {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (static_cast<ClipId>(i) != keep && clips_[i].isLong && clips_[i].chunk &&
            !IsSounding(static_cast<ClipId>(i)))
            Release(clips_[i]);
}

AudioBackend::ChannelId SdlMixerAudioBackend::CreateChannel() {
    const ChannelId channel = channels_.Create();
    // Engine channel i is mixer channel i: grow the mixer with the table.
    const int count = static_cast<int>(channels_.size());
    // With -1 the mixer only reports its channel count; it is grown here but never shrunk.
    if (Mix_AllocateChannels(-1) < count)
        Mix_AllocateChannels(count);
    // A reused slot's mixer channel still has its former user's volume, so the fresh one is
    // applied.
    ApplyVolume(channel);
    return channel;
}

void SdlMixerAudioBackend::DestroyChannel(ChannelId channel) {
    if (Channel* c = Find(channel)) {
        Mix_HaltChannel(channel);
        // Must come before the slot is reset, since it relies on the streamed flag.
        StopStream(channel);
        *c = Channel{};
    }
}

// Affects the next Play only; what sounds now goes on and stays recorded in `playing`. An unknown
// id is stored as no clip, so Play can index clips_ without a check.
void SdlMixerAudioBackend::SetClip(ChannelId channel, ClipId clip) {
    if (Channel* c = Find(channel))
        c->clip = Known(clip) ? clip : kNoClip;
}

void SdlMixerAudioBackend::ApplyVolume(ChannelId channel) {
    if (const Channel* c = Find(channel)) {
        Mix_Volume(channel, ToMixerVolume(c->volume * master_));
        if (c->streamed && musicOwner_ == channel)
            Mix_VolumeMusic(ToMixerVolume(c->volume * master_));
    }
}

void SdlMixerAudioBackend::SetVolume(ChannelId channel, float volume) {
    if (Channel* c = Find(channel)) {
        c->volume = std::clamp(volume, 0.0f, 1.0f);
        ApplyVolume(channel);
    }
}

void SdlMixerAudioBackend::SetLoop(ChannelId channel, bool loop) {
    if (Channel* c = Find(channel))
        c->loop = loop;
}

void SdlMixerAudioBackend::Play(ChannelId channel) {
    Channel* c = Find(channel);
    if (!c)
        return;
    // Stopping first frees the stream if this channel held it, so replaying its own music can
    // stream again and is not decoded. A Play that fails below leaves the channel silent.
    Mix_HaltChannel(channel);
    StopStream(channel);
    c->playing = kNoClip;
    if (c->clip == kNoClip)
        return;
    Clip& clip = clips_[c->clip];
    if (clip.isLong) {
        if (!StreamSounding() && PlayStreamed(channel, *c)) {
            // Decoded pieces no channel sounds go, this one's own copy too: it streams now.
            ReleaseSilentLongClips(kNoClip);
            c->playing = c->clip;
            return;
        }
        // Free the old music before the new one is decoded, so two pieces never share memory.
        ReleaseSilentLongClips(c->clip);
    }
    // Reached by short clips, by long ones while the stream is busy, and by long ones the stream
    // could not play.
    if (!EnsureDecoded(clip))
        return;
    ApplyVolume(channel);
    // This count is of extra repeats, so 0 sounds the clip once, where Mix_PlayMusic takes 1 for a
    // single pass.
    if (Mix_PlayChannel(channel, clip.chunk, c->loop ? -1 : 0) < 0) {
        Log::Warning("Cannot play " + clip.path + ": " + Mix_GetError());
        return;
    }
    c->playing = c->clip;
    clip.lastHeard = clock_();
}

void SdlMixerAudioBackend::Stop(ChannelId channel) {
    if (Channel* c = Find(channel)) {
        Mix_HaltChannel(channel);
        StopStream(channel);
        c->playing = kNoClip;
    }
}

bool SdlMixerAudioBackend::IsPlaying(ChannelId channel) const {
    const Channel* c = Find(channel);
    if (!c || c->playing == kNoClip)
        return false;
    if (c->streamed)
        return musicOwner_ == channel && Mix_PlayingMusic() != 0;
    return Mix_Playing(channel) != 0;
}

void SdlMixerAudioBackend::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    // The mixer holds products of channel and master volume, so each one is set again; ApplyVolume
    // skips free slots.
    for (size_t i = 0; i < channels_.size(); ++i)
        ApplyVolume(static_cast<ChannelId>(i));
}

void SdlMixerAudioBackend::Update() {
    const double now = clock_();
    // Only decoded sound counts: a streamed piece's decoded copy is of no use.
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!channels_[i].streamed && IsPlaying(static_cast<ChannelId>(i)))
            clips_[channels_[i].playing].lastHeard = now;
    // Music last heard at 100 s is kept at 120 s and freed just after. Short clips stay decoded.
    for (Clip& clip : clips_)
        if (clip.isLong && clip.chunk && now - clip.lastHeard > kIdleSeconds)
            Release(clip);
}

}  // namespace engine
