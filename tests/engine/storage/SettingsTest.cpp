#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("sz-settings-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        previous_ =
            Log::SetSink([this](Log::Level, std::string_view l) { lines_.emplace_back(l); });
    }
    void TearDown() override {
        Log::SetSink(previous_);
        fs::remove_all(dir_);
    }
    std::string path() const { return (dir_ / "settings.txt").string(); }
    void WriteRaw(const std::string& text) { std::ofstream(path(), std::ios::binary) << text; }

    fs::path dir_;
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

TEST_F(SettingsFile, ValuesSurviveAReopenLikeAProcessRestart) {
    {
        SettingsStore s(path());
        EXPECT_FALSE(s.HasKey("Difficulty"));
        EXPECT_EQ(s.GetInt("Controls", 1), 1);
        s.SetInt("Difficulty", 3);
        s.SetInt("Stage", -2);
    }
    SettingsStore again(path());
    EXPECT_EQ(again.GetInt("Difficulty"), 3);
    EXPECT_EQ(again.GetInt("Stage"), -2);
    EXPECT_EQ(again.All().size(), 2u);
    EXPECT_FALSE(fs::exists(path() + ".tmp")) << "no temporary file is left behind";
}

TEST_F(SettingsFile, ADamagedFileKeepsEveryReadableEntryAndLogsOneLine) {
    WriteRaw(
        "Difficulty=2\r\ngarbage\n=5\nKillGoal=abc\nStage=99999999999\nPowerFreq="
        "1\n\x01\x02\nControls=0");
    SettingsStore s(path());
    EXPECT_EQ(s.GetInt("Difficulty"), 2);
    EXPECT_EQ(s.GetInt("PowerFreq"), 1);
    EXPECT_EQ(s.GetInt("Controls", 1), 0);
    EXPECT_FALSE(s.HasKey("KillGoal"));
    EXPECT_FALSE(s.HasKey("Stage"));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find(path()), std::string::npos);

    s.SetInt("Winner", 4);  // the rewrite drops the damage and keeps the rest
    SettingsStore again(path());
    EXPECT_EQ(again.All().size(), 4u);
}

TEST_F(SettingsFile, UnusableKeysAreRefused) {
    SettingsStore s(path());
    for (const char* key : {"", "a=b", "line\nbreak", "#comment"})
        EXPECT_FALSE(s.SetInt(key, 1)) << key;
    EXPECT_TRUE(s.All().empty());
}

TEST_F(SettingsFile, AnUnwritableFileKeepsValuesInMemoryAndSaysSoOnce) {
    // A folder standing where the file should be cannot be replaced, even by root.
    fs::create_directories(path());
    SettingsStore s(path());
    EXPECT_FALSE(s.SetInt("Difficulty", 1));
    EXPECT_FALSE(s.SetInt("Controls", 0));
    EXPECT_EQ(s.GetInt("Difficulty"), 1);
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(SettingsFile, AtomicWriteReplacesWholeFiles) {
    const std::string file = (dir_ / "x.bin").string();
    ASSERT_EQ(AtomicFile::Write(file, "first"), "");
    ASSERT_EQ(AtomicFile::Write(file, "second, longer"), "");
    auto bytes = AtomicFile::Read(file);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "second, longer");
    EXPECT_NE(AtomicFile::Write((dir_ / "missing" / "x").string(), "y"), "");
}

}  // namespace
}  // namespace engine
