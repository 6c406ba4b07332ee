#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ChannelTable.h"

namespace engine {

// Audio without a device, for headless runs and machines without sound: nothing is heard, but
// every channel keeps the timing the mixer would have. Clip lengths come from the WAV headers,
// and a started clip counts as playing until that much real time has passed (see AudioBackend),
// so game code asking whether a sound still plays gets the same answers as with a device.
class SilentAudioBackend final : public AudioBackend {
  public:
    explicit SilentAudioBackend(RealClock clock = {});

    const char* name() const override { return "silent"; }
    ClipId LoadClip(const std::string& path, std::string* error = nullptr) override;
    double ClipSeconds(ClipId clip) const override;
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

    // The volume a channel would be heard at (its own times the master), for tests.
    float EffectiveVolume(ChannelId channel) const;

  private:
    struct Clip {
        std::string path;
        double seconds = 0.0;
    };
    struct Channel {
        bool inUse = false;
        ClipId clip = kNoClip;
        float volume = 1.0f;
        bool loop = false;
        bool playing = false;
        bool playingLoops = false;
        double playingSeconds = 0.0;
        double startedAt = 0.0;
    };
    Channel* Find(ChannelId channel) { return channels_.Find(channel); }
    const Channel* Find(ChannelId channel) const { return channels_.Find(channel); }

    RealClock clock_;
    std::vector<Clip> clips_;
    ChannelTable<Channel> channels_;
    float master_ = 1.0f;
};

}  // namespace engine
