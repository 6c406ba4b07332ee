/*
 * Places a background layer from the camera's x on each physics step, then shifts the layer's
 * origin by one sprite width when the camera outruns it.
 */
#include "game/frontend/Parallex.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void Parallex::Awake() {
    startPos = transform().position().x;
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>())
        length = sprite->bounds().size.x;
}

void Parallex::FixedUpdate() {
    if (engine::GameObject* camera = cam.get())
        Follow(camera->transform().position().x);
}

float Parallex::Follow(float cameraX) {
    const float dist = cameraX * parallexEffect;
    const float temp = cameraX * (1.0f - parallexEffect);
    engine::Vec3 p = transform().position();
    p.x = startPos + dist;
    transform().SetPosition(p);
    // With length 20, origin 0 and effect 0.5, a camera at 41 gives temp 20.5, so the origin
    // becomes 20; the layer itself moves there on the next call.
    if (temp > startPos + length)
        startPos += length;
    else if (temp < startPos - length)
        startPos -= length;
    return p.x;
}

}  // namespace game
