#pragma once

// Little-endian appends to a growing byte buffer, with the format's length-prefixed strings.

#include <cstdint>
#include <string_view>
#include <vector>

namespace game::nrbf {

class ByteWriter {
  public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    void I32(int32_t v);
    void String(std::string_view text);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<uint8_t> bytes_;
};

}  // namespace game::nrbf
