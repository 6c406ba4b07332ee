#pragma once

#include <cstddef>

#include "engine/core/EngineService.h"
#include "engine/input/InputScript.h"

namespace engine {

// Plays an input script into the engine's input state: in each frame's PollInput, every event
// due at that frame (or earlier, if the service joined late) goes in, in script order. Runs
// beside the real devices when there are any.
class ScriptedInputService final : public EngineService {
  public:
    explicit ScriptedInputService(InputScript script) : script_(std::move(script)) {}

    void PollInput(Engine& engine) override;
    bool finished() const { return next_ >= script_.events().size(); }

  private:
    InputScript script_;
    size_t next_ = 0;
};

}  // namespace engine
