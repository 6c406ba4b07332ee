#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// What a RIFF/WAVE file's header says about its sound, read without decoding the samples. The
// silent backend times clips by it, and the mixer backend knows a clip's length before loading.
struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    uint64_t dataBytes = 0;  // clipped to what the file really holds
    double seconds = 0.0;

    // Reads the header of the file at `path`. On failure returns nothing and, if asked, one line
    // saying why (missing file, not a WAV, an encoding the game cannot play).
    static std::optional<WavInfo> Read(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
