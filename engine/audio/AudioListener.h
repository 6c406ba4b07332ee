#pragma once

namespace engine {

// The master output volume of the running engine, 0..1, multiplying every channel.
class AudioListener {
  public:
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace engine
