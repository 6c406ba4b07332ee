#include "game/frontend/parallaxx.h"

#include "engine/render/Camera.h"

namespace game {

void parallaxx::Start() {
    if (engine::Camera* camera = engine::Camera::main())
        cam = &camera->gameObject();
}

}  // namespace game
