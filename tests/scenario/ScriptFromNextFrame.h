#pragma once

// Input-script lines for a scenario test, played by the engine's own script service: the frame
// numbers count from the engine's next frame (1 is the next frame), so a test can script input in
// the middle of a run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputService.h"

namespace game::test {

inline std::unique_ptr<engine::ScriptedInputService> ScriptFromNextFrame(const engine::Engine& e,
                                                                         std::string_view lines) {
    const uint64_t base = e.clocks().frameCount;
    std::string text;
    size_t at = 0;
    while (at < lines.size()) {
        size_t end = lines.find('\n', at);
        if (end == std::string_view::npos)
            end = lines.size();
        std::string_view line = lines.substr(at, end - at);
        at = end + 1;
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            continue;
        line.remove_prefix(start);
        const size_t gap = line.find_first_of(" \t");
        const uint64_t frame = std::stoull(std::string(line.substr(0, gap)));
        text += std::to_string(base + frame) + std::string(line.substr(gap)) + "\n";
    }
    std::string error;
    auto script = engine::InputScript::Parse(text, &error);
    EXPECT_TRUE(script.has_value()) << error;
    return std::make_unique<engine::ScriptedInputService>(script ? std::move(*script)
                                                                 : engine::InputScript{});
}

}  // namespace game::test
