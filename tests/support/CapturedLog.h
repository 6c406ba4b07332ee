#pragma once

// Every line the engine logs while this lives; the sink that was there before comes back when
// it goes, also when the test fails half-way.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace sztest {

class CapturedLog {
  public:
    CapturedLog()
        : previous_(engine::Log::SetSink(
              [this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); })) {}
    ~CapturedLog() { engine::Log::SetSink(previous_); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // How many lines hold `text`.
    size_t Count(std::string_view text) const {
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [text](const auto& l) {
            return l.find(text) != std::string::npos;
        }));
    }
    bool Has(std::string_view text) const { return Count(text) > 0; }

    // All lines, one per row, for a failure message.
    std::string Text() const {
        std::string all;
        for (const auto& line : lines)
            all += line + "\n";
        return all;
    }

    auto begin() const { return lines.begin(); }
    auto end() const { return lines.end(); }
    void clear() { lines.clear(); }

    std::vector<std::string> lines;

  private:
    engine::Log::Sink previous_;
};

}  // namespace sztest
