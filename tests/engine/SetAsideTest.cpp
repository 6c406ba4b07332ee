/*
 * Moves files aside under a dated name in the same folder and checks that contents survive and an
 * earlier set-aside file is not overwritten. Each test works in its own new folder under /tmp. The
 * source of the stamp is static state shared by the tests, so a test that fixes it relies on
 * TearDown to clear it.
 */
#include "engine/storage/SetAside.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class SetAsideTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so this must be a writable array; afterwards it holds
        // the real path.
        char pattern[] = "/tmp/sz-aside-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        SetAside::SetStampForTests({});
        fs::remove_all(folder_);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a test calls Move.
        std::ofstream(folder_ + "/" + name) << text;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(folder_ + "/" + name);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string folder_;
};

TEST_F(SetAsideTest, StampIsTheLocalDateAndTime) {
    const std::string stamp = SetAside::Stamp();  // YYYYMMDD-HHMMSS
    ASSERT_EQ(stamp.size(), 15u) << stamp;
    // Index 8 is the dash: 8 date digits + 1 + 6 time digits = 15.
    for (size_t i = 0; i < stamp.size(); ++i)
        EXPECT_TRUE(i == 8 ? stamp[i] == '-' : std::isdigit(static_cast<unsigned char>(stamp[i])))
            << stamp;
}

TEST_F(SetAsideTest, MovesUnderAFreeDatedName) {
    SetAside::SetStampForTests([] { return std::string("20240102-030405"); });
    Write("f", "first");
    EXPECT_EQ(SetAside::Move(folder_ + "/f", "damaged"), folder_ + "/f.damaged-20240102-030405");
    Write("f", "second");
    // The frozen stamp makes both moves want the same name, so the second gets a counter, starting
    // at 2.
    EXPECT_EQ(SetAside::Move(folder_ + "/f", "damaged"), folder_ + "/f.damaged-20240102-030405-2");
    EXPECT_FALSE(fs::exists(folder_ + "/f"));
    EXPECT_EQ(Read("f.damaged-20240102-030405"), "first");
    EXPECT_EQ(Read("f.damaged-20240102-030405-2"), "second");
}

TEST_F(SetAsideTest, AMissingFileIsAnError) {
    std::string error;
    EXPECT_EQ(SetAside::Move(folder_ + "/none", "damaged", &error), "");
    EXPECT_NE(error.find("cannot rename"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
