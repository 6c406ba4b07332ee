// One headless frame of the real engine with 200 moving bodies bouncing in a closed box; then the
// same at several body counts in a box that widens with the count (the same crowding), whose
// time per body stays flat when the frame's cost is linear in its bodies.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

struct Spinner : engine::Behaviour {
    void Update() override { transform().Rotate(0.0f); }
};

void BuildBox(engine::Engine& e, int bodies, float halfWidth = 9.5f) {
    const float w = halfWidth;
    const engine::Vec2 walls[4][2] = {{{0, -5.5f}, {2 * w + 1, 1}},
                                      {{0, 5.5f}, {2 * w + 1, 1}},
                                      {{-w, 0}, {1, 12}},
                                      {{w, 0}, {1, 12}}};
    for (auto& w : walls) {
        engine::GameObject* o = e.CreateObject("Wall");
        o->transform().localPosition = engine::Vec3{w[0]};
        o->AddComponent<engine::BoxCollider2D>()->SetSize(w[1]);
        o->GetComponent<engine::BoxCollider2D>()->SetBounciness(1.0f);
    }
    engine::Random r(3);
    for (int i = 0; i < bodies; ++i) {
        engine::GameObject* o = e.CreateObject("Ball");
        o->transform().localPosition = {r.Float(1.5f - w, w - 1.5f), r.Float(-4, 4), 0};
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

void BM_HeadlessFrameBodies(benchmark::State& state) {
    const int bodies = static_cast<int>(state.range(0));
    engine::Engine e(1);
    BuildBox(e, bodies, 9.5f * static_cast<float>(bodies) / 200.0f);
    e.RunFrames(30);
    for (auto _ : state)
        e.RunFrame(1.0 / 60.0);
    using C = benchmark::Counter;
    state.counters["us_per_body"] =
        C(static_cast<double>(bodies), C::kIsIterationInvariantRate | C::kInvert);
}
BENCHMARK(BM_HeadlessFrameBodies)
    ->Unit(benchmark::kMicrosecond)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800);

}  // namespace

BENCHMARK_MAIN();
