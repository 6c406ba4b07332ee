#pragma once

#include <cstdio>
#include <string_view>

#include "engine/core/PrintableText.h"

namespace game {

// The one line a refused start prints on stderr. Values come from the command line or from
// files, so bytes outside printable ASCII (a newline in a flag's value) are escaped: one line,
// always.
inline void PrintErrorLine(std::string_view message) {
    std::fprintf(stderr, "smash-zorlins: %s\n", engine::PrintableText(message).c_str());
}

}  // namespace game
