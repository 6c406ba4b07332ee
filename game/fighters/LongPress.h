#pragma once

// The press-and-hold behaviour of a seat's on-screen button: a press raises onClick, every frame
// of holding raises onLongClick, letting go raises onRelease. Each pointer belongs to the button
// it went down on, so two players can hold their buttons at once.

#include "engine/core/Behaviour.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class LongPress : public engine::Behaviour,
                  public engine::PointerDownHandler,
                  public engine::PointerUpHandler {
  private:
    bool isPressed = false;

  public:
    engine::Event<> onLongClick;  // every frame while pressed
    engine::Event<> onClick;      // when a pointer goes down
    engine::Event<> onRelease;    // when the pointer goes up

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    bool pressed() const { return isPressed; }

  protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
