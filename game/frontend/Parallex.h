#pragma once

// One background layer of a stage: it follows the camera by a fraction of the camera's movement
// and moves its tile origin by a whole tile whenever the camera has gone a tile past it, so a
// layer drawn three tiles wide (the tile and a copy either side) repeats without end.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Parallex : public engine::Behaviour {
  public:
    float length = 0.0f;    // the layer sprite's width
    float startPos = 0.0f;  // x of the current tile origin
    engine::Ref<engine::GameObject> cam;
    float parallexEffect = 0.0f;  // 0 moves with the world, 1 with the camera

    // The layer's x for a camera at `cameraX`; moves the tile origin when the camera has passed
    // a whole tile. Returns the new x.
    float Follow(float cameraX);

  protected:
    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace game
