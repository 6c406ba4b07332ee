#pragma once

// The eye of doom: it opens over the arena, says so, looks up, down or straight ahead while
// three beeps count down, and 2.5 s after it came fires its lasers along the band it looks at.
// The beams' sweep, their danger and the eye's end belong to its template (LazurSweep).

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class EyeOfDoom : public engine::Behaviour {
  public:
    static constexpr const char* kLooks[] = {"lookUp", "lookDown", "lookMid"};
    static constexpr const char* kLasers = "lazurs";

  protected:
    void Awake() override;

  private:
    static engine::Routine ready(engine::Ref<EyeOfDoom> self);
};

}  // namespace game
