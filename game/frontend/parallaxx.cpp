/*
 * Looks up the main camera once, at start, into cam.
 */
#include "game/frontend/parallaxx.h"

#include "game/frontend/MainCamera.h"

namespace game {

void parallaxx::Start() {
    cam = MainCameraObject();
}

}  // namespace game
