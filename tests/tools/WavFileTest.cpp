/*
 * Tests the 16-bit WAV encoder and decoder against each other, then the file writer that skips
 * unchanged content. The codec tests work purely in memory; the last one uses a temporary
 * directory that it creates and removes.
 */
#include "WavFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "FileIo.h"

namespace sz::audio {
namespace {

TEST(WavFile, RoundTripsSixteenBitPcm) {
    Signal s;
    s.rate = 22050;
    s.channels = 2;
    // Four stereo frames, interleaved. The last two values lie outside -1 to 1 and must come back
    // clamped to 1 and -1.
    s.samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f, 2.0f, -3.0f};
    std::vector<uint8_t> bytes = EncodeWav16(s);
    // A 44-byte header plus two bytes per sample: 44 + 16 = 60.
    EXPECT_EQ(bytes.size(), 44u + 2 * s.samples.size());
    Signal back = DecodeWav(bytes);
    EXPECT_EQ(back.rate, 22050);
    EXPECT_EQ(back.channels, 2);
    ASSERT_EQ(back.samples.size(), s.samples.size());
    for (size_t i = 0; i < s.samples.size(); ++i) {
        float expected = std::clamp(s.samples[i], -1.0f, 1.0f);
        // Allows one 16-bit step of quantisation plus a little float rounding.
        EXPECT_NEAR(back.samples[i], expected, 1.0 / 32767 + 1e-6) << i;
    }
}

TEST(WavFile, ReadsAStreamedHeaderWithPlaceholderSizes) {
    Signal s;
    s.samples = {0.1f, 0.2f, 0.3f};
    std::vector<uint8_t> bytes = EncodeWav16(s);
    // A writer that could not seek back leaves its sizes at the maximum.
    for (size_t at : {size_t(4), size_t(40)}) {
        // Offsets 4 and 40 hold the RIFF and data chunk sizes, so the decoder must go by the bytes
        // present.
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = 0xFF;
    }
    EXPECT_EQ(DecodeWav(bytes).samples.size(), 3u);
}

TEST(WavFile, RejectsWhatIsNotPcmWave) {
    EXPECT_THROW(DecodeWav({}), std::runtime_error);
    std::vector<uint8_t> text(64, 'x');
    EXPECT_THROW(DecodeWav(text), std::runtime_error);
}

TEST(WavFile, LeavesAnUnchangedClipUntouched) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's files.
    const fs::path dir =
        fs::temp_directory_path() / ("sz-audiogen-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "CLIP.wav").string();
    fs::remove(path);
    const std::vector<uint8_t> a = {1, 2, 3}, b = {1, 2, 4};
    EXPECT_TRUE(WriteFileIfChanged(path, a));
    // Back-date the file so that any rewrite would show in its time stamp.
    const auto stamp = fs::last_write_time(path) - std::chrono::hours(1);
    fs::last_write_time(path, stamp);
    EXPECT_FALSE(WriteFileIfChanged(path, a));
    EXPECT_EQ(fs::last_write_time(path), stamp);
    EXPECT_TRUE(WriteFileIfChanged(path, b));
    EXPECT_EQ(ReadBinaryFile(path), b);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace sz::audio
