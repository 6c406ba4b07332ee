#pragma once

// The minimal duel with hazards dropped onto the fighters: killers and pick-ups from the real
// templates, held still where a test puts them, and every voice given a one-second clip so a
// test can tell which one is sounding.

#include <string>
#include <string_view>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/core/ResourcePaths.h"
#include "game/hazards/ChainsawMove.h"
#include "tests/scenario/DuelFixture.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestWav.h"

namespace game::test {

class HazardFixture : public DuelFixture {
  protected:
    // Builds the duel in `mode`, makes both fighters vulnerable and holds them still.
    void BuildIn(Enums::GameMode mode) {
        Pref(Prefs::GAMEMODEint, static_cast<int>(mode));
        Build();
        GiveVoicesClips();
        Vulnerable();
        Park(one, {-3.0f, 0.0f});
        Park(two, {3.0f, 0.0f});
    }

    // A still instance of `path` on top of `target`; contacts begin with the next physics step.
    engine::GameObject* DropOn(std::string_view path, YourZorlin* target) {
        engine::GameObject* o =
            engine.Instantiate(path, engine::Vec3{target->transform().position().xy(), 0.0f}, 0);
        if (auto* move = o->GetComponent<ChainsawMove>())
            move->Speed = 0.0f;
        return o;
    }
    engine::GameObject* SawOn(YourZorlin* target) {
        return DropOn(ResourcePaths::ChainsawUp, target);
    }

    // Steps frames until `seconds` of game time have passed.
    void RunFor(double seconds) {
        const double until = engine.clocks().time + seconds;
        while (engine.clocks().time < until - 1e-9)
            Step();
    }
    // Steps until the physics has run at least one step (contacts are delivered after it).
    void StepPhysics() {
        const double start = engine.clocks().fixedTime;
        while (engine.clocks().fixedTime == start)
            Step();
    }

    // A fighter at zero health, as the danger state leaves it, with nothing shielding it.
    void AtZero(YourZorlin* f) {
        f->HPCurrent = 0;
        f->invincibilityDuration = 0.0f;
        Step();
    }

    // Drops a chainsaw on `victim` at zero health: the kill. The game runs at normal speed
    // afterwards, so game-time waits and the clips' real lengths agree.
    void KillByChainsaw(YourZorlin* victim) {
        AtZero(victim);
        SawOn(victim);
        StepPhysics();
        NormalSpeed();
    }
    // Ends any slow motion at once.
    static void NormalSpeed() {
        engine::Time::SetTimeScale(1.0);
        engine::Time::SetFixedDeltaTime(engine::Time::kDefaultFixedDeltaTime);
    }

    bool VoxPlaying(std::string_view key) const {
        for (const VOX& r : AudioManager::instance->VOXs)
            if (r.name == key)
                return r.source && r.source->isPlaying();
        return false;
    }
    // The announcement voices that are sounding, space separated.
    std::string AnnouncementsPlaying() const {
        static constexpr std::string_view kKeys[] = {
            "VOX_FIRSTBLOOD", "VOX_SHUTDOWN", "VOX_1X",          "VOX_2X",
            "VOX_3X",         "VOX_4X",       "VOX_CHAVAGE",     "VOX_IMPOSSIBLE",
            "VOX_FOCUS",      "VOX_COUNTER",  "VOX_SPECIALKILL", "VOX_TECHNICALKILL"};
        std::string out;
        for (std::string_view k : kKeys)
            if (VoxPlaying(k))
                out += (out.empty() ? "" : " ") + std::string(k);
        return out;
    }

  private:
    void GiveVoicesClips() {
        const std::string dir = sztest::ScratchDir("sz-hazard-voice");
        const std::string path = sztest::WriteWav(dir + "voice.wav");
        engine::AudioClip clip = engine::AudioService::Of(engine).LoadClipFile(path);
        ASSERT_TRUE(clip.valid());
        for (VOX& r : AudioManager::instance->VOXs)
            if (r.source)
                r.source->SetClip(clip);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

}  // namespace game::test
