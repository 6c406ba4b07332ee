#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The one log of the run. Lines go to stderr unless a sink is installed (tests capture them).
class Log {
  public:
    enum class Level { kInfo, kWarning, kError };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line) { Write(Level::kInfo, line); }
    static void Warning(std::string_view line) { Write(Level::kWarning, line); }
    static void Error(std::string_view line) { Write(Level::kError, line); }
    static void Write(Level level, std::string_view line);

    // Replaces the output; returns the previous sink. An empty sink restores stderr.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (headless simulations keep the log quiet).
    static void SetMinimumLevel(Level level);
};

}  // namespace engine
