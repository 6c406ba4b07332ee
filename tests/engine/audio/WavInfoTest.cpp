/*
 * Writes small WAV files and checks the length, channel count and sample rate read back from them.
 * The table holds readable files, some with awkward headers; the last test holds files that must
 * be refused with a message naming the cause.
 */
#include "engine/audio/WavInfo.h"

#include <gtest/gtest.h>

#include "tests/support/ScratchDir.h"
#include "tests/support/TestWav.h"

namespace engine {
namespace {

std::string Dir() {
    return sztest::ScratchDir("sz-wavinfo");
}

struct GoodCase {
    // Serves as both file name and test name suffix, so it must be unique and use only letters,
    // digits or underscores, as googletest requires.
    const char* name;
    sztest::WavSpec spec;
    // The length of the samples really written, whatever size the header claims.
    double seconds;
};

class WavInfoGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(WavInfoGood, GivesTheLengthOfTheSamplesPresent) {
    const std::string path = sztest::WriteWav(Dir() + GetParam().name + ".wav", GetParam().spec);
    std::string error;
    auto info = WavInfo::Read(path, &error);
    ASSERT_TRUE(info) << error;
    EXPECT_NEAR(info->seconds, GetParam().seconds, 1e-6);
    EXPECT_EQ(info->channels, GetParam().spec.channels);
    EXPECT_EQ(info->sampleRate, GetParam().spec.rate);
}

// The two cases with an overstated size hold 0.5 s at 8000 Hz, which is 4000 samples, and must
// report 0.5 s.
INSTANTIATE_TEST_SUITE_P(
    Table, WavInfoGood,
    ::testing::Values(GoodCase{"mono", {1.5, 8000, 1}, 1.5},
                      GoodCase{"stereo", {0.25, 44100, 2}, 0.25},
                      // An odd-sized chunk is padded; the reader must skip the pad byte.
                      GoodCase{"listFirst", {0.5, 8000, 1, 1, true}, 0.5},
                      // A header claiming more data than the file holds: what is there counts.
                      GoodCase{"truncated", {0.5, 8000, 1, 1, false, 1'000'000}, 0.5},
                      GoodCase{"streamed", {0.5, 8000, 1, 1, false, 0xFFFFFFFF}, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavInfo, RefusesWhatItCannotTime) {
    std::string error;
    EXPECT_FALSE(WavInfo::Read(Dir() + "absent.wav", &error));
    EXPECT_NE(error.find("absent.wav"), std::string::npos) << error;

    // Five bytes are fewer than the 12 that a RIFF/WAVE header takes, so this also covers a file
    // that ends early.
    sztest::WriteBytes(Dir() + "text.wav", {'h', 'e', 'l', 'l', 'o'});
    EXPECT_FALSE(WavInfo::Read(Dir() + "text.wav", &error));
    EXPECT_NE(error.find("not a RIFF/WAVE"), std::string::npos) << error;

    sztest::WavSpec adpcm;
    adpcm.encoding = 2;
    sztest::WriteWav(Dir() + "adpcm.wav", adpcm);
    EXPECT_FALSE(WavInfo::Read(Dir() + "adpcm.wav", &error));
    EXPECT_NE(error.find("encoding 2"), std::string::npos) << error;

    // A header cut off before its data chunk.
    auto bytes = sztest::MakeWav({});
    // The RIFF/WAVE header takes 12 bytes and a plain format chunk 8 + 16, so 36 bytes end where
    // the data chunk would begin.
    bytes.resize(36);
    sztest::WriteBytes(Dir() + "cut.wav", bytes);
    EXPECT_FALSE(WavInfo::Read(Dir() + "cut.wav", &error));
    EXPECT_NE(error.find("no data chunk"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
