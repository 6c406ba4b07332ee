// Saving never loses progress: the previous good save is kept as a backup, an unreadable save
// is moved aside and reported (never overwritten), and a failed write leaves the old save.

#include "game/progress/SaveFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "game/progress/LocalData.h"
#include "game/progress/SaveCodec.h"
#include "game/progress/SaveController.h"
#include "tests/game/progress/AllocationTracker.h"
#include "tests/game/progress/SaveTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDamagedName = "WingaruDisk.save.damaged-20240102-030405";

class SaveFileTest : public test::SaveFolderTest {
  protected:
    std::string Main() const { return folder_ + "/WingaruDisk.save"; }
    std::string Backup() const { return folder_ + "/WingaruDisk.save.bak"; }

    int32_t BPIn(const std::string& path) const {
        auto save = SaveCodec::Decode(test::ReadBytes(path));
        return save ? save->BP : -1;
    }

    // Saves with BP 1, then BP 2: the save holds 2 and the backup 1.
    void SaveTwice() {
        LocalData::BP = 1;
        SaveController::SaveGame();
        LocalData::BP = 2;
        SaveController::SaveGame();
        ASSERT_EQ(BPIn(Main()), 2);
        ASSERT_EQ(BPIn(Backup()), 1);
    }

    // LoadGame as the controller's start calls it.
    void Load() {
        ResetAllStatics();
        SaveController::GetEmptySlots();
        SaveController::LoadGame();
    }
};

TEST_F(SaveFileTest, EachSaveKeepsThePreviousOneAsBackup) {
    LocalData::BP = 1;
    SaveController::SaveGame();
    EXPECT_EQ(BPIn(Main()), 1);
    EXPECT_FALSE(fs::exists(Backup()));

    LocalData::BP = 2;
    SaveController::SaveGame();
    EXPECT_EQ(BPIn(Main()), 2);
    EXPECT_EQ(BPIn(Backup()), 1);

    // Saving the same progress again leaves both alone.
    SaveController::SaveGame();
    EXPECT_EQ(BPIn(Backup()), 1);
    EXPECT_TRUE(Logged("Saved Game!"));
    EXPECT_EQ(FilesInFolder(),
              (std::vector<std::string>{"WingaruDisk.save", "WingaruDisk.save.bak"}));
}

struct Damage {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> apply;
};

// Names the case in test listings.
void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.name;
}

class DamagedSave : public SaveFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, IsSetAsideAndTheBackupRestored) {
    SaveTwice();
    std::vector<uint8_t> damaged = test::ReadBytes(Main());
    GetParam().apply(damaged);
    test::WriteBytes(Main(), damaged);

    Load();

    EXPECT_EQ(LocalData::BP, 1);
    EXPECT_TRUE(LocalData::toSave);
    EXPECT_EQ(test::ReadBytes(folder_ + "/" + kDamagedName), damaged);
    EXPECT_EQ(BPIn(Main()), 1);  // the restored progress is the save again
    EXPECT_EQ(BPIn(Backup()), 1);
    EXPECT_EQ(LocalData::pendingNotice,
              std::string("Your saved progress could not be read, so the game went back to the "
                          "copy it kept of your save before that. The unreadable file was kept "
                          "as ") +
                  kDamagedName + ".");
    EXPECT_TRUE(Logged("Save file unreadable: "));
    EXPECT_TRUE(Logged("Notice for the player: "));
    EXPECT_TRUE(Logged("Loaded Game!"));
    EXPECT_FALSE(Logged("Create New Game!"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSave,
    ::testing::Values(Damage{"Truncated", [](auto& b) { b.resize(b.size() / 2); }},
                      Damage{"Emptied", [](auto& b) { b.clear(); }},
                      Damage{"ZeroedBlock",
                             [](auto& b) { std::fill(b.begin() + 100, b.begin() + 612, 0); }},
                      Damage{"OtherFormat",
                             [](auto& b) {
                                 const std::string text = "{\"BP\": 2}\n";
                                 b.assign(text.begin(), text.end());
                             }},
                      Damage{"FlippedRecordByte", [](auto& b) { b[0] ^= 0x40; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFileTest, UnreadableSaveWithoutBackupStartsANewGameAndKeepsTheFile) {
    const std::vector<uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    test::WriteBytes(Main(), garbage);

    Load();

    EXPECT_EQ(LocalData::BP, 9001);
    EXPECT_EQ(LocalData::lockedZorlins.size(), 37u);
    EXPECT_EQ(test::ReadBytes(folder_ + "/" + kDamagedName), garbage);
    EXPECT_EQ(BPIn(Main()), 9001);
    EXPECT_EQ(LocalData::pendingNotice,
              std::string("Your saved progress could not be read and no earlier copy was "
                          "usable, so a new game has started. The unreadable file was kept as ") +
                  kDamagedName + ".");
    EXPECT_TRUE(Logged("Create New Game!"));
}

TEST_F(SaveFileTest, UnreadableSaveAndBackupAreBothKept) {
    test::WriteBytes(Main(), {1, 2, 3});
    test::WriteBytes(Backup(), {4, 5, 6});

    Load();

    EXPECT_EQ(LocalData::BP, 9001);
    EXPECT_EQ(test::ReadBytes(folder_ + "/" + kDamagedName), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(test::ReadBytes(folder_ + "/WingaruDisk.save.bak.damaged-20240102-030405"),
              (std::vector<uint8_t>{4, 5, 6}));
    EXPECT_NE(LocalData::pendingNotice.find(std::string("kept as ") + kDamagedName +
                                            " and WingaruDisk.save.bak.damaged-"),
              std::string::npos)
        << LocalData::pendingNotice;
}

TEST_F(SaveFileTest, MissingSaveWithABackupIsRestored) {
    SaveTwice();
    fs::remove(Main());

    Load();

    EXPECT_EQ(LocalData::BP, 1);
    EXPECT_EQ(BPIn(Main()), 1);
    EXPECT_EQ(LocalData::pendingNotice,
              "Your saved progress was missing, so the game went back to the copy it kept of "
              "your save before that.");
}

TEST_F(SaveFileTest, SettingAsideNeverReplacesAnEarlierDamagedFile) {
    test::WriteBytes(folder_ + "/" + kDamagedName, {9});
    test::WriteBytes(Main(), {1});

    Load();

    EXPECT_EQ(test::ReadBytes(folder_ + "/" + kDamagedName), (std::vector<uint8_t>{9}));
    EXPECT_EQ(test::ReadBytes(folder_ + "/" + kDamagedName + "-2"), (std::vector<uint8_t>{1}));
}

TEST_F(SaveFileTest, AnUnreadableSaveThatCannotBeMovedIsNeverOverwritten) {
    const std::vector<uint8_t> damaged = {0, 1, 0, 0};
    test::WriteBytes(Main(), damaged);
    fs::create_directory(folder_ + "/" + kDamagedName);  // blocks the dated name

    Load();

    EXPECT_EQ(test::ReadBytes(Main()), damaged);
    EXPECT_EQ(LocalData::BP, 9001);  // the game goes on with a new game in memory
    EXPECT_NE(LocalData::pendingNotice.find("left where it is and will not be overwritten"),
              std::string::npos);
    EXPECT_NE(LocalData::pendingNotice.find(SaveController::kSaveFailedNotice), std::string::npos);
    EXPECT_TRUE(Logged("Could not save the game: "));
}

// A file far larger than any save is refused by its size, before a byte of it is read: reading
// a huge file into memory could bring the game down.
TEST_F(SaveFileTest, AnOversizedSaveIsSetAsideWithoutBeingRead) {
    SaveTwice();
    constexpr uintmax_t kHuge = uintmax_t{64} << 20;  // sparse: costs no disk
    fs::resize_file(Main(), kHuge);

    test::AllocationTracker::Start();
    Load();
    const size_t largest = test::AllocationTracker::Stop();

    EXPECT_EQ(LocalData::BP, 1);  // the backup took over
    EXPECT_EQ(fs::file_size(folder_ + "/" + kDamagedName), kHuge);
    EXPECT_EQ(BPIn(Main()), 1);
    EXPECT_TRUE(Logged("bytes long, more than the")) << LogText();
    if (test::AllocationTracker::kAvailable) {
        EXPECT_LT(largest, SaveCodec::kMaxBytes);
    }
}

// An intact save that cannot be opened (permissions, a failing disk) is not damaged: it is not
// set aside, the older backup does not replace it, and nothing saves over it this run.
// /proc/self/mem stands in for it: a regular file whose read fails with EIO, even for root.
TEST_F(SaveFileTest, ASaveThatCannotBeOpenedIsLeftAloneAndNotSavedOver) {
    SaveTwice();
    fs::remove(Main());
    fs::create_symlink("/proc/self/mem", Main());

    Load();
    EXPECT_EQ(LocalData::BP, 9001) << "a new game in memory, not the older backup";
    EXPECT_NE(LocalData::pendingNotice.find("cannot be opened"), std::string::npos)
        << LocalData::pendingNotice;
    LocalData::BP = 5;
    SaveController::SaveGame();
    EXPECT_TRUE(fs::is_symlink(Main())) << "the unreadable save was replaced";
    EXPECT_EQ(BPIn(Backup()), 1);
    EXPECT_EQ(FilesInFolder(),
              (std::vector<std::string>{"WingaruDisk.save", "WingaruDisk.save.bak"}));
}

TEST_F(SaveFileTest, AnUnreadableBackupIsSetAsideBeforeANewOneIsKept) {
    SaveTwice();
    const std::vector<uint8_t> garbage = {7, 7, 7};
    test::WriteBytes(Backup(), garbage);

    LocalData::BP = 3;
    SaveController::SaveGame();

    EXPECT_EQ(BPIn(Main()), 3);
    EXPECT_EQ(BPIn(Backup()), 2);
    EXPECT_EQ(test::ReadBytes(folder_ + "/WingaruDisk.save.bak.damaged-20240102-030405"), garbage);
}

TEST_F(SaveFileTest, AnUnreadableBackupThatCannotBeMovedStays) {
    SaveTwice();
    const std::vector<uint8_t> garbage = {7, 7, 7};
    test::WriteBytes(Backup(), garbage);
    fs::create_directory(folder_ + "/WingaruDisk.save.bak.damaged-20240102-030405");

    LocalData::BP = 3;
    SaveController::SaveGame();

    EXPECT_EQ(BPIn(Main()), 3);  // the save itself still goes through
    EXPECT_EQ(test::ReadBytes(Backup()), garbage);
    EXPECT_TRUE(Logged("Keeping the unreadable backup in place"));
}

// Ways a write can fail; each leaves the old save readable and tells the player.
struct WriteFault {
    const char* name;
    std::function<bool(const std::string& folder)> break_;  // false: cannot be staged here
    std::function<void(const std::string& folder)> mend;
};

// Names the case in test listings.
void PrintTo(const WriteFault& c, std::ostream* os) {
    *os << c.name;
}

rlimit g_savedLimit;

class FailedWrite : public SaveFileTest, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(FailedWrite, LeavesTheOldSaveAndTellsThePlayer) {
    SaveTwice();
    const std::vector<uint8_t> before = test::ReadBytes(Main());
    if (!GetParam().break_(folder_))
        GTEST_SKIP() << "cannot stage this fault here";
    LocalData::BP = 3;
    SaveController::SaveGame();
    GetParam().mend(folder_);

    EXPECT_EQ(test::ReadBytes(Main()), before);
    EXPECT_EQ(BPIn(Main()), 2);
    EXPECT_TRUE(Logged("Could not save the game: ")) << LogText();
    EXPECT_EQ(LocalData::pendingNotice, SaveController::kSaveFailedNotice);
    EXPECT_FALSE(fs::exists(Main() + ".tmp") && !fs::is_directory(Main() + ".tmp"));

    // Once the fault is gone the next save goes through; the notice waits to be shown.
    SaveController::SaveGame();
    EXPECT_EQ(BPIn(Main()), 3);
    EXPECT_EQ(LocalData::pendingNotice, SaveController::kSaveFailedNotice);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedWrite,
    ::testing::Values(
        WriteFault{
            "TemporaryFileBlocked",
            [](const std::string& f) { return fs::create_directory(f + "/WingaruDisk.save.tmp"); },
            [](const std::string& f) { fs::remove(f + "/WingaruDisk.save.tmp"); }},
        // A file-size limit fails writes the way a full disk does (EFBIG instead of ENOSPC).
        WriteFault{"DiskFull",
                   [](const std::string&) {
                       signal(SIGXFSZ, SIG_IGN);
                       getrlimit(RLIMIT_FSIZE, &g_savedLimit);
                       rlimit small = g_savedLimit;
                       small.rlim_cur = 64;
                       return setrlimit(RLIMIT_FSIZE, &small) == 0;
                   },
                   [](const std::string&) { setrlimit(RLIMIT_FSIZE, &g_savedLimit); }},
        WriteFault{"NoPermission",
                   [](const std::string& f) {
                       if (geteuid() == 0)
                           return false;  // root writes anyway
                       fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec);
                       return true;
                   },
                   [](const std::string& f) { fs::permissions(f, fs::perms::owner_all); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
