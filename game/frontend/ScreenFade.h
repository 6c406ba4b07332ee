#pragma once

// Fades its object's image from one opacity to another over a few seconds of real time, each
// time the object is shown: the ending's white flash and black fade.

#include "engine/core/Behaviour.h"

namespace game {

class ScreenFade : public engine::Behaviour {
  public:
    float from = 0.0f;
    float to = 1.0f;
    float seconds = 1.0f;

    float elapsed() const { return elapsed_; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void Apply();

    float elapsed_ = 0.0f;
};

}  // namespace game
