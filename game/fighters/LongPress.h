#pragma once

// The press-and-hold behaviour of a seat's on-screen button: a press raises onClick, every frame
// of holding raises onLongClick, letting go raises onRelease. Each pointer belongs to the button
// it went down on, so two players can hold their buttons at once.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class LongPress : public engine::Behaviour {
  public:
    using EventList = std::vector<std::function<void()>>;

  private:
    bool isPressed = false;

  public:
    EventList onLongClick;  // every frame while pressed
    EventList onClick;      // when a pointer goes down
    EventList onRelease;    // when the pointer goes up

    void OnPointerDown();
    void OnPointerUp();
    bool pressed() const { return isPressed; }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    static void Raise(const EventList& events);
};

}  // namespace game
