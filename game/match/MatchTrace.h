#pragma once

#include <cstdio>
#include <string>

#include "engine/core/EngineService.h"

namespace game {

// Writes one JSON object a frame describing the match — clocks, camera and both fighters — and the
// buttons on screen, for reproducible bug reports and headless checks. Frames without a match
// leave the fighters out; every scene lists its buttons.
class MatchTrace final : public engine::EngineService {
  public:
    // Opens `path` for writing; false (with `error` set) when it cannot.
    bool Open(const std::string& path, std::string* error);
    ~MatchTrace() override;

    // Runs after the frame's destroys and scene loads: the state the frame ended with.
    void Draw(engine::Engine& engine) override;

    // The line for the engine's current frame, without the newline.
    static std::string Line(engine::Engine& engine);

  private:
    std::FILE* file_ = nullptr;
};

}  // namespace game
