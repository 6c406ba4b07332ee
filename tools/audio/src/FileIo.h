#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sz::audio {

std::string ReadTextFile(const std::string& path);
std::vector<uint8_t> ReadBinaryFile(const std::string& path);

// Writes the bytes unless the file already holds exactly them, so that an unchanged clip keeps
// its time stamp and nothing downstream of it is rebuilt. Returns true when it wrote.
bool WriteFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace sz::audio
