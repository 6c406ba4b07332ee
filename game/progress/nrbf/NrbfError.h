#pragma once

// A stream that cannot be decoded: what is wrong, and the byte offset where it was found.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/PrintableText.h"

namespace game::nrbf {

class NrbfError : public std::runtime_error {
  public:
    NrbfError(size_t offset, const std::string& message)
        : std::runtime_error(message), offset_(offset) {}

    size_t offset() const { return offset_; }
    // "byte 42: ..." for one-line reports.
    std::string Describe() const { return "byte " + std::to_string(offset_) + ": " + what(); }

    // Text from the file made safe for a one-line message: control bytes escaped, long text cut.
    static std::string Printable(std::string_view text) { return engine::PrintableText(text, 160); }

  private:
    size_t offset_;
};

}  // namespace game::nrbf
