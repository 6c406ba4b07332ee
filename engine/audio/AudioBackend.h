#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Sound output as the engine drives it: clips loaded from files, and channels that each play one
// clip at a time. Playing a channel always starts its clip from the beginning, cutting off what
// the channel was playing, so a sound never overlaps itself; different channels mix freely.
//
// Timing is real time: output devices play at wall-clock speed whatever the game's time scale,
// so a clip of 2 s stops sounding 2 s of real time after it started, even while the game is
// paused or in slow motion. Backends read that clock through `RealClock`.
class AudioBackend {
  public:
    using ClipId = int32_t;
    using ChannelId = int32_t;
    static constexpr ClipId kNoClip = -1;
    // Seconds of real time; by default the current engine's real-time clock.
    using RealClock = std::function<double()>;

    virtual ~AudioBackend() = default;

    // "sdl-mixer" or "silent", for logs and tests.
    virtual const char* name() const = 0;

    // Registers the clip in `path` (a WAV file). Returns kNoClip and one line in `error` when the
    // file is missing or unplayable. Loading the same path twice gives the same clip.
    virtual ClipId LoadClip(const std::string& path, std::string* error = nullptr) = 0;
    // Length of a clip in seconds; 0 for kNoClip.
    virtual double ClipSeconds(ClipId clip) const = 0;
    // Makes a clip ready to start without delay (background scene loads call this).
    virtual void WarmClip(ClipId) {}

    virtual ChannelId CreateChannel() = 0;
    // Stops the channel and gives it back; the id may be handed out again.
    virtual void DestroyChannel(ChannelId channel) = 0;

    // The clip the next Play starts; kNoClip makes Play do nothing.
    virtual void SetClip(ChannelId channel, ClipId clip) = 0;
    // 0..1, applied at once, also to a sound already playing.
    virtual void SetVolume(ChannelId channel, float volume) = 0;
    // Taken into account by the next Play; a playing sound keeps the setting it started with.
    virtual void SetLoop(ChannelId channel, bool loop) = 0;
    // Starts the channel's clip from its beginning.
    virtual void Play(ChannelId channel) = 0;
    virtual void Stop(ChannelId channel) = 0;
    // True from Play until the clip ends (never, when looping) or Stop. Volume 0 still plays.
    virtual bool IsPlaying(ChannelId channel) const = 0;

    // Multiplies every channel's volume; 0..1.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;

    // Once a frame: housekeeping such as freeing long clips that have been silent a while.
    virtual void Update() {}

    // The engine's real-time clock (0 when no engine is running).
    static double EngineRealtime();
};

}  // namespace engine
