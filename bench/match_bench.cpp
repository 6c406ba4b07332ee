// A whole computer-versus-computer match (head to head, first to three kills) on the real match
// scene, headless, as --simulate plays it, alternating with the same match's physics replayed in
// a bare Box2D world (the same bodies, masses and per-step moves). The program ends by printing
// how many times a match frame costs what Box2D alone needs for the physics steps of one frame.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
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

// Processor time of the whole process: on a shared machine the wall clock also counts the waits
// for a core.
double ProcessorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

game::MatchResult PlayMatch() {
    game::SimulatedMatch match(Kill3(), 1, Enums::ZorlinName::KESSA, Enums::ZorlinName::GUMBRO,
                               kSeed);
    return match.Play();
}

void ReplayMatch(const PhysicsRecorder& recording) {
    b2World world(b2Vec2(0.0f, -9.81f));
    world.SetAllowSleeping(false);
    std::vector<b2Body*> bodies(static_cast<size_t>(recording.bodiesMade), nullptr);
    for (const StepRecord& r : recording.steps)
        Replay(world, bodies, r);
}

// The q-quantile of the values, interpolated between the two nearest.
double Quantile(std::vector<double> v, double q) {
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const size_t lo = static_cast<size_t>(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

// Every timed pair of every run, for the closing line.
struct PairFigures {
    std::vector<double> matchFrameSeconds, box2dFrameSeconds, ratios;
    double stepsPerFrame = 0.0;
};
PairFigures pairs;

// Each iteration plays the match once and replays its physics once, each half timed on its own,
// so both halves of a pair see the same machine; the ratio of a pair is the match's time over
// the replay's (the same frames and steps), and the run reports their median and spread. The
// order within a pair alternates so that neither half always runs on the other's leftovers.
void BM_MatchAgainstItsBox2DReplay(benchmark::State& state) {
    game::SimulationSandbox sandbox;
    // Recording costs time of its own, so it is done once, untimed; the timed matches must play
    // exactly as the recorded one did.
    std::unique_ptr<PhysicsRecorder> recording;
    game::MatchResult recorded;
    {
        game::SimulatedMatch match(Kill3(), 1, Enums::ZorlinName::KESSA, Enums::ZorlinName::GUMBRO,
                                   kSeed);
        recording = std::make_unique<PhysicsRecorder>(match.engine().physics().layers());
        match.engine().physics().SetStepListener(recording.get());
        recorded = match.Play();
        match.engine().physics().SetStepListener(nullptr);
    }
    if (!recorded.finished || recorded.nonFinitePhysics > 0) {
        state.SkipWithError(!recorded.finished
                                ? "the benchmark match did not finish"
                                : "the physics refused or repaired a non-finite value");
        return;
    }
    const double frames = static_cast<double>(recorded.frames);
    const double steps = static_cast<double>(recording->steps.size());
    double moves = 0.0, teleports = 0.0;
    for (const StepRecord& r : recording->steps)
        for (const Move& m : r.moves) {
            moves += 1.0;
            teleports += m.teleport ? 1.0 : 0.0;
        }

    std::vector<double> matchSeconds, replaySeconds, ratios;
    bool matchFirst = true;
    for (auto _ : state) {
        double matchTime = 0.0, replayTime = 0.0;
        bool same = true;
        for (int half = 0; half < 2; ++half) {
            const double start = ProcessorSeconds();
            if ((half == 0) == matchFirst) {
                same = PlayMatch() == recorded;
                matchTime = ProcessorSeconds() - start;
            } else {
                ReplayMatch(*recording);
                replayTime = ProcessorSeconds() - start;
            }
        }
        matchFirst = !matchFirst;
        if (!same) {
            state.SkipWithError("a timed match played differently from the recorded one");
            return;
        }
        matchSeconds.push_back(matchTime);
        replaySeconds.push_back(replayTime);
        ratios.push_back(matchTime / replayTime);
        pairs.matchFrameSeconds.push_back(matchTime / frames);
        pairs.box2dFrameSeconds.push_back(replayTime / frames);
        pairs.ratios.push_back(matchTime / replayTime);
    }
    pairs.stepsPerFrame = frames > 0.0 ? steps / frames : 0.0;
    const double match = Quantile(matchSeconds, 0.5), replay = Quantile(replaySeconds, 0.5);
    state.counters["frames"] = frames;
    state.counters["kills"] = recorded.seats[0].kills + recorded.seats[1].kills;
    state.counters["game_s_per_s"] = recorded.gameSeconds / match;
    state.counters["x_real_time"] = frames / 60.0 / match;
    state.counters["s_per_frame"] = match / frames;
    state.counters["steps"] = steps;
    state.counters["s_per_step"] = replay / steps;
    state.counters["teleports_per_step"] = teleports / steps;
    state.counters["moves_per_step"] = moves / steps;
    state.counters["bodies_made"] = recording->bodiesMade;
    state.counters["ratio"] = Quantile(ratios, 0.5);
    state.counters["ratio_p25"] = Quantile(ratios, 0.25);
    state.counters["ratio_p75"] = Quantile(ratios, 0.75);
}
BENCHMARK(BM_MatchAgainstItsBox2DReplay)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!pairs.ratios.empty()) {
        const std::vector<double>& r = pairs.ratios;
        std::printf(
            "match frame %.2f us; Box2D alone for its %.3f steps %.2f us (processor time, medians "
            "of %zu pairs); ratio %.2f (median of the pairs' ratios; middle half %.2f-%.2f, all "
            "%.2f-%.2f)\n",
            Quantile(pairs.matchFrameSeconds, 0.5) * 1e6, pairs.stepsPerFrame,
            Quantile(pairs.box2dFrameSeconds, 0.5) * 1e6, r.size(), Quantile(r, 0.5),
            Quantile(r, 0.25), Quantile(r, 0.75), *std::min_element(r.begin(), r.end()),
            *std::max_element(r.begin(), r.end()));
    }
    return 0;
}
