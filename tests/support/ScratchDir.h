#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <system_error>

namespace sztest {

// Removes every scratch folder of the process when it exits, passed or failed, so a run of the
// suite leaves nothing behind in the temporary folder.
class ScratchFolders {
  public:
    static void Keep(const std::string& dir) { Instance().dirs_.insert(dir); }

    ~ScratchFolders() {
        for (const std::string& dir : dirs_) {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
    }

  private:
    static ScratchFolders& Instance() {
        static ScratchFolders folders;
        return folders;
    }
    std::set<std::string> dirs_;
};

// A scratch folder of this test process: ctest runs the tests of one binary in parallel
// processes, so a shared name would let one process read another's half-written files. The
// folder exists on return and is removed when the process ends.
inline std::string ScratchDir(const std::string& name) {
    const std::string dir = ::testing::TempDir() + name + "-" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(dir);
    ScratchFolders::Keep(dir);
    return dir;
}

}  // namespace sztest
