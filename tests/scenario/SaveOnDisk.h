#pragma once

// The progress as the save file in the test's data folder holds it; a file that does not decode
// fails the test and reads as a new game.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "game/progress/Save.h"
#include "game/progress/SaveCodec.h"
#include "game/progress/SaveController.h"

namespace game::test {

inline Save SaveOnDisk() {
    std::ifstream in(engine::DataFolder::Path() + SaveController::SAVEFILE, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    std::string error;
    auto save = SaveCodec::Decode(bytes, &error);
    EXPECT_TRUE(save) << error;
    return save.value_or(Save{});
}

}  // namespace game::test
