/*
 * Walks a byte span with a single cursor that only moves forward. Multi-byte integers are all
 * built by Unsigned, and Count, String and Utf8Char are made from the smaller reads. The composite
 * reads remember where they began, so a malformed value is reported at its first byte and not
 * where the cursor stopped.
 */
#include "game/progress/nrbf/ByteReader.h"

#include "game/progress/nrbf/NrbfError.h"

namespace game::nrbf {

// Comparing with remaining() avoids adding count to the offset, which could wrap. The error
// carries the offset of the end of the data, where the missing bytes would have begun.
void ByteReader::Require(size_t count, const char* what) const {
    if (count > remaining())
        throw NrbfError(bytes_.size(), std::string("the file ends inside ") + what + " (" +
                                           std::to_string(count) + " bytes needed, " +
                                           std::to_string(remaining()) + " left)");
}

uint8_t ByteReader::U8(const char* what) {
    Require(1, what);
    return bytes_[offset_++];
}

uint64_t ByteReader::Unsigned(size_t bytes, const char* what) {
    Require(bytes, what);
    uint64_t v = 0;
    // Goes from the last byte to the first, so the first ends up lowest: 2C 01 gives 0x01, then
    // 0x012C, which is 300.
    for (size_t i = bytes; i-- > 0;)
        v = (v << 8) | bytes_[offset_ + i];
    offset_ += bytes;
    return v;
}

uint16_t ByteReader::U16(const char* what) {
    return static_cast<uint16_t>(Unsigned(2, what));
}

uint32_t ByteReader::U32(const char* what) {
    return static_cast<uint32_t>(Unsigned(4, what));
}

uint64_t ByteReader::U64(const char* what) {
    return Unsigned(8, what);
}

int32_t ByteReader::I32(const char* what) {
    return static_cast<int32_t>(U32(what));
}

int32_t ByteReader::Count(const char* what, size_t bytesPerItem) {
    const size_t at = offset_;
    const int32_t n = I32(what);
    if (n < 0)
        FailAt(at, std::string(what) + " is negative (" + std::to_string(n) + ")");
    // Lets callers reserve memory for n items without trusting a huge count. The product is taken
    // in 64 bits, and a bytesPerItem of 0 skips this check.
    if (bytesPerItem > 0 && static_cast<uint64_t>(n) * bytesPerItem > remaining())
        FailAt(at, std::string(what) + " of " + std::to_string(n) + " needs at least " +
                       std::to_string(static_cast<uint64_t>(n) * bytesPerItem) +
                       " bytes, but only " + std::to_string(remaining()) + " remain");
    return n;
}

std::string ByteReader::String(const char* what) {
    const size_t at = offset_;
    uint32_t length = 0;
    // Each byte adds seven length bits, lowest first: AC 02 is 44 + (2 << 7) = 300.
    for (int i = 0;; ++i) {
        const uint8_t b = U8(what);
        if (i == 4) {
            // The fifth byte carries the top bits of a 31-bit length only.
            if (b > 0x07)
                FailAt(at, std::string("the length of ") + what + " is malformed");
            length |= static_cast<uint32_t>(b) << 28;
            break;
        }
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0)
            break;
    }
    Require(length, what);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
}

uint32_t ByteReader::Utf8Char(const char* what) {
    const size_t at = offset_;
    const uint8_t lead = U8(what);
    int extra = 0;
    uint32_t cp = 0;
    if (lead < 0x80) {
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        FailAt(at, std::string(what) + " is not a UTF-8 character");
    }
    for (int i = 0; i < extra; ++i) {
        const uint8_t b = U8(what);
        if ((b & 0xC0) != 0x80)
            FailAt(at, std::string(what) + " is not a UTF-8 character");
        // Each continuation byte adds six bits: E2 82 AC goes 2, 130, 8364, which is U+20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    return cp;
}

void ByteReader::Fail(const std::string& message) const {
    throw NrbfError(offset_, message);
}

void ByteReader::FailAt(size_t offset, const std::string& message) const {
    throw NrbfError(offset, message);
}

}  // namespace game::nrbf
