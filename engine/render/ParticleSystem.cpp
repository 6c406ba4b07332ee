/*
 * Emits, moves and removes the particles of one effect, all held in a single vector. Play() only
 * resets the clocks; Simulate() does the work: it moves and ages the living, drops the dead, then
 * spends the elapsed time on the start delay and on cycles, emitting as it goes. Once emission has
 * stopped and no particle is left, Finish() carries out the stop action, and finished_ keeps it
 * from running again until the next Play().
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

void ParticleSystem::Awake() {
    // Each system draws from its own generator: effects never shift the game's random sequence.
    random_.emplace(0x9E3779B97F4A7C15ull ^ creationSerial());
    if (playOnAwake)
        Play();
}

Random& ParticleSystem::Generator() {
    // Empty only when something emits before Awake(), which then puts its own seeded generator in
    // place.
    if (!random_)
        random_.emplace();
    return *random_;
}

void ParticleSystem::Play() {
    // A running system is not restarted: call Stop() first to begin its cycle again.
    if (playing_)
        return;
    playing_ = true;
    finished_ = false;
    cycleTime_ = 0.0f;
    // The delay is spent once per Play(), not before each loop.
    delayLeft_ = startDelay;
    emitCarry_ = 0.0f;
    nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    // finished_ is left alone, so the stop action still follows in Simulate() once the last
    // particle is gone.
    playing_ = false;
    if (clear)
        particles_.clear();
}

Vec2 ParticleSystem::WorldPosition(const Particle& p) const {
    if (simulationSpace == Space::kWorld)
        return p.position;
    return transform().TransformPoint(p.position);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    // A full system drops new particles rather than replacing old ones.
    if (static_cast<int>(particles_.size()) >= maxParticles)
        return;
    Random& random = Generator();
    Particle p;
    const float half = spread * 0.5f;
    // With directionAngle 90 and spread 60 the angles run from 60 to 120, centred on left.
    const float angle = directionAngle + random.Float(-half, half);
    Vec2 dir = Rotate({0.0f, 1.0f}, angle);
    Vec2 offset;
    if (shape == Shape::kCircle) {
        // The square root spreads starts evenly over the disc: a quarter of them fall within half
        // the radius, as a quarter of the area does. The offset lies along `dir`, so particles fly
        // straight out from the centre.
        if (radius > 0.0f)
            offset = dir * (radius * std::sqrt(random.Float(0.0f, 1.0f)));
    } else {
        offset = Vec2{random.Float(-radius, radius), 0.0f};
    }
    const float speed = random.Float(startSpeed.min, startSpeed.max);
    const Transform& t = transform();
    if (simulationSpace == Space::kWorld) {
        // World-space particles take the object's turn and scale once, at birth, and no longer
        // follow it. Speed is not scaled.
        const float rot = t.rotation();
        const Vec2 scale = t.lossyScale();
        p.position = t.TransformPoint(offset);
        p.velocity = Rotate(dir, rot) * speed;
        p.rotation = rot;
        p.size = random.Float(startSize.min, startSize.max) *
                 std::max(std::fabs(scale.x), std::fabs(scale.y));
    } else {
        p.position = offset;
        p.velocity = dir * speed;
        p.size = random.Float(startSize.min, startSize.max);
    }
    p.rotation += random.Float(startRotation.min, startRotation.max);
    p.angularVelocity = random.Float(angularVelocity.min, angularVelocity.max);
    p.color = Color::Lerp(startColor, startColor2, random.Float(0.0f, 1.0f));
    // The floor keeps every lifetime above zero, even when the range is not.
    p.lifetime = std::max(random.Float(startLifetime.min, startLifetime.max), 1e-3f);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0.0f)
        seconds = 0.0f;
    // Move and age the living.
    const float keep = damping > 0.0f ? std::pow(std::max(0.0f, 1.0f - damping), seconds) : 1.0f;
    Vec2 gravity{0.0f, -kGravity * gravityModifier};
    if (simulationSpace == Space::kLocal) {
        // Gravity pulls down in the world, whatever way the object is turned.
        const Vec2 scale = transform().lossyScale();
        // Local positions are later scaled and turned by the transform, so both are undone here:
        // at scale 2 the local pull is halved and the fall in the world stays the same. An axis
        // scaled to 0 gets no pull, which avoids a division by zero.
        gravity = Rotate(gravity, -transform().rotation());
        gravity = {scale.x != 0.0f ? gravity.x / scale.x : 0.0f,
                   scale.y != 0.0f ? gravity.y / scale.y : 0.0f};
    }
    for (Particle& p : particles_) {
        p.age += seconds;
        // `keep` is a power of the elapsed time, so the loss does not depend on frame length:
        // damping 0.5 leaves a quarter of the speed after 2 seconds, in one step or many.
        p.velocity = (p.velocity + gravity * seconds) * keep;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
    }
    // Done before emitting, so the dead free room under maxParticles and new particles start at
    // age 0, unmoved.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing_) {
        auto byTime = [](const ParticleBurst& a, const ParticleBurst& b) {
            return a.time < b.time;
        };
        // nextBurst_ walks the list in time order, and the public list may have been filled in any
        // order.
        if (!std::is_sorted(bursts.begin(), bursts.end(), byTime))
            std::stable_sort(bursts.begin(), bursts.end(), byTime);
        float left = seconds;
        if (delayLeft_ > 0.0f) {
            const float used = std::min(delayLeft_, left);
            delayLeft_ -= used;
            left -= used;
        }
        while (left > 0.0f && playing_) {
            const float cycleLeft = std::max(duration - cycleTime_, 0.0f);
            // A step never crosses the end of a cycle: with duration 1, a looping system splits
            // 2.5 seconds into 1, 1 and 0.5, so no cycle's bursts are skipped.
            const float step = std::min(left, cycleLeft);
            cycleTime_ += step;
            left -= step;
            while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_) {
                Emit(bursts[nextBurst_].count);
                ++nextBurst_;
            }
            // Fractions carry over: at 10 per second, steps of 0.016 add 0.16 each, so the seventh
            // reaches 1.12, emits one and keeps 0.12.
            emitCarry_ += rateOverTime * step;
            const int n = static_cast<int>(std::floor(emitCarry_));
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
            if (cycleTime_ >= duration) {
                if (looping) {
                    cycleTime_ = 0.0f;
                    nextBurst_ = 0;
                    // A loop without length uses up no time and would spin here forever, so it
                    // gets one pass per call.
                    if (duration <= 0.0f)
                        break;
                } else {
                    playing_ = false;
                }
            } else if (step <= 0.0f) {
                break;
            }
        }
    }
    if (!playing_ && particles_.empty() && !finished_)
        Finish();
}

void ParticleSystem::Finish() {
    finished_ = true;
    switch (stopAction) {
        case StopAction::kNone:
            break;
        case StopAction::kDisable:
            gameObject().SetActive(false);
            break;
        case StopAction::kDestroy:
            engine().Destroy(&gameObject());
            break;
    }
}

}  // namespace engine
