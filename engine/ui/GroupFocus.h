#pragma once

#include "engine/core/Component.h"
#include "engine/render/Registered.h"
#include "engine/ui/FocusCursor.h"

namespace engine {

// A focus cursor of its own for the widgets of one focus group, alive as long as its object: a
// screen where two players choose at once adds one per player, each with its own keys and pad.
// While its group has widgets on screen, the keys and pad it is bound to no longer steer the
// default cursor.
class GroupFocus final : public Component, public Registered<GroupFocus> {
  public:
    FocusCursor cursor;
};

}  // namespace engine
