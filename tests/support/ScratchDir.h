#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace sztest {

// A scratch folder of this test process: ctest runs the tests of one binary in parallel
// processes, so a shared name would let one process read another's half-written files. The
// folder exists on return.
inline std::string ScratchDir(const std::string& name) {
    const std::string dir = ::testing::TempDir() + name + "-" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace sztest
