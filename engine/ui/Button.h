#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: raises onClick when a pointer that went down on it comes up over it, if it is
// interactable.
class Button final : public Selectable, public PointerClickHandler {
  public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
