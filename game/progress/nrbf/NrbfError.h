#pragma once

// A stream that cannot be decoded: what is wrong, and the byte offset where it was found.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game::nrbf {

class NrbfError : public std::runtime_error {
  public:
    NrbfError(size_t offset, const std::string& message)
        : std::runtime_error(message), offset_(offset) {}

    size_t offset() const { return offset_; }
    // "byte 42: ..." for one-line reports.
    std::string Describe() const { return "byte " + std::to_string(offset_) + ": " + what(); }

    // Text from the file made safe for a one-line message: control bytes escaped, long text cut.
    static std::string Printable(std::string_view text) {
        static constexpr size_t kMax = 160;
        static constexpr char kHex[] = "0123456789abcdef";
        std::string out;
        for (size_t i = 0; i < text.size() && i < kMax; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < 0x20 || c == 0x7F) {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
        if (text.size() > kMax)
            out += "...";
        return out;
    }

  private:
    size_t offset_;
};

}  // namespace game::nrbf
