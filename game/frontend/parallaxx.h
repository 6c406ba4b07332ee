#pragma once

// A background layer that finds the main camera itself when it starts, instead of being given
// one by the scene.

#include "game/frontend/Parallex.h"

namespace game {

class parallaxx : public Parallex {
  protected:
    void Start() override;
};

}  // namespace game
