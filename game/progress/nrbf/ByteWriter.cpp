#include "game/progress/nrbf/ByteWriter.h"

namespace game::nrbf {

void ByteWriter::I32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void ByteWriter::String(std::string_view text) {
    // Seven bits a byte, low group first; the high bit says another byte follows.
    auto length = static_cast<uint32_t>(text.size());
    do {
        uint8_t b = length & 0x7F;
        length >>= 7;
        if (length != 0)
            b |= 0x80;
        bytes_.push_back(b);
    } while (length != 0);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace game::nrbf
