#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The object of the scene's main camera: the camera component's, or the object tagged
// "MainCamera" in a scene built without one (headless tests). Null when there is neither.
engine::GameObject* MainCameraObject();

}  // namespace game
