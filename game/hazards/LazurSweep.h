#pragma once

// The eye of doom's laser beams (the eye's child "lazurs"): two beams out of the eye to both
// edges of the view, each on a pivot at the eye. When they come on they take the band the eye
// looks at (up, down or level), sweep a little across it for `duration` seconds of game time,
// and then the eye closes for good.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class LazurSweep : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> pivotLeft, pivotRight;
    float duration = 1.5f;
    float bandAngle = 22.0f;  // degrees the beams rise (or fall) when the eye looks up (down)
    float sweep = 8.0f;       // degrees either side of the band

    // The beams' angle above level for a look ("lookUp", "lookDown", anything else level).
    static float BandOf(std::string_view look, float bandAngle);
    // The angle of the beams `elapsed` seconds into the sweep.
    float AngleAt(float elapsed) const;
    float elapsed() const { return elapsed_; }

  protected:
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    void Aim();
    float band_ = 0.0f;
    float elapsed_ = 0.0f;
};

}  // namespace game
