#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NameKey.h"
#include "engine/core/Random.h"
#include "engine/core/Vec.h"
#include "engine/render/Registered.h"

namespace engine {

// A random value between two ends, both included (equal ends give a constant).
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    constexpr FloatRange() = default;
    constexpr FloatRange(float constant) : min(constant), max(constant) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
};

// A particle effect: streams (rate over time) and bursts of pictures that fly, fall, turn, grow
// or shrink and fade over their lifetime. Simulated on game time (unless `useUnscaledTime`) by
// the presentation update, headless runs included, so effects that remove themselves do so
// everywhere. Its randomness is its own and never disturbs the game's generator.
class ParticleSystem final : public Component, public Registered<ParticleSystem> {
  public:
    enum class Space { kLocal, kWorld };
    // What happens when a non-looping system has finished and its last particle died.
    enum class StopAction { kNone, kDisable, kDestroy };
    enum class Shape { kCircle, kEdge };

    struct Particle {
        Vec2 position;  // world units; relative to the object in local space
        Vec2 velocity;
        float rotation = 0.0f;  // degrees
        float angularVelocity = 0.0f;
        float size = 1.0f;  // start size, world units
        Color color = Color::White();
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    // --- main
    float duration = 1.0f;  // seconds of one cycle
    bool looping = false;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    FloatRange startLifetime{1.0f};
    FloatRange startSpeed{3.0f};
    FloatRange startSize{0.25f};
    FloatRange startRotation{0.0f};
    FloatRange angularVelocity{0.0f};  // degrees per second
    Color startColor = Color::White();
    Color startColor2 = Color::White();  // each particle gets a random mix of the two
    float gravityModifier = 0.0f;        // times 9.81 units/s² downwards
    float damping = 0.0f;                // share of velocity lost per second (0..1)
    Space simulationSpace = Space::kLocal;
    StopAction stopAction = StopAction::kNone;
    int maxParticles = 500;
    bool useUnscaledTime = false;

    // --- emission
    float rateOverTime = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;

    // --- shape: where particles start and which way they fly. Directions are relative to the
    // object's up and turn with it: `directionAngle` 0 = up, 90 = left; `spread` degrees wide.
    Shape shape = Shape::kCircle;
    float radius = 0.0f;  // circle radius, or half the edge length
    float directionAngle = 0.0f;
    float spread = 360.0f;

    // --- over lifetime: multipliers from birth to death
    float sizeOverLifetimeStart = 1.0f;
    float sizeOverLifetimeEnd = 1.0f;
    Color colorOverLifetimeStart = Color::White();
    Color colorOverLifetimeEnd{1.0f, 1.0f, 1.0f, 0.0f};

    // --- drawing
    NameKey picture;  // empty = a soft round dot
    int sortingOrder = 0;
    bool additive = false;

    void Play();
    // Stops emitting; `clear` also removes the living particles (else they die out).
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Emitting, or particles still alive.
    bool isPlaying() const { return playing_ || !particles_.empty(); }
    bool isEmitting() const { return playing_; }
    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // World position of a particle (local-space particles follow the object).
    Vec2 WorldPosition(const Particle& p) const;
    // Runs the simulation for `seconds`; called by the presentation update (tests may call it).
    void Simulate(float seconds);

  protected:
    void Awake() override;

  private:
    void EmitOne();
    void Finish();
    Random& Generator();

    std::vector<Particle> particles_;
    // Made on first use: seeding a generator is dear, and most effects seed theirs once, on Awake.
    std::optional<Random> random_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;
    size_t nextBurst_ = 0;
    bool finished_ = false;
};

}  // namespace engine
