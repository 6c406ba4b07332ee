/*
 * Finds a WAV file's format and length by walking its chunks from the front. The format chunk must
 * come before the data chunk, because the frame size it gives turns bytes into seconds; the walk
 * ends at the first data chunk. Failures fill `error` when the caller passed one and return
 * nothing.
 */
#include "engine/audio/WavInfo.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace engine {
namespace {

// Builds the value byte by byte, so the host's byte order does not matter: 44 AC 00 00 in hex
// gives 44100.
uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

bool Fail(std::string* error, std::string why) {
    if (error)
        *error = std::move(why);
    return false;
}

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

}  // namespace

std::optional<WavInfo> WavInfo::Read(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, "cannot open " + path);
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0);

    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        !std::equal(riff.begin(), riff.begin() + 4, "RIFF") ||
        !std::equal(riff.begin() + 8, riff.begin() + 12, "WAVE")) {
        Fail(error, path + " is not a RIFF/WAVE file");
        return std::nullopt;
    }

    WavInfo info;
    bool haveFormat = false;
    int blockAlign = 0;
    // The first chunk follows the 12-byte RIFF header.
    std::streamoff at = 12;
    // Walk the chunks; a truncated or lying header must not send us past the end of the file.
    while (at + 8 <= fileSize) {
        std::array<unsigned char, 8> head{};
        in.seekg(at);
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
            break;
        const uint32_t size = Le32(head.data() + 4);
        const std::streamoff body = at + 8;
        if (std::equal(head.begin(), head.begin() + 4, "fmt ")) {
            std::array<unsigned char, 16> fmt{};
            // Only the first 16 bytes are needed; a longer format chunk is accepted and its rest
            // skipped.
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
                Fail(error, path + " has a short format chunk");
                return std::nullopt;
            }
            const uint16_t encoding = Le16(fmt.data());
            info.channels = Le16(fmt.data() + 2);
            info.sampleRate = static_cast<int>(Le32(fmt.data() + 4));
            blockAlign = Le16(fmt.data() + 12);
            info.bitsPerSample = Le16(fmt.data() + 14);
            if (encoding != kPcm && encoding != kFloat && encoding != kExtensible) {
                Fail(error, path + " uses WAV encoding " + std::to_string(encoding) +
                                ", not PCM or float");
                return std::nullopt;
            }
            // A zero blockAlign would divide by zero below, and a rate too big for int shows up
            // here as negative.
            if (info.channels <= 0 || info.sampleRate <= 0 || blockAlign <= 0) {
                Fail(error, path + " has an impossible format chunk");
                return std::nullopt;
            }
            haveFormat = true;
        } else if (std::equal(head.begin(), head.begin() + 4, "data")) {
            if (!haveFormat) {
                Fail(error, path + " has its data before its format");
                return std::nullopt;
            }
            // The loop condition keeps body within fileSize, so this cannot go below zero.
            const uint64_t present = static_cast<uint64_t>(fileSize - body);
            info.dataBytes = std::min<uint64_t>(size, present);
            // A partial last frame is dropped. With 4-byte frames at 44100 Hz, 176400 bytes make
            // 44100 frames, or 1 second.
            const uint64_t frames = info.dataBytes / static_cast<uint64_t>(blockAlign);
            info.seconds = static_cast<double>(frames) / info.sampleRate;
            return info;
        }
        // A size of 5 moves on by 6. Each pass advances at least the 8 header bytes, so the walk
        // ends.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    Fail(error, path + (haveFormat ? " has no data chunk" : " has no format chunk"));
    return std::nullopt;
}

}  // namespace engine
