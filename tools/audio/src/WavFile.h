#pragma once

#include <cstdint>
#include <vector>

#include "Signal.h"

namespace sz::audio {

// 16-bit PCM RIFF/WAVE encoding and decoding.
std::vector<uint8_t> EncodeWav16(const Signal& signal);
// Accepts 8-, 16- and 32-bit integer PCM and 32-bit float; throws std::runtime_error otherwise.
Signal DecodeWav(const std::vector<uint8_t>& bytes);

}  // namespace sz::audio
