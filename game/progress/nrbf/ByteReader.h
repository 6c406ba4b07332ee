#pragma once

// Little-endian reads from a byte span that never run past its end: every read first checks
// that enough bytes remain and otherwise throws an NrbfError naming the field and the offset.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace game::nrbf {

class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t offset() const { return offset_; }
    size_t size() const { return bytes_.size(); }
    size_t remaining() const { return bytes_.size() - offset_; }
    bool AtEnd() const { return offset_ == bytes_.size(); }

    // Throws unless `count` more bytes remain; `what` names the field for the message.
    void Require(size_t count, const char* what) const;

    uint8_t U8(const char* what);
    uint16_t U16(const char* what);
    uint32_t U32(const char* what);
    uint64_t U64(const char* what);
    int32_t I32(const char* what);
    // A length that must be 0 or more and fit the bytes left at `bytesPerItem` each.
    int32_t Count(const char* what, size_t bytesPerItem);
    // The format's length-prefixed UTF-8 string.
    std::string String(const char* what);
    // One UTF-8 encoded character, returned as its code point.
    uint32_t Utf8Char(const char* what);

    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void FailAt(size_t offset, const std::string& message) const;

  private:
    // `bytes` little-endian bytes as an unsigned number.
    uint64_t Unsigned(size_t bytes, const char* what);

    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
};

}  // namespace game::nrbf
