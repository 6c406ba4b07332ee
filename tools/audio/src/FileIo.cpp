/*
 * Reads whole files into memory and replaces a file only when its content differs. Failures to
 * open or write are thrown as runtime_error with the path.
 */
#include "FileIo.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sz::audio {

std::string ReadTextFile(const std::string& path) {
    // Binary mode keeps line endings and all other bytes as stored, which ReadBinaryFile relies
    // on.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> ReadBinaryFile(const std::string& path) {
    std::string text = ReadTextFile(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

bool WriteFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes) {
    // With an error code, a failed existence check counts as absent instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
        if (old == bytes) {
            return false;
        }
    }
    std::filesystem::path target(path);
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path());
    }
    // Write beside the target and rename, so a killed build never leaves half a clip.
    std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Flushing first makes a late write error, such as a full disk, visible to the check
        // below.
        out.flush();
        if (!out) {
            throw std::runtime_error("cannot write " + temp);
        }
    }
    // The block above has closed the stream, so the temporary file is complete before it takes the
    // target's name.
    std::filesystem::rename(temp, target);
    return true;
}

}  // namespace sz::audio
