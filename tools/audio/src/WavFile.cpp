/*
 * Converts a Signal to the bytes of a WAV file and back. EncodeWav16 writes a 44-byte header
 * followed by the samples. DecodeWav walks the chunks, remembers the format and returns at the
 * first data chunk, so the format must come before it. The Put and Get helpers handle numbers byte
 * by byte, lowest first, which makes the result independent of the machine's byte order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace sz::audio {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(uint8_t(v >> (8 * i)));
    }
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(uint8_t(tag[i]));
    }
}

// The caller must make sure that four bytes are present from at onwards. DecodeWav does so through
// its loop condition, the minimum format size and the clamped chunk size.
uint32_t Get32(const std::vector<uint8_t>& in, size_t at) {
    return uint32_t(in[at]) | uint32_t(in[at + 1]) << 8 | uint32_t(in[at + 2]) << 16 |
           uint32_t(in[at + 3]) << 24;
}

uint16_t Get16(const std::vector<uint8_t>& in, size_t at) {
    return uint16_t(in[at] | in[at + 1] << 8);
}

}  // namespace

std::vector<uint8_t> EncodeWav16(const Signal& signal) {
    const uint32_t dataBytes = uint32_t(signal.samples.size() * 2);
    const uint16_t blockAlign = uint16_t(signal.channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36, plus the
    // data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // integer PCM
    Put16(out, uint16_t(signal.channels));
    Put32(out, uint32_t(signal.rate));
    Put32(out, uint32_t(signal.rate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : signal.samples) {
        // Without the clamp, values beyond full scale would wrap around in 16 bits. The scale is
        // symmetric: 1 becomes 32767 and -1 becomes -32767.
        double v = std::clamp(double(s), -1.0, 1.0) * 32767.0;
        Put16(out, uint16_t(int16_t(std::lround(v))));
    }
    return out;
}

Signal DecodeWav(const std::vector<uint8_t>& in) {
    if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 ||
        std::memcmp(in.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error("not a RIFF/WAVE file");
    }
    Signal sig;
    int format = 0, bits = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= in.size()) {
        std::string tag(reinterpret_cast<const char*>(&in[at]), 4);
        size_t size = Get32(in, at + 4);
        size_t body = at + 8;
        // Streaming writers leave a placeholder size; clamp it to what is really there.
        size = std::min(size, in.size() - body);
        // Longer format chunks are accepted, but only their first 16 bytes are used.
        if (tag == "fmt " && size >= 16) {
            format = Get16(in, body);
            sig.channels = Get16(in, body + 2);
            sig.rate = int(Get32(in, body + 4));
            bits = Get16(in, body + 14);
            haveFormat = true;
        } else if (tag == "data") {
            if (!haveFormat || sig.channels <= 0) {
                throw std::runtime_error("WAVE data before its format");
            }
            int bytesPer = bits / 8;
            // This has to precede the division by bytesPer, which is 0 for fewer than 8 bits.
            // Format 1 is integer PCM and 3 is floating point.
            if (!((format == 1 && (bits == 8 || bits == 16 || bits == 32)) ||
                  (format == 3 && bits == 32))) {
                throw std::runtime_error("unsupported WAVE encoding");
            }
            size_t count = size / bytesPer;
            // Drops an incomplete last frame: 7 stereo samples become 6.
            count -= count % sig.channels;
            sig.samples.resize(count);
            for (size_t i = 0; i < count; ++i) {
                size_t p = body + i * bytesPer;
                float v = 0;
                if (format == 3) {
                    uint32_t raw = Get32(in, p);
                    std::memcpy(&v, &raw, 4);
                } else if (bits == 8) {
                    // 8-bit WAVE samples are unsigned around 128, so 0 gives -1, 128 gives 0 and
                    // 255 gives about 0.992.
                    v = (float(in[p]) - 128.0f) / 128.0f;
                } else if (bits == 16) {
                    // Dividing by 32768 keeps the lowest value at exactly -1. A full-scale sample
                    // from EncodeWav16 comes back as 32767/32768, slightly below 1.
                    v = float(int16_t(Get16(in, p))) / 32768.0f;
                } else {
                    v = float(double(int32_t(Get32(in, p))) / 2147483648.0);
                }
                sig.samples[i] = v;
            }
            return sig;
        }
        // Chunks start on even offsets, so an odd size is followed by a padding byte: a body at 20
        // with size 5 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("WAVE file without data");
}

}  // namespace sz::audio
