#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips its object's descendants to its rectangle, both in drawing and in pointer hits (the
// viewport of a scroll view).
class RectMask final : public Component {};

}  // namespace engine
