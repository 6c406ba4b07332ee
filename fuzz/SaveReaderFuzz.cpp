// Fuzzes the save reader. Beyond "no crash, no leak, no undefined behaviour" it checks the
// reader's promises: a refusal is one line naming a byte, and anything it accepts writes back
// and reads again as the same record.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/progress/SaveCodec.h"
#include "game/progress/SaveJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto save = game::SaveCodec::Decode(std::span<const uint8_t>(data, size), &error);
    if (!save) {
        if (error.rfind("byte ", 0) != 0 || error.find('\n') != std::string::npos)
            __builtin_trap();
        return 0;
    }
    auto again = game::SaveCodec::Decode(game::SaveCodec::Encode(*save));
    if (!again || !(*again == *save))
        __builtin_trap();
    if (game::SaveJson::Write(*save).empty())
        __builtin_trap();
    return 0;
}
