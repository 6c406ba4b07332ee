#pragma once

// A tardigood: drifts down for 5 s and up for 5 s by flipping its gravity, and bursts after a
// minute. Fighters treat it by its template's tag; it has no contact handling of its own.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class TardigoodStuff : public engine::Behaviour {
  public:
    bool uh = false;  // true: gravity pulls it up

    static constexpr double kFlipCycle = 5.0;
    static constexpr double kLife = 60.0;
    static constexpr double kSplatLife = 7.5;
    static constexpr float kGravity = 0.5f;
    static constexpr float kSpeedLimit = 6.0f;

  protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    static engine::Routine uhh(engine::Ref<TardigoodStuff> self);
    static engine::Routine ahh(engine::Ref<TardigoodStuff> self);
};

}  // namespace game
