/*
 * Searches afresh on each call and keeps no pointer, so the result follows the current main
 * camera.
 */
#include "game/frontend/MainCamera.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/core/Tags.h"

namespace game {

engine::GameObject* MainCameraObject() {
    if (engine::Camera* camera = engine::Camera::main())
        return &camera->gameObject();
    return engine::FindWithTag(Tags::Keys::MainCamera);
}

}  // namespace game
