#pragma once

// The save file's bytes: a Save as one object graph in the .NET remoting binary format, laid
// out as a general serialiser for that format lays it out (the runtime's generic list and
// dictionary, enum values as objects with a value__ member), so any conforming reader decodes
// it. Decoding accepts what other conforming writers produce for the same graph.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/progress/Save.h"

namespace game {

class SaveCodec {
  public:
    // The library our types are recorded in.
    static constexpr const char* kLibraryName =
        "SmashZorlins, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr const char* kZorlinNameType = "WingleZorlins.GlobalStuff.Enums+ZorlinName";
    static constexpr const char* kStageType = "WingleZorlins.GlobalStuff.Enums+Stage";
    static constexpr const char* kSaveType = "Save";
    // Far beyond any real save (a few kilobytes); larger input is refused before decoding.
    static constexpr size_t kMaxBytes = 1 << 20;

    static std::vector<uint8_t> Encode(const Save& save);

    // The decoded record, or nothing with `error` set to one line: "byte N: what is wrong".
    // Values that name no member of their enumeration (a later version's characters, say) are
    // dropped from lists and the stars, with one line each in `dropped`; a single value falls
    // back to the enumeration's first member.
    static std::optional<Save> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                      std::vector<std::string>* dropped = nullptr);
};

}  // namespace game
