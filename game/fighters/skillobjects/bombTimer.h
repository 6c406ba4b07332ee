#pragma once

// A bomb with a fuse: PELLA's bomb and TAVRO's beam. It explodes when the fuse runs out or at
// once when it touches a fighter, and drifts right with the scrolling arena meanwhile.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class bombTimer : public engine::Behaviour {
  public:
    // Seconds to the explosion. A fuse of exactly 4 makes the big explosion, any other the small.
    float timex = 4.0f;

    // Stops the fuse, sounds, leaves the explosion behind and removes the bomb. Only the first
    // call does anything.
    void Explode();

    bool exploded() const { return exploded_; }

  protected:
    // The creator sets timex right after creating the bomb, so the fuse is lit here, before the
    // bomb's first frame, rather than inside creation.
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;

  private:
    static engine::Routine timeBomb(engine::Ref<bombTimer> self, float seconds);

    engine::RoutineId fuse_ = 0;
    bool exploded_ = false;
};

}  // namespace game
