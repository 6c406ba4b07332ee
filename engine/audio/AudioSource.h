#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// One playback channel on an object: a clip, a volume and a loop flag. Play starts the clip
// from its beginning (cutting off the same source if it still sounds); the channel falls silent
// when the source is disabled, its object deactivated or destroyed. Settings may be made before
// the object is awake.
class AudioSource final : public Component {
  public:
    AudioSource() = default;
    ~AudioSource() override;

    const AudioClip& clip() const { return clip_; }
    void SetClip(const AudioClip& clip);
    float volume() const { return volume_; }
    // 0..1, heard at once.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    // Applies from the next Play.
    void SetLoop(bool loop);

    // Does nothing without a clip, or while the source is disabled or its object inactive.
    void Play();
    void Stop();
    bool isPlaying() const;

    // The backend channel, for tests; created on first use.
    AudioBackend::ChannelId channel();

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    AudioBackend* Backend();
    void ReleaseChannel();

    AudioClip clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    AudioBackend* backend_ = nullptr;
    AudioBackend::ChannelId channel_ = -1;
};

}  // namespace engine
