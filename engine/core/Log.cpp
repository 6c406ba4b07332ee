#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
Log::Level& MinimumLevel() {
    static Log::Level level = Log::Level::kInfo;
    return level;
}
}  // namespace

void Log::Write(Level level, std::string_view line) {
    if (level < MinimumLevel())
        return;
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    const char* prefix = level == Level::kError     ? "error: "
                         : level == Level::kWarning ? "warning: "
                                                    : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(Level level) {
    MinimumLevel() = level;
}

}  // namespace engine
