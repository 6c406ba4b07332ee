#pragma once

// Reads the index the audio generator writes beside the clips: one "KEY CATEGORY SECONDS FILE"
// line a clip, "#" lines are comments.

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace sztest {

struct AudioIndexRow {
    std::string category, file;
    double seconds = 0;
};

inline std::map<std::string, AudioIndexRow> ReadAudioIndex(const std::string& path) {
    std::map<std::string, AudioIndexRow> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string key;
        AudioIndexRow row;
        fields >> key >> row.category >> row.seconds >> row.file;
        rows[key] = row;
    }
    return rows;
}

}  // namespace sztest
