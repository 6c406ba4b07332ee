#pragma once

// The pause menu of a match. Escape (unless it is a developer key), a game pad's Start and the
// on-screen pause button open it; so do the window losing focus and a used game pad being
// pulled out. Pausing stops game time and whatever the match runs on real time (MatchClock);
// resuming gives back the time scale that was in force. Other real-time routines go on.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class PauseController final : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> wait;  // the on-screen pause button
    engine::Ref<engine::Button> ok;    // resume
    engine::Ref<engine::Button> back;  // leave the match
    engine::Ref<engine::GameObject> pausePanel;

    static constexpr int kStartButton = 7;  // a game pad's Start

    void Pause();
    void OK();
    void Back();
    bool isPaused() const;

  protected:
    void Start() override;
    void Update() override;

  private:
    // While paused the match's keys and pad must not steer the fighters.
    void HoldMatchInput(bool hold);

    // The frame the menu last opened or closed: the key that did it (Escape, through the focus
    // navigation's back) must not also undo it in the same frame.
    uint64_t changedFrame_ = 0;
    // The match's keys come back a frame after resuming: the Space that pressed "resume" is
    // seat one's special key too.
    bool handBackPending_ = false;
};

}  // namespace game
