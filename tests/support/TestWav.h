/*
 * Builds a WAV image in memory from a spec, then saves it. Little-endian byte helpers append to a
 * vector, the builder uses them for samples, chunks and the outer header, and the file writers
 * store the result. The path comes back, so a test can create a clip and open it in one
 * expression.
 */
#pragma once

// Writes small 16-bit PCM WAV files for audio tests: quiet sine tones of an exact length, and
// headers with extra chunks or lies in them.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sztest {

struct WavSpec {
    double seconds = 1.0;
    int rate = 8000;
    int channels = 1;
    uint16_t encoding = 1;          // 1 = integer PCM
    bool listChunkFirst = false;    // an odd-sized chunk before "fmt "
    int64_t claimedDataBytes = -1;  // header's data size; -1 = the true size
};

// Shifting puts the low byte first on any host: 8000 (0x1F40) becomes 40 1F 00 00.
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}
inline void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
inline void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(tag[i]));
}

inline std::vector<uint8_t> MakeWav(const WavSpec& spec) {
    // Rounded, not truncated: 0.5 s at 8000 Hz gives 4000 frames, so 8000 data bytes in mono.
    const uint32_t frames = uint32_t(std::llround(spec.seconds * spec.rate));
    const uint16_t blockAlign = uint16_t(spec.channels * 2);
    std::vector<uint8_t> samples;
    for (uint32_t i = 0; i < frames; ++i)
        for (int c = 0; c < spec.channels; ++c)
            Put16(samples, uint16_t(int16_t(std::lround(
                               2000.0 * std::sin(6.283185307 * 440.0 * i / spec.rate)))));
    std::vector<uint8_t> body;
    PutTag(body, "WAVE");
    if (spec.listChunkFirst) {
        PutTag(body, "LIST");
        // The size leaves out the pad byte, so a reader must skip 6 bytes to reach "fmt ".
        Put32(body, 5);
        for (char c : {'I', 'N', 'F', 'O', 'x', '\0'})  // 5 bytes and a pad byte
            body.push_back(uint8_t(c));
    }
    PutTag(body, "fmt ");
    Put32(body, 16);
    Put16(body, spec.encoding);
    Put16(body, uint16_t(spec.channels));
    Put32(body, uint32_t(spec.rate));
    Put32(body, uint32_t(spec.rate) * blockAlign);
    Put16(body, blockAlign);
    Put16(body, 16);
    PutTag(body, "data");
    // Only this field takes the claimed size; the samples and the RIFF size stay true.
    Put32(body,
          spec.claimedDataBytes >= 0 ? uint32_t(spec.claimedDataBytes) : uint32_t(samples.size()));
    body.insert(body.end(), samples.begin(), samples.end());
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // The body is built first because this size counts everything after it, from "WAVE" on.
    Put32(out, uint32_t(body.size()));
    for (uint8_t b : body)
        out.push_back(b);
    return out;
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the caller reads the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline std::string WriteWav(const std::string& path, const WavSpec& spec = {}) {
    WriteBytes(path, MakeWav(spec));
    return path;
}

}  // namespace sztest
