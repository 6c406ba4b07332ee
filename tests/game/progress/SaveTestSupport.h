/*
 * Turns annotated hex text into save bytes, moves raw bytes to and from disk, and runs a test
 * inside a throwaway data folder. HexFixture finds a file through SaveFixturePath and hands its
 * text to ParseHexFixture, which throws on bad syntax. SaveFolderTest points the engine's
 * process-wide data folder at a new directory before each test and undoes that afterwards, so a
 * fixture that overrides SetUp or TearDown must call these too.
 */
#pragma once

// Shared by the save tests: annotated hex fixtures, a temporary data folder, a log capture.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SetAside.h"
#include "engine/storage/Settings.h"
#include "game/core/StaticState.h"
#include "tests/support/CapturedLog.h"

namespace game::test {

inline std::string SaveFixturePath(const std::string& name) {
    return std::string(SZ_TEST_DATA_DIR) + "/saves/" + name;
}

// Fixture syntax: hex byte pairs, "text" for the raw bytes of text, '#' to the end of a line.
inline std::vector<uint8_t> ParseHexFixture(const std::string& text) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '#') {
            // Stops at the newline, which the whitespace branch then skips.
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (c == '"') {
            // The closing quote is simply the next one: there are no escapes, and a '#' between
            // quotes is text.
            const size_t end = text.find('"', i + 1);
            if (end == std::string::npos)
                throw std::runtime_error("unterminated string in fixture");
            out.insert(out.end(), text.begin() + static_cast<long>(i) + 1,
                       text.begin() + static_cast<long>(end));
            i = end + 1;
        } else if (std::isxdigit(static_cast<unsigned char>(c))) {
            // The two digits of a byte must touch; "0 B" throws.
            if (i + 1 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])))
                throw std::runtime_error("odd hex digit in fixture at " + std::to_string(i));
            out.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
            i += 2;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            throw std::runtime_error(std::string("unexpected '") + c + "' in fixture");
        }
    }
    return out;
}

// Binary mode keeps every byte as it is. A file that cannot be opened gives an empty vector.
inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Replaces what the file held. The stream closes on return, so the bytes can be read back at
    // once.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> HexFixture(const std::string& name) {
    std::ifstream in(SaveFixturePath(name));
    std::stringstream text;
    // A missing fixture does not throw here: it parses as empty text and yields no bytes.
    text << in.rdbuf();
    return ParseHexFixture(text.str());
}

// Each test gets an empty data folder, launch values, a pinned file stamp and captured log.
class SaveFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/sz-save-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        ASSERT_TRUE(engine::DataFolder::Set(folder_));
        engine::Settings::Reopen();
        ResetAllStatics();
        engine::SetAside::SetStampForTests([] { return std::string("20240102-030405"); });
    }
    void TearDown() override {
        engine::SetAside::SetStampForTests({});
        engine::DataFolder::Reset();
        std::error_code ec;
        // A test may have taken away write access to the folder; the owner's rights come back
        // first, or its files could not be removed.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        // With the error code passed in, a failed clean-up does not throw out of TearDown.
        std::filesystem::remove_all(folder_, ec);
        ResetAllStatics();
    }

    bool Logged(const std::string& fragment) const { return log_.Has(fragment); }
    std::string LogText() const { return log_.Text(); }
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder_))
            names.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted for tests to compare.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder_;
    sztest::CapturedLog log_;
};

}  // namespace game::test
