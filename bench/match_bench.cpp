// A whole computer-versus-computer match (head to head, first to three kills) on the real match
// scene, headless, as --simulate plays it; and, for scale, the same match's physics replayed in a
// bare Box2D world (the same bodies, masses and per-step moves). The program ends by printing
// how many times a match frame costs what Box2D alone needs for the physics steps of one frame.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsStepListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/launch/SimulatedMatch.h"
#include "game/launch/SimulationSandbox.h"

namespace {

using game::Enums;

constexpr uint64_t kSeed = 20240601;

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
    double box2dStepSeconds = 0.0;  // per replayed step
    double replaySteps = 0.0;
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
        if (r.nonFinitePhysics > 0)
            state.SkipWithError("the physics refused or repaired a non-finite value");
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

// The match's physics replayed in a bare Box2D world: every body the match made (type, pose,
// velocity, damping, gravity scale, shapes, sensor flags, layer filters and mass), when it made
// and removed it, and before every step the moves the engine made (teleports of transforms that
// moved, velocities the game set), at the match's own step lengths. Only what the engine adds
// around Box2D is left out, so the ratio below is the engine's overhead.
struct FixtureCopy {
    b2CircleShape circle;
    b2PolygonShape polygon;
    bool isCircle = true;
    b2FixtureDef def;
};
struct BodyCopy {
    b2BodyDef def;
    std::vector<FixtureCopy> fixtures;
    b2MassData mass{};
};
struct Move {
    int body = 0;
    bool teleport = false;
    b2Vec2 position;
    float angle = 0.0f;
    bool setVelocity = false;
    b2Vec2 velocity;
    float angularVelocity = 0.0f;
};
struct StepRecord {
    float seconds = 0.0f;
    std::vector<int> destroyed;
    std::vector<std::pair<int, BodyCopy>> created;
    std::vector<Move> moves;
};

class PhysicsRecorder final : public engine::PhysicsStepListener {
  public:
    explicit PhysicsRecorder(const engine::PhysicsLayers& layers) : layers_(layers) {}
    std::vector<StepRecord> steps;
    int bodiesMade = 0;

    void BeforeStep(b2World& world, float seconds) override {
        StepRecord& r = steps.emplace_back();
        r.seconds = seconds;
        ++epoch_;
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
            auto it = tracked_.find(b);
            if (it != tracked_.end() && !SameFixtures(it->second, b)) {
                r.destroyed.push_back(it->second.id);
                tracked_.erase(it);
                it = tracked_.end();
            }
            if (it == tracked_.end()) {
                Tracked t{bodiesMade++, b->GetFixtureList(), FixtureCount(b), {}, 0, {}, 0, 0};
                r.created.emplace_back(t.id, Copy(*b));
                it = tracked_.emplace(b, t).first;
            } else {
                Tracked& t = it->second;
                Move m;
                m.body = t.id;
                m.teleport = !(b->GetPosition() == t.position) || b->GetAngle() != t.angle;
                m.position = b->GetPosition();
                m.angle = b->GetAngle();
                m.setVelocity = !(b->GetLinearVelocity() == t.velocity) ||
                                b->GetAngularVelocity() != t.angularVelocity;
                m.velocity = b->GetLinearVelocity();
                m.angularVelocity = b->GetAngularVelocity();
                if (m.teleport || m.setVelocity)
                    r.moves.push_back(m);
            }
            it->second.seen = epoch_;
        }
        for (auto it = tracked_.begin(); it != tracked_.end();) {
            if (it->second.seen != epoch_) {
                r.destroyed.push_back(it->second.id);
                it = tracked_.erase(it);
            } else {
                ++it;
            }
        }
    }
    void AfterStep(b2World& world) override {
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
            Tracked& t = tracked_.at(b);
            t.position = b->GetPosition();
            t.angle = b->GetAngle();
            t.velocity = b->GetLinearVelocity();
            t.angularVelocity = b->GetAngularVelocity();
        }
    }

  private:
    struct Tracked {
        int id;
        b2Fixture* firstFixture;
        int fixtureCount;
        b2Vec2 position;
        float angle;
        b2Vec2 velocity;
        float angularVelocity;
        uint64_t seen;
    };
    static int FixtureCount(b2Body* b) {
        int n = 0;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            ++n;
        return n;
    }
    static bool SameFixtures(const Tracked& t, b2Body* b) {
        return t.firstFixture == b->GetFixtureList() && t.fixtureCount == FixtureCount(b);
    }
    BodyCopy Copy(b2Body& b) const {
        BodyCopy c;
        c.def.type = b.GetType();
        c.def.position = b.GetPosition();
        c.def.angle = b.GetAngle();
        c.def.linearVelocity = b.GetLinearVelocity();
        c.def.angularVelocity = b.GetAngularVelocity();
        c.def.linearDamping = b.GetLinearDamping();
        c.def.angularDamping = b.GetAngularDamping();
        c.def.gravityScale = b.GetGravityScale();
        c.def.fixedRotation = b.IsFixedRotation();
        c.def.bullet = b.IsBullet();
        c.def.allowSleep = false;
        b.GetMassData(&c.mass);
        for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
            FixtureCopy fc;
            fc.isCircle = f->GetType() == b2Shape::e_circle;
            if (fc.isCircle)
                fc.circle = *static_cast<b2CircleShape*>(f->GetShape());
            else
                fc.polygon = *static_cast<b2PolygonShape*>(f->GetShape());
            fc.def.density = f->GetDensity();
            fc.def.friction = f->GetFriction();
            fc.def.restitution = f->GetRestitution();
            fc.def.isSensor = f->IsSensor();
            // The engine filters by the collider's layer in a contact filter; the bare world
            // gets the same pairs from category bits.
            const auto* collider =
                reinterpret_cast<const engine::Collider2D*>(f->GetUserData().pointer);
            if (collider) {
                const int layer = collider->gameObject().layer;
                fc.def.filter.categoryBits =
                    static_cast<uint16_t>(engine::PhysicsLayers::Bit(layer));
                fc.def.filter.maskBits = static_cast<uint16_t>(layers_.CollisionMask(layer));
            }
            c.fixtures.push_back(fc);
        }
        return c;
    }

    const engine::PhysicsLayers& layers_;
    std::unordered_map<b2Body*, Tracked> tracked_;
    uint64_t epoch_ = 0;
};

b2Body* Make(b2World& world, const BodyCopy& c) {
    b2Body* body = world.CreateBody(&c.def);
    for (const FixtureCopy& f : c.fixtures) {
        b2FixtureDef def = f.def;
        def.shape = f.isCircle ? static_cast<const b2Shape*>(&f.circle) : &f.polygon;
        body->CreateFixture(&def);
    }
    if (c.def.type == b2_dynamicBody)
        body->SetMassData(&c.mass);
    return body;
}

// Plays one recorded step: removals, additions, the engine's moves, then the Box2D step.
void Replay(b2World& world, std::vector<b2Body*>& bodies, const StepRecord& r) {
    for (int id : r.destroyed)
        world.DestroyBody(std::exchange(bodies[static_cast<size_t>(id)], nullptr));
    for (const auto& [id, copy] : r.created)
        bodies[static_cast<size_t>(id)] = Make(world, copy);
    for (const Move& m : r.moves) {
        b2Body* b = bodies[static_cast<size_t>(m.body)];
        if (m.teleport)
            b->SetTransform(m.position, m.angle);
        if (m.setVelocity) {
            b->SetLinearVelocity(m.velocity);
            b->SetAngularVelocity(m.angularVelocity);
        }
    }
    world.Step(r.seconds, 8, 3);
}

void BM_Box2DOnlyReplayOfTheMatch(benchmark::State& state) {
    game::SimulationSandbox sandbox;
    std::unique_ptr<PhysicsRecorder> recorder;
    {
        game::SimulatedMatch match(Kill3(), 1, Enums::ZorlinName::KESSA, Enums::ZorlinName::GUMBRO,
                                   kSeed);
        recorder = std::make_unique<PhysicsRecorder>(match.engine().physics().layers());
        match.engine().physics().SetStepListener(recorder.get());
        match.Play();
        match.engine().physics().SetStepListener(nullptr);
    }
    const std::vector<StepRecord>& steps = recorder->steps;
    double moves = 0.0, teleports = 0.0;
    for (const StepRecord& r : steps)
        for (const Move& m : r.moves) {
            moves += 1.0;
            teleports += m.teleport ? 1.0 : 0.0;
        }
    for (auto _ : state) {
        b2World world(b2Vec2(0.0f, -9.81f));
        world.SetAllowSleeping(false);
        std::vector<b2Body*> bodies(static_cast<size_t>(recorder->bodiesMade), nullptr);
        for (const StepRecord& r : steps)
            Replay(world, bodies, r);
    }
    using C = benchmark::Counter;
    state.counters["steps"] = static_cast<double>(steps.size());
    state.counters["s_per_step"] =
        C(static_cast<double>(steps.size()), C::kIsIterationInvariantRate | C::kInvert);
    state.counters["teleports_per_step"] = teleports / static_cast<double>(steps.size());
    state.counters["moves_per_step"] = moves / static_cast<double>(steps.size());
    state.counters["bodies_made"] = recorder->bodiesMade;
    figures.replaySteps = static_cast<double>(steps.size());
}
BENCHMARK(BM_Box2DOnlyReplayOfTheMatch)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Keeps what the two benchmarks measured for the closing ratio.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Single runs, or the median of repetitions.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred)
                continue;
            // Processor time: on a shared machine the wall clock also counts the waits for a core.
            const double seconds =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.benchmark_name().rfind("BM_ComputerMatchKill3", 0) == 0) {
                auto it = run.counters.find("frames");
                if (it != run.counters.end() && it->second.value > 0.0)
                    figures.framesPerSecond = it->second.value / seconds;
            } else if (run.benchmark_name().rfind("BM_Box2DOnlyReplay", 0) == 0 &&
                       figures.replaySteps > 0.0) {
                figures.box2dStepSeconds = seconds / figures.replaySteps;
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
        std::printf(
            "match frame %.2f us; Box2D alone for its %.3f steps %.2f us (processor time); "
            "ratio %.2f\n",
            frame * 1e6, figures.stepsPerFrame, physics * 1e6, frame / physics);
    }
    return 0;
}
