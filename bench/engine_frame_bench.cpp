// One headless frame of the real engine with 200 moving bodies bouncing in a closed box.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

struct Spinner : engine::Behaviour {
    void Update() override { transform().Rotate(0.0f); }
};

void BuildBox(engine::Engine& e, int bodies) {
    const engine::Vec2 walls[4][2] = {
        {{0, -5.5f}, {20, 1}}, {{0, 5.5f}, {20, 1}}, {{-9.5f, 0}, {1, 12}}, {{9.5f, 0}, {1, 12}}};
    for (auto& w : walls) {
        engine::GameObject* o = e.CreateObject("Wall");
        o->transform().localPosition = engine::Vec3{w[0]};
        o->AddComponent<engine::BoxCollider2D>()->SetSize(w[1]);
        o->GetComponent<engine::BoxCollider2D>()->SetBounciness(1.0f);
    }
    engine::Random r(3);
    for (int i = 0; i < bodies; ++i) {
        engine::GameObject* o = e.CreateObject("Ball");
        o->transform().localPosition = {r.Float(-8, 8), r.Float(-4, 4), 0};
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        rb->SetGravityScale(2.0f);
        rb->SetVelocity({r.Float(-10, 10), r.Float(-10, 10)});
        auto* c = o->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(0.2f);
        c->SetBounciness(0.9f);
        o->AddComponent<Spinner>();
    }
}

void BM_HeadlessFrame200Bodies(benchmark::State& state) {
    engine::Engine e(1);
    BuildBox(e, 200);
    e.RunFrames(30);  // settle past the first contacts
    for (auto _ : state)
        e.RunFrame(1.0 / 60.0);
    state.counters["objects"] = static_cast<double>(e.scene().objectCount());
}
BENCHMARK(BM_HeadlessFrame200Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
