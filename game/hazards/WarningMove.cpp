/*
 * Schedules the marker's own removal on waking, then blinks its sprite from a routine while
 * FixedUpdate carries it along.
 */
#include "game/hazards/WarningMove.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frontend/MoveCamera.h"

namespace game {

void WarningMove::Awake() {
    engine::Destroy(&gameObject(), kLifetime);
    StartRoutine(Invincibility(kBlinkCount));
}

void WarningMove::FixedUpdate() {
    transform().localPosition.x +=
        MoveCamera::kSpeed * static_cast<float>(engine::Time::deltaTime());
}

// One blink takes 0.04 s, so about 20 fit into 0.8 s; all 90 would need 3.6 s, so the marker is
// still blinking when removed.
engine::Routine WarningMove::Invincibility(int count) {
    for (int i = 0; i < count; ++i) {
        ShowSprite(false);
        co_await engine::Wait(kBlinkHalf);
        ShowSprite(true);
        co_await engine::Wait(kBlinkHalf);
    }
}

void WarningMove::ShowSprite(bool shown) {
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>())
        sprite->SetEnabled(shown);
}

}  // namespace game
