/*
 * Routes log lines to stderr and to a file by installing a sink in Log. The open file is a single
 * process-wide pointer, null while closed, which the sink looks up for each line. Open first
 * closes any current log, then renames the last one and starts afresh.
 */
#include "engine/storage/RunLog.h"

#include <cstdio>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::FILE*& File() {
    static std::FILE* file = nullptr;
    return file;
}

const char* Prefix(Log::Level level) {
    return level == Log::Level::kError     ? "error: "
           : level == Log::Level::kWarning ? "warning: "
                                           : "";
}

}  // namespace

bool RunLog::Open(const std::string& folder) {
    Close();
    const std::string last = folder + kLastRun;
    // Must precede fopen, whose "w" mode would empty the earlier run's log.
    std::rename(last.c_str(), (folder + kPreviousRun).c_str());  // no earlier run: nothing to keep
    std::FILE* file = std::fopen(last.c_str(), "w");
    if (!file) {
        Log::Warning("This run's log is not kept: cannot create " + last);
        return false;
    }
    File() = file;
    Log::SetSink([](Log::Level level, std::string_view line) {
        const int n = static_cast<int>(line.size());
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), n, line.data());
        if (std::FILE* f = File()) {
            std::fprintf(f, "%s%.*s\n", Prefix(level), n, line.data());
            std::fflush(f);
        }
    });
    return true;
}

void RunLog::Close() {
    if (!File())
        return;
    // The sink is removed before the file is closed, so no later line reaches a closed file.
    Log::SetSink({});
    std::fclose(File());
    File() = nullptr;
}

}  // namespace engine
