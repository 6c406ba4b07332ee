#pragma once

// The common ground of the scenario fixtures: each test starts from reset statics and an empty
// settings store in a data folder of its own, removed again when the test ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "game/core/StaticState.h"
#include "tests/support/ScratchDir.h"

namespace game::test {

class DataFolderFixture : public ::testing::Test {
  protected:
    // `prefix` names the fixture in the folder's name, beside the test and the process.
    explicit DataFolderFixture(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        ResetAllStatics();
        // A parameterised test's name holds a '/': keep the folder one level deep.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '_');
        dataDir_ = sztest::ScratchDir(prefix_ + "-" + test);
        engine::DataFolder::Set(dataDir_.string());
        engine::Settings::Reopen();
        engine::Settings::DeleteAll();
    }

    void TearDown() override {
        ResetAllStatics();
        engine::DataFolder::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    // The settings store of the test's data folder; a key never written reads as `fallback`,
    // which no setting holds, so an unwritten key shows.
    static void Pref(const char* key, int value) { engine::Settings::SetInt(key, value); }
    static int Stored(const char* key, int fallback = -12345) {
        return engine::Settings::GetInt(key, fallback);
    }

  private:
    std::string prefix_;
    std::filesystem::path dataDir_;
};

}  // namespace game::test
