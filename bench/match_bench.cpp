// A whole computer-versus-computer match (head to head, first to three kills) on the real match
// scene, headless, as --simulate plays it; and, for scale, a bare Box2D world holding the same
// bodies as that match in mid-fight, stepped on its own. The program ends by printing how many
// times a match frame costs what Box2D alone needs for the physics steps of one frame.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/launch/SimulatedMatch.h"
#include "game/launch/SimulationSandbox.h"

namespace {

using game::Enums;

constexpr uint64_t kSeed = 20240601;
constexpr double kSnapshotAt = 40.0;  // game seconds: hazards and pick-ups are about

game::SimulateOptions Kill3() {
    game::SimulateOptions o;
    o.mode = Enums::GameMode::HEAD_TO_HEAD;
    o.killGoal = 3;
    o.stage = Enums::Stage::LUSH_FOREST;
    o.maxMinutes = 30.0;
    return o;
}

struct MatchFigures {
    double framesPerSecond = 0.0;
    double stepsPerFrame = 0.0;
    double box2dStepSeconds = 0.0;
};
MatchFigures figures;

void BM_ComputerMatchKill3(benchmark::State& state) {
    game::SimulationSandbox sandbox;
    double gameSeconds = 0.0, frames = 0.0, steps = 0.0, kills = 0.0;
    for (auto _ : state) {
        game::SimulatedMatch match(Kill3(), 1, Enums::ZorlinName::KESSA, Enums::ZorlinName::GUMBRO,
                                   kSeed);
        const game::MatchResult& r = match.Play();
        if (!r.finished)
            state.SkipWithError("the benchmark match did not finish");
        gameSeconds += r.gameSeconds;
        frames += static_cast<double>(r.frames);
        steps += static_cast<double>(r.physicsSteps);
        kills = r.seats[0].kills + r.seats[1].kills;
    }
    using C = benchmark::Counter;
    state.counters["game_s_per_wall_s"] = C(gameSeconds, C::kIsRate);
    state.counters["x_real_time"] = C(frames / 60.0, C::kIsRate);
    state.counters["frames"] = C(frames, C::kAvgIterations);
    state.counters["s_per_frame"] = C(frames, C::kIsRate | C::kInvert);
    state.counters["kills"] = kills;
    figures.stepsPerFrame = frames > 0.0 ? steps / frames : 0.0;
}
BENCHMARK(BM_ComputerMatchKill3)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The bodies of the match at kSnapshotAt, rebuilt in a bare world: type, pose, velocity,
// damping, gravity scale, shapes with their sizes, sensor flags and layer filters.
struct BodySnapshot {
    b2BodyType type = b2_staticBody;
    b2Vec2 position;
    float angle = 0.0f;
    b2Vec2 velocity;
    float angularVelocity = 0.0f;
    float drag = 0.0f;
    float gravityScale = 1.0f;
    bool fixedRotation = false;
    struct Shape {
        bool circle = true;
        b2Vec2 center;
        float radius = 0.0f;
        b2Vec2 half;
        bool sensor = false;
        uint16_t category = 1, mask = 0xFFFF;
    };
    std::vector<Shape> shapes;
};

std::vector<BodySnapshot> SnapshotBodies(engine::Engine& e) {
    std::vector<BodySnapshot> out;
    const auto& layers = e.physics().layers();
    for (const auto& object : e.scene().objects()) {
        if (!object->activeInHierarchy() || object->isDestroyPending())
            continue;
        for (engine::Collider2D* c : object->GetComponents<engine::Collider2D>()) {
            if (!c->isActiveAndEnabled())
                continue;
            engine::Rigidbody2D* rb = c->attachedRigidbody();
            BodySnapshot b;
            const engine::Transform& host = rb ? rb->transform() : c->transform();
            b.position = {host.position().x, host.position().y};
            b.angle = host.rotation() * 3.14159265f / 180.0f;
            if (rb) {
                b.type = rb->bodyType() == engine::Rigidbody2D::BodyType::kDynamic ? b2_dynamicBody
                         : rb->bodyType() == engine::Rigidbody2D::BodyType::kKinematic
                             ? b2_kinematicBody
                             : b2_staticBody;
                b.velocity = {rb->velocity().x, rb->velocity().y};
                b.angularVelocity = rb->angularVelocity() * 3.14159265f / 180.0f;
                b.drag = rb->drag();
                b.gravityScale = rb->gravityScale();
                b.fixedRotation = rb->freezeRotation();
            }
            const engine::Vec2 scale = c->transform().lossyScale();
            const engine::Vec2 world = c->worldCenter();
            BodySnapshot::Shape s;
            s.center = {world.x - b.position.x, world.y - b.position.y};
            s.sensor = c->isTrigger();
            s.category = static_cast<uint16_t>(engine::PhysicsLayers::Bit(object->layer));
            s.mask = static_cast<uint16_t>(layers.CollisionMask(object->layer));
            if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(c)) {
                s.radius = std::max(
                    circle->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y)), 0.001f);
            } else if (auto* box = dynamic_cast<engine::BoxCollider2D*>(c)) {
                s.circle = false;
                s.half = {std::max(box->size().x * std::fabs(scale.x) * 0.5f, 0.001f),
                          std::max(box->size().y * std::fabs(scale.y) * 0.5f, 0.001f)};
            }
            b.shapes.push_back(s);
            out.push_back(b);
        }
    }
    return out;
}

std::unique_ptr<b2World> BuildWorld(const std::vector<BodySnapshot>& bodies) {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    world->SetAllowSleeping(false);
    for (const BodySnapshot& b : bodies) {
        b2BodyDef def;
        def.type = b.type;
        def.position = b.position;
        def.angle = b.angle;
        def.linearVelocity = b.velocity;
        def.angularVelocity = b.angularVelocity;
        def.linearDamping = b.drag;
        def.gravityScale = b.gravityScale;
        def.fixedRotation = b.fixedRotation;
        def.allowSleep = false;
        b2Body* body = world->CreateBody(&def);
        for (const auto& s : b.shapes) {
            b2CircleShape circle;
            b2PolygonShape box;
            b2FixtureDef fd;
            if (s.circle) {
                circle.m_p = s.center;
                circle.m_radius = s.radius;
                fd.shape = &circle;
            } else {
                box.SetAsBox(s.half.x, s.half.y, s.center, 0.0f);
                fd.shape = &box;
            }
            fd.density = 1.0f;
            fd.isSensor = s.sensor;
            fd.filter.categoryBits = s.category;
            fd.filter.maskBits = s.mask;
            body->CreateFixture(&fd);
        }
    }
    return world;
}

void BM_Box2DOnlyStepOfTheMatchBodies(benchmark::State& state) {
    game::SimulationSandbox sandbox;
    std::vector<BodySnapshot> bodies;
    {
        game::SimulatedMatch match(Kill3(), 1, Enums::ZorlinName::KESSA, Enums::ZorlinName::GUMBRO,
                                   kSeed);
        while (match.engine().clocks().time < kSnapshotAt && match.Step()) {
        }
        bodies = SnapshotBodies(match.engine());
    }
    std::unique_ptr<b2World> world = BuildWorld(bodies);
    int sinceBuild = 0;
    for (auto _ : state) {
        world->Step(0.02f, 8, 3);
        // A second of game time later the fighters have dropped out of the fight; start over.
        if (++sinceBuild == 50) {
            state.PauseTiming();
            world = BuildWorld(bodies);
            sinceBuild = 0;
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = static_cast<double>(bodies.size());
}
BENCHMARK(BM_Box2DOnlyStepOfTheMatchBodies)->Unit(benchmark::kMicrosecond);

// Keeps what the two benchmarks measured for the closing ratio.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Single runs, or the median of repetitions.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred)
                continue;
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.benchmark_name().rfind("BM_ComputerMatchKill3", 0) == 0) {
                auto it = run.counters.find("frames");
                if (it != run.counters.end() && it->second.value > 0.0)
                    figures.framesPerSecond = it->second.value / seconds;
            } else if (run.benchmark_name().rfind("BM_Box2DOnlyStep", 0) == 0) {
                figures.box2dStepSeconds = seconds;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (figures.framesPerSecond > 0.0 && figures.box2dStepSeconds > 0.0) {
        const double frame = 1.0 / figures.framesPerSecond;
        const double physics = figures.box2dStepSeconds * figures.stepsPerFrame;
        std::printf("match frame %.2f us; Box2D alone for its %.3f steps %.2f us; ratio %.1f\n",
                    frame * 1e6, figures.stepsPerFrame, physics * 1e6, frame / physics);
    }
    return 0;
}
