#include "game/fighters/SoulScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"

namespace game {

namespace {

constexpr float kBelowCamera = 3.4f;
constexpr float kFlySpeed = 40.0f;
constexpr float kGaugePoints = 2.0f;

}  // namespace

void SoulScript::Start() {
    rigidbody = gameObject().GetComponent<engine::Rigidbody2D>();
    auto& random = engine::Random::Global();
    const float a = random.Float(-1.0f, 1.0f);
    const float b = random.Float(0.0f, 1.0f);
    const float f = random.Float(700.0f, 1200.0f);
    // One physics step's worth of the force, given as an impulse: the body may not be in the
    // world yet, and a plain force would be lost.
    if (rigidbody)
        rigidbody->AddForce(
            engine::Vec2{a, b} * (f * static_cast<float>(engine::Time::fixedDeltaTime())),
            engine::Rigidbody2D::ForceMode::kImpulse);
    cameraMain = present::MainCamera();
    StartRoutine(move(this));
    Wingle1 = engine::FindObject("Wingle1");
    Wingle2 = engine::FindObject("Wingle2");
}

engine::Routine SoulScript::move(engine::Ref<SoulScript> self) {
    co_await engine::Wait(1.0);
    if (!self)
        co_return;
    const engine::Vec2 cam = present::CameraPosition(self->cameraMain.get());
    const engine::Vec2 aim = self->moveRight ? engine::Vec2{cam.x + 1.8f, cam.y - kBelowCamera}
                                             : engine::Vec2{cam.x - 1.6f, cam.y - kBelowCamera};
    if (self->rigidbody) {
        const engine::Vec2 from = self->transform().position().xy();
        self->rigidbody->SetVelocity((aim - from).Normalized() * kFlySpeed);
    }
    engine::GameObject* fighter = self->moveRight ? self->Wingle2.get() : self->Wingle1.get();
    if (fighter)
        if (auto* zorlin = fighter->GetComponent<YourZorlin>())
            zorlin->SpecialCurrent += kGaugePoints;
    self->sent_ = true;
}

void SoulScript::Update() {
    // A soul released low on the screen would otherwise pop before it has fed the gauge.
    if (!sent_)
        return;
    const engine::Vec2 cam = present::CameraPosition(cameraMain.get());
    if (transform().position().y < cam.y - kBelowCamera) {
        sound::PlaySFX("SFX_POP");
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
