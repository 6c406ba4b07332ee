#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ChannelTable.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Sound through SDL_mixer: every engine channel is one mixer channel, so channels never steal
// each other's sound. Clips are decoded on first play (or when warmed) and kept. Long clips
// (music, tens of megabytes decoded) are streamed from their file instead, through the mixer's
// one music stream, which loops without a seam; only a long clip started while another one
// is streaming is decoded. Starting a long clip releases every decoded long clip that is not
// sounding, and one left silent for kIdleSeconds is released too, to be decoded again if needed.
class SdlMixerAudioBackend final : public AudioBackend {
  public:
    // Clips at least this long count as long.
    static constexpr double kLongClipSeconds = 10.0;
    static constexpr double kIdleSeconds = 20.0;

    // Opens the default output device. Returns nullptr and one line in `error` when there is
    // none (or another mixer backend holds it). Clips of `longSeconds` or more count as long.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string* error = nullptr,
                                                      RealClock clock = {},
                                                      double longSeconds = kLongClipSeconds);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    const char* name() const override { return "sdl-mixer"; }
    ClipId LoadClip(const std::string& path, std::string* error = nullptr) override;
    double ClipSeconds(ClipId clip) const override;
    void WarmClip(ClipId clip) override;
    ChannelId CreateChannel() override;
    void DestroyChannel(ChannelId channel) override;
    void SetClip(ChannelId channel, ClipId clip) override;
    void SetVolume(ChannelId channel, float volume) override;
    void SetLoop(ChannelId channel, bool loop) override;
    void Play(ChannelId channel) override;
    void Stop(ChannelId channel) override;
    bool IsPlaying(ChannelId channel) const override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return master_; }
    void Update() override;

    // Whether the clip's samples are in memory now (a streamed clip's are not).
    bool IsResident(ClipId clip) const;
    // Whether `channel` was last started through the music stream.
    bool IsStreamed(ChannelId channel) const;

  private:
    SdlMixerAudioBackend(RealClock clock, double longSeconds);

    struct Clip {
        std::string path;
        double seconds = 0.0;
        bool isLong = false;
        Mix_Chunk* chunk = nullptr;
        bool failed = false;  // could not be decoded; reported once
        double lastHeard = 0.0;
    };
    struct Channel {
        bool inUse = false;
        ClipId clip = kNoClip;
        float volume = 1.0f;
        bool loop = false;
        ClipId playing = kNoClip;  // what the mixer channel was last started with
        bool streamed = false;     // started through the music stream, not the mixer channel
    };
    Channel* Find(ChannelId channel) { return channels_.Find(channel); }
    const Channel* Find(ChannelId channel) const { return channels_.Find(channel); }
    bool Known(ClipId clip) const { return clip >= 0 && static_cast<size_t>(clip) < clips_.size(); }
    bool EnsureDecoded(Clip& clip);
    void Release(Clip& clip);
    // Decoded long clips no channel is sounding, except `keep`.
    void ReleaseSilentLongClips(ClipId keep);
    // Whether a channel sounds the clip's decoded samples.
    bool IsSounding(ClipId clip) const;
    void ApplyVolume(ChannelId channel);
    // The music stream: whether a channel is sounding through it, opening it on `clip` (the
    // stream holds one file at a time), starting it for `channel`, and stopping it.
    bool StreamSounding() const;
    bool OpenStream(ClipId clip);
    bool PlayStreamed(ChannelId channel, Channel& c);
    void StopStream(ChannelId channel);

    RealClock clock_;
    double longSeconds_;
    Mix_Music* music_ = nullptr;
    ClipId musicClip_ = kNoClip;  // the clip music_ reads
    ChannelId musicOwner_ = -1;   // the channel last started through it
    std::vector<Clip> clips_;
    ChannelTable<Channel> channels_;
    float master_ = 1.0f;
};

}  // namespace engine
