#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text made safe for one line of a log or a message: every byte outside printable ASCII
// (control bytes, DEL, and the bytes of any non-ASCII or invalid UTF-8 sequence) becomes
// "\xNN", and text longer than `maxBytes` is cut with "...".
inline bool IsPrintableAscii(std::string_view text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7F)
            return false;
    }
    return true;
}

inline std::string PrintableText(std::string_view text, size_t maxBytes = std::string_view::npos) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() < maxBytes ? text.size() : maxBytes);
    for (size_t i = 0; i < text.size() && i < maxBytes; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c >= 0x7F) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > maxBytes)
        out += "...";
    return out;
}

}  // namespace engine
