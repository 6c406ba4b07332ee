/*
 * Checks a store of whole-number settings kept as key=value lines, and the atomic file reads and
 * writes beside it. The file tests work in a folder of their own: they prepare a file, open a
 * store on it, change values, then look at the store's answers, the folder and the captured log
 * lines. Opening a second store on the same path stands for a restart. Values are held in memory
 * as well as in the file, so a file that cannot be read or written costs the saving but not the
 * values of the current run.
 */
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
        // The process id and test name keep tests that run at the same time out of each other's
        // folders. Clearing the folder first removes what an interrupted run with the same id may
        // have left.
        dir_ = fs::temp_directory_path() /
               ("sz-settings-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The sink captures this fixture, so it must not stay installed after the test; TearDown
        // puts the previous one back. Each line is copied into a string because a view need not
        // outlive the call.
        previous_ =
            Log::SetSink([this](Log::Level, std::string_view l) { lines_.emplace_back(l); });
    }
    void TearDown() override {
        Log::SetSink(previous_);
        fs::remove_all(dir_);
    }
    std::string path() const { return (dir_ / "settings.txt").string(); }
    // The temporary stream closes at the end of the statement, so the whole text is in the file
    // before a store opens it. Binary mode keeps line ends as written.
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
    // Asking for Controls with a default stored nothing, so only the two values that were set come
    // back.
    EXPECT_EQ(again.All().size(), 2u);
    EXPECT_FALSE(fs::exists(path() + ".tmp")) << "no temporary file is left behind";
}

// Readers asking every frame look again only when this count moves, so every change must move
// it and only a change may.
TEST(SettingsChanges, EveryChangeMovesTheCountAndNothingElseDoes) {
    SettingsStore store;  // in memory
    // The count is shared by all stores in the process, so the test compares it with an earlier
    // reading and does not expect a fixed number.
    uint64_t seen = SettingsStore::changeCount();
    // Each call also makes the current count the new base, so it reports only what happened since
    // the call before it.
    const auto moved = [&seen] {
        const uint64_t now = SettingsStore::changeCount();
        const bool changed = now != seen;
        seen = now;
        return changed;
    };
    // The set runs before the check because && goes left to right. Setting an equal value also
    // returns true: the result tells that the value is held, not that it changed.
    EXPECT_TRUE(store.SetInt("WINNER", 3) && moved());
    EXPECT_TRUE(store.SetInt("WINNER", 3) && !moved()) << "the same value";
    EXPECT_EQ(store.GetInt("WINNER"), 3);
    EXPECT_TRUE(store.HasKey("WINNER"));
    EXPECT_FALSE(moved()) << "reads";
    store.DeleteKey("NOT_THERE");
    EXPECT_FALSE(moved());
    store.DeleteKey("WINNER");
    EXPECT_TRUE(moved());
    store.SetInt("A", 1);
    // Takes in the change made by setting A, so the next check sees DeleteAll alone.
    moved();
    store.DeleteAll();
    EXPECT_TRUE(moved());
    store.Open("");
    EXPECT_TRUE(moved());
}

TEST_F(SettingsFile, ADamagedFileKeepsEveryReadableEntryAndLogsOneLine) {
    // Five lines are unusable: one without an equals sign, one without a key, one that is not a
    // number, one beyond the 32-bit maximum of 2147483647, and one of control bytes. Good lines
    // stand before, between and after them, one ending in \r\n and the last with no line end at
    // all.
    WriteRaw(
        "Difficulty=2\r\ngarbage\n=5\nKillGoal=abc\nStage=99999999999\nPowerFreq="
        "1\n\x01\x02\nControls=0");
    SettingsStore s(path());
    EXPECT_EQ(s.GetInt("Difficulty"), 2);
    EXPECT_EQ(s.GetInt("PowerFreq"), 1);
    // The default of 1 differs from the stored 0, so a lost entry could not pass for a read one.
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
    // An equals sign or line break inside a key would come back from the file as a different
    // entry. A refused key leaves nothing in memory either, unlike a failed save.
    SettingsStore s(path());
    for (const char* key : {"", "a=b", "line\nbreak", "#comment"})
        EXPECT_FALSE(s.SetInt(key, 1)) << key;
    EXPECT_TRUE(s.All().empty());
}

TEST_F(SettingsFile, AnUnwritableFileKeepsValuesInMemoryAndSaysSoOnce) {
    // A folder standing where the file should be cannot be replaced, even by root.
    fs::create_directories(path());
    SettingsStore s(path());
    // False means here that the value was not saved. It is still held, as the GetInt below shows.
    EXPECT_FALSE(s.SetInt("Difficulty", 1));
    EXPECT_FALSE(s.SetInt("Controls", 0));
    EXPECT_EQ(s.GetInt("Difficulty"), 1);
    EXPECT_EQ(lines_.size(), 1u);
}

// /proc/self/mem is a regular file whose first page cannot be read: a failing read (EIO), as a
// failing disk gives, that even root meets.
constexpr const char* kFailingRead = "/proc/self/mem";

TEST_F(SettingsFile, AFailedReadIsAnErrorValueNeverAnException) {
    using Failure = AtomicFile::ReadFailure;
    struct Case {
        std::string path;
        Failure failure;
    };
    for (const Case& c :
         {Case{kFailingRead, Failure::Unreadable}, Case{dir_.string(), Failure::NotAFile},
          Case{(dir_ / "absent").string(), Failure::Missing}}) {
        std::string error;
        // Starting from None makes a read that sets no kind of failure fail the comparison.
        Failure failure = Failure::None;
        EXPECT_FALSE(AtomicFile::Read(c.path, &error, AtomicFile::kNoLimit, &failure)) << c.path;
        EXPECT_EQ(failure, c.failure) << c.path;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
    const std::string big = (dir_ / "big").string();
    ASSERT_EQ(AtomicFile::Write(big, std::string(100, 'x')), "");
    Failure failure = Failure::None;
    // The limit is the largest size still accepted: 100 bytes are refused at 99 and read at 100.
    // Both calls pass no error string, which is allowed.
    EXPECT_FALSE(AtomicFile::Read(big, nullptr, 99, &failure));
    EXPECT_EQ(failure, Failure::TooLarge);
    EXPECT_TRUE(AtomicFile::Read(big, nullptr, 100));
}

TEST_F(SettingsFile, AnUnreadableFileIsKeptAndNeverWrittenOver) {
    fs::create_symlink(kFailingRead, path());
    SettingsStore s(path());
    EXPECT_TRUE(s.readOnly());
    EXPECT_FALSE(s.notice().empty());
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find(path()), std::string::npos) << lines_[0];

    EXPECT_FALSE(s.SetInt("Difficulty", 2));
    EXPECT_EQ(s.GetInt("Difficulty"), 2) << "the run goes on with the value in memory";
    s.DeleteAll();
    // Replacing the file would leave a regular file where the link was, so the surviving link
    // shows that neither SetInt nor DeleteAll wrote.
    EXPECT_TRUE(fs::is_symlink(path())) << "the file was replaced";
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(SettingsFile, ADamagedFileIsSetAsideBeforeItsFirstRewrite) {
    // One good line is followed by 4096 bytes that are the same on every run. The formula gives
    // values from 1 to 251 (i = 1 gives 38, i = 7 gives 9), so there is no zero byte.
    std::string junk = "Difficulty=2\n";
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>(i * 37 % 251 + 1);
    WriteRaw(junk);
    SettingsStore s(path());
    EXPECT_EQ(s.GetInt("Difficulty"), 2);
    ASSERT_TRUE(s.SetInt("Controls", 1));

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir_))
        if (entry.path().filename().string().starts_with("settings.txt.damaged-"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    auto original = AtomicFile::Read(aside[0].string());
    ASSERT_TRUE(original);
    EXPECT_EQ(std::string(original->begin(), original->end()), junk);
    EXPECT_NE(s.notice().find(aside[0].filename().string()), std::string::npos) << s.notice();

    ASSERT_TRUE(s.SetInt("Controls", 0));  // set aside once, not on every change
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_))
        ++files;
    // The rewritten settings file and the one copy; no temporary file and no second copy.
    EXPECT_EQ(files, 2u);
    EXPECT_EQ(SettingsStore(path()).All().size(), 2u);
}

TEST_F(SettingsFile, AByteOrderMarkDoesNotCostTheFirstSetting) {
    // The literal is split because the D of Difficulty is a hex digit and would otherwise be read
    // as part of the last \x escape.
    WriteRaw(
        "\xEF\xBB\xBF"
        "Difficulty=3\r\nControls=1\r\n");
    SettingsStore s(path());
    EXPECT_EQ(s.GetInt("Difficulty"), 3);
    EXPECT_EQ(s.GetInt("Controls"), 1);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(lines_.empty()) << lines_.front();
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
