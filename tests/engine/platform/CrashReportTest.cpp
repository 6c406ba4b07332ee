// A fatal signal leaves a report in the data folder and nothing else changes there.

#include "engine/platform/CrashReport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ScratchDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Looks only at the top level of dir, and the order of the result is unspecified.
std::vector<fs::path> Reports(const std::string& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("crash-"))
            found.push_back(entry.path());
    return found;
}

// The notes must come before the raise, because the report can only hold what was recorded by
// then.
void CrashIn(const std::string& dir) {
    CrashReport::Install(dir, "9.8.7", 424242);
    CrashReport::NoteScene("Battle");
    CrashReport::NoteFrame(1234);
    std::raise(SIGSEGV);
}

TEST(CrashReportDeathTest, AFatalSignalWritesAReportAndStillEndsTheProcess) {
    const std::string dir = sztest::ScratchDir("sz-crash");
    { std::ofstream(dir + "WingaruDisk.save") << "untouched"; }

    // The crash happens in a child process, and the pattern is matched against its stderr.
    // KilledBySignal needs the child to die of SIGSEGV itself, so a handler that wrote the report
    // and then exited normally would fail here.
    EXPECT_EXIT(CrashIn(dir), ::testing::KilledBySignal(SIGSEGV), "a report is in .*crash-");

    const auto reports = Reports(dir);
    ASSERT_EQ(reports.size(), 1u);
    const std::string name = reports[0].filename().string();
    // The time stamp varies, so only the length is compared: 6 + 8 + 1 + 6 + 4 = 25 characters.
    EXPECT_EQ(name.size(), std::string("crash-YYYYMMDD-HHMMSS.txt").size()) << name;
    std::stringstream text;
    text << std::ifstream(reports[0]).rdbuf();
    for (const char* line : {"version: 9.8.7", "seed: 424242", "signal: SIGSEGV", "scene: Battle",
                             "frame: 1234", "backtrace:"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line << "\n" << text.str();
    std::stringstream save;
    save << std::ifstream(dir + "WingaruDisk.save").rdbuf();
    EXPECT_EQ(save.str(), "untouched");
}

}  // namespace
}  // namespace engine
