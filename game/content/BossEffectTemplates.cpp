#include "game/content/BossEffectTemplates.h"

#include "engine/core/Engine.h"
#include "game/content/TemplateParts.h"
#include "game/fighters/skillobjects/DestroyAfter.h"

namespace game {

namespace {

using engine::Engine;
using engine::GameObject;

constexpr const char* kHaroWarudoe = "Effects/HaroWarudoe";

// The burst plays its five frames once and is gone; the grey of the stopped world stays.
constexpr int kBurstFrames = 5;
constexpr float kBurstFps = 10.0f;
constexpr double kBurstLife = kBurstFrames / static_cast<double>(kBurstFps);

// A dome with a clock face bursting out of AZO over the whole view.
GameObject* HaroWarudoe(Engine& e) {
    GameObject* o =
        parts::Sprite(e, "HaroWarudoe", kHaroWarudoe, {12.0f, 12.0f}, parts::kEffectOrder);
    parts::Animate(o, kHaroWarudoe);
    o->AddComponent<DestroyAfter>(kBurstLife);
    return o;
}

}  // namespace

void RegisterBossEffectTemplates(Engine& engine) {
    parts::RegisterFrames(kHaroWarudoe, kBurstFrames, kBurstFps, false);
    engine.content().RegisterTemplate(kHaroWarudoe, &HaroWarudoe);
}

}  // namespace game
