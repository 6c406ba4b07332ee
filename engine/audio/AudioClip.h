#pragma once

#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A loaded sound clip as game code holds it: the backend's id plus what the clip is. An empty
// clip (missing or unreadable file) can be given to a source; playing it does nothing.
struct AudioClip {
    AudioBackend::ClipId id = AudioBackend::kNoClip;
    std::string path;
    double length = 0.0;  // seconds

    bool valid() const { return id != AudioBackend::kNoClip; }
};

}  // namespace engine
