/*
 * Holds a pause flag and the time scale to give back: a scale set during a pause is stored rather
 * than applied, Resume hands the stored one to the engine, and WaitRealtime counts down only in
 * frames where the flag is clear.
 */
#include "game/match/MatchClock.h"

#include "engine/core/Time.h"
#include "game/core/StaticState.h"

namespace game {

namespace {

bool g_paused = false;
double g_resumeScale = 1.0;
[[maybe_unused]] const bool kResetRegistered = RegisterStaticReset([] { MatchClock::Reset(); });

// As the engine's own real-time waits: a wait ends in the frame its time is reached.
constexpr double kEpsilon = 1e-9;

}  // namespace

void MatchClock::SetTimeScale(double scale) {
    if (g_paused)
        g_resumeScale = scale < 0.0 ? 0.0 : scale;
    else
        engine::Time::SetTimeScale(scale);
}

void MatchClock::Pause() {
    // A second Pause must not read the scale again: it would store the 0 set below, and Resume
    // would leave the clock stopped.
    if (!g_paused)
        g_resumeScale = engine::Time::timeScale();
    g_paused = true;
    engine::Time::SetTimeScale(0.0);
}

void MatchClock::Resume() {
    if (!g_paused)
        return;
    g_paused = false;
    engine::Time::SetTimeScale(g_resumeScale);
}

bool MatchClock::paused() {
    return g_paused;
}

void MatchClock::Reset() {
    g_paused = false;
    g_resumeScale = 1.0;
}

engine::Routine MatchClock::WaitRealtime(double seconds) {
    double left = seconds;
    do {
        co_await engine::NextFrame();
        if (!g_paused)
            left -= engine::Time::unscaledDeltaTime();
    } while (left > kEpsilon);
}

}  // namespace game
