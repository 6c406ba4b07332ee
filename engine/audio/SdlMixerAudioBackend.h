#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ChannelTable.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer: every engine channel is one mixer channel, so channels never steal
// each other's sound. Clips are decoded on first play (or when warmed) and kept; long clips
// (music) are the exception that keeps memory modest: starting one releases every other long
// clip that is not sounding, and a long clip left silent for kIdleSeconds is released too, to be
// decoded again if it is played later.
class SdlMixerAudioBackend final : public AudioBackend {
  public:
    // Clips at least this long count as long.
    static constexpr double kLongClipSeconds = 10.0;
    static constexpr double kIdleSeconds = 20.0;

    // Opens the default output device. Returns nullptr and one line in `error` when there is
    // none (or another mixer backend holds it).
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string* error = nullptr,
                                                      RealClock clock = {});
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

    // Whether the clip's samples are in memory now.
    bool IsResident(ClipId clip) const;

  private:
    explicit SdlMixerAudioBackend(RealClock clock);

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
    };
    Channel* Find(ChannelId channel) { return channels_.Find(channel); }
    const Channel* Find(ChannelId channel) const { return channels_.Find(channel); }
    bool Known(ClipId clip) const { return clip >= 0 && static_cast<size_t>(clip) < clips_.size(); }
    bool EnsureDecoded(Clip& clip);
    void Release(Clip& clip);
    // Long clips no channel is sounding, except `keep`.
    void ReleaseSilentLongClips(ClipId keep);
    bool IsSounding(ClipId clip) const;
    void ApplyVolume(ChannelId channel);

    RealClock clock_;
    std::vector<Clip> clips_;
    ChannelTable<Channel> channels_;
    float master_ = 1.0f;
};

}  // namespace engine
