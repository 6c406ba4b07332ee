#pragma once

// A duel for special skills: the two fighters dressed as the characters a test names, parked
// in mid-air with no gravity, vulnerable, a real camera, and sound clips of a known length so
// the tests can hear what plays.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/storage/AssetLocator.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/core/Enums.h"
#include "game/hazards/ChainsawMove.h"
#include "game/match/Presentation.h"
#include "tests/scenario/DuelFixture.h"
#include "tests/scenario/LiveObjects.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestWav.h"

namespace game::test {

class SkillFixture : public DuelFixture {
  protected:
    using Z = Enums::ZorlinName;

    // Every sound of the catalogue as a 1 s clip, in an asset root searched first. Each test
    // process writes its own, so processes running side by side never read a half-written clip.
    static void SetUpTestSuite() {
        static bool written = false;
        if (written)
            return;
        written = true;
        const std::string root = sztest::ScratchDir("sz-skill-audio");
        auto previous = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        {
            engine::Engine scratch;
            engine::GameObject* probe = BuildAudioManager(scratch);
            const AudioManager& m = *probe->GetComponent<AudioManager>();
            for (const auto& r : m.SFXs)
                sztest::WriteWav(root + AudioClipPath(r.name.view()), {1.0});
            for (const auto& r : m.VOXs)
                sztest::WriteWav(root + AudioClipPath(r.name.view()), {1.0});
        }
        engine::AssetLocator::AddRoot(root);
        engine::Log::SetSink(previous);
        // The clips are loaded by then; the folder goes with the process.
        static const std::string toRemove = root;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(toRemove, ignored);
        });
    }

    // Seat one plays `first` at (-2, 0), seat two plays `second` at (2, 0).
    void BuildAs(Z first, Z second) {
        Pref(Prefs::WINGLEONEint, static_cast<int>(first));
        Pref(Prefs::WINGLETWOint, static_cast<int>(second));
        Build();
        engine::GameObject* camera = engine.scene().Find("Main Camera");
        camera->AddComponent<engine::Camera>();
        one->cameraMain = present::MainCamera();
        two->cameraMain = present::MainCamera();
        Vulnerable();
        Park(one, {-2.0f, 0.0f});
        Park(two, {2.0f, 0.0f});
        one->SpecialCurrent = 0.0f;
        two->SpecialCurrent = 0.0f;
    }

    // Fires as a full seat would, between frames.
    static void Fire(YourZorlin* f) {
        f->SpecialCurrent = f->SpecialMax;
        f->SpecialUse();
    }

    // Frames until `seconds` more game time has passed.
    void StepFor(double seconds) {
        const double until = engine::Time::time() + seconds - 1e-6;
        while (engine::Time::time() < until)
            Step();
    }

    // Frames until `done` holds, at most `maxFrames`; false if it never did.
    template <class Pred>
    bool StepUntil(Pred done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            Step();
        }
        return done();
    }

    static bool Playing(std::string_view key) {
        return AudioManager::instance && AudioManager::instance->IsSFXPlaying(key);
    }

    engine::GameObject* Live(std::string_view name) const { return FindLive(engine, name); }

    // Puts a chainsaw, standing still, right on the fighter.
    engine::GameObject* SawOn(YourZorlin* f) {
        engine::GameObject* saw =
            engine::Instantiate("Killers/ChainsawUp", f->transform().position(), 0.0f);
        EXPECT_NE(saw, nullptr);
        saw->GetComponent<ChainsawMove>()->Speed = 0.0f;
        return saw;
    }
    // Into danger, so the next killer kills.
    void Endanger(YourZorlin* f) {
        f->HPCurrent = 0;
        Step();
        ASSERT_TRUE(f->inDanger());
        engine::Time::SetTimeScale(1.0);
    }

    static engine::Rigidbody2D* BodyOf(engine::GameObject* o) {
        return o ? o->GetComponent<engine::Rigidbody2D>() : nullptr;
    }
    static float Radius(YourZorlin* f) {
        return f->gameObject().GetComponent<engine::CircleCollider2D>()->radius();
    }
    bool Ignoring(YourZorlin* f, engine::GameObject* o) {
        return engine.physics().IsIgnoringCollision(
            f->gameObject().GetComponent<engine::Collider2D>(),
            o->GetComponentInChildren<engine::Collider2D>(true));
    }
};

}  // namespace game::test
