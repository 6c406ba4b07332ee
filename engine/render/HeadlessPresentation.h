#pragma once

namespace engine {

class Engine;

// Adds the UI and presentation services with a painter that draws nothing: what headless runs
// and tests use to get pointer routing, text entry animations, animators and particles without
// a display.
void AddHeadlessPresentation(Engine& engine);

}  // namespace engine
