#pragma once

// The small hopping brain that flies and jellyfish share: every physics step it probes for
// hazards on both sides and for the floor below, and hops away from what it finds. A ceiling
// close above, or a stun, keeps it still. The floor probe's length changes every 2 s.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class HoppingCreature : public engine::Behaviour {
  public:
    float botSize = 2.0f;  // length of the downward floor probe
    bool canMove = true;   // false while stunned
    float stunnedDuration = 0.0f;

    // A hop: tilt 20° towards the side, face it, and leap along the tilted up direction.
    void TwoLeft();
    void TwoRight();

    // Hop speed along the tilted up direction.
    virtual float hopSpeed() const = 0;

    static constexpr float kSpeedLimit = 10.0f;
    static constexpr float kHazardProbe = 4.0f;
    static constexpr float kCeilingProbe = 3.5f;
    static constexpr float kHopTilt = 20.0f;
    static constexpr double kSizeCycle = 2.0;
    static constexpr float kMinBotSize = 1.0f;
    static constexpr float kMaxBotSize = 8.0f;

  protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    engine::Rigidbody2D* body() const;

  private:
    void Hop(float tilt, bool mirrored);
    static engine::Routine changeBot(engine::Ref<HoppingCreature> self);

    // The probes' layer masks, looked up by name once at start rather than every step.
    uint32_t wallMask_ = 0;
    uint32_t killerMask_ = 0;
};

}  // namespace game
