#pragma once

// A small scene object that runs routines which must outlive the object that began them: a
// kill's respawn and announcements go on after the chainsaw is removed, and a pick-up's message
// after the pick-up is gone. It removes itself in the frame after its last routine ends.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class RoutineCarrier : public engine::Behaviour {
  public:
    // A new carrier at the scene root, named `name`.
    static RoutineCarrier* Create(std::string name);

    // Starts `routine` on this carrier (it runs at once up to its first wait).
    void Run(engine::Routine routine);
    int running() const { return running_; }

  protected:
    void Update() override;

  private:
    engine::Routine Track(engine::Routine routine);
    int running_ = 0;
};

}  // namespace game
