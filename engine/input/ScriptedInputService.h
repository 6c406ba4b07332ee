#pragma once

#include <cstddef>

#include "engine/core/EngineService.h"
#include "engine/input/InputScript.h"

namespace engine {

// Plays an input script into the engine's input state: in each frame's PollInput, every event
// due at that frame (or earlier, if the service joined late) goes in, in script order. Runs
// beside the real devices when there are any. A script that plays pad N has pads 1 to N plugged
// in at its first frame, in number order; their events go through the input state's GamePads as
// real pads' do.
class ScriptedInputService final : public EngineService {
  public:
    explicit ScriptedInputService(InputScript script) : script_(std::move(script)) {}

    void PollInput(Engine& engine) override;
    bool finished() const { return next_ >= script_.events().size(); }

  private:
    // The device id of scripted pad `n`: apart from every real pad's (SDL's are never negative).
    static int64_t PadId(int n) { return -static_cast<int64_t>(n); }

    InputScript script_;
    size_t next_ = 0;
    bool padsPlugged_ = false;
};

}  // namespace engine
