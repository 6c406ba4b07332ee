#pragma once

#include <cstddef>
#include <vector>

namespace sz::audio {

// Floating-point audio in the range -1..1, channels interleaved.
struct Signal {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double Seconds() const { return rate > 0 ? double(Frames()) / rate : 0.0; }
};

}  // namespace sz::audio
