/*
 * Filters lines by level, escapes unprintable bytes and passes the result to the installed sink,
 * or to stderr without one. The sink and minimum level are function-local statics, so they are
 * built on first use.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

#include "engine/core/PrintableText.h"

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
    // A line may carry bytes read from a damaged file; a terminal or log viewer gets none raw.
    std::string escaped;
    if (!IsPrintableAscii(line)) {
        escaped = PrintableText(line);
        // The view now points into escaped, which is declared outside this block so that it
        // outlives the output below.
        line = escaped;
    }
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    const char* prefix = level == Level::kError     ? "error: "
                         : level == Level::kWarning ? "warning: "
                                                    : "";
    // The explicit length is needed because a string_view may lack a terminating null.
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
