#pragma once

// The match's source of hazards and pick-ups. From the scene's start until it is left it runs a
// few independent timed loops that send chainsaws and missiles across the arena, food pick-ups
// (health cards and flies in co-op), and the creatures and events of the chosen stage. It keeps
// no list of what it made: contacts and lifetimes remove everything.

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec.h"
#include "game/core/Enums.h"

namespace engine {
class Random;
}

namespace game {

class KillerSpawner : public engine::Behaviour {
  public:
    // Entry points at the left side (missiles) and the right side (chainsaws, pick-ups); at least
    // five each, kept in place on screen while the camera scrolls.
    std::vector<engine::Ref<engine::GameObject>> SpawnPoinstLeft;
    std::vector<engine::Ref<engine::GameObject>> SpawnPoinstRight;
    // While true the chainsaw and missile loops make nothing (their waits go on). Set at start,
    // then only by the time-stop skill.
    bool dontSpawn = false;
    // Food pick-ups made so far in this match.
    int powerSpawnCount = 0;

    // Lifetimes of what the loops send.
    static constexpr double kChainsawLifetime = 15.0;
    static constexpr double kMissileLifetime = 16.0;
    static constexpr double kFoodLifetime = 14.0;
    static constexpr float kChainsawWarningOffset = 3.0f;

    // --- intervals, drawn anew each cycle (both ends possible). `frequency` is the stored
    // "KillerFreq" or "PowerFreq"; a value the settings screen never stores counts as MID.
    // The tutorial's barrage beats the co-op schedule, which beats the setting.
    static float ChainsawInterval(engine::Random& rng, int frequency, Enums::GameMode mode,
                                  bool barrage);
    static float MissileInterval(engine::Random& rng, int frequency, Enums::GameMode mode,
                                 bool barrage);
    // Food pick-ups and the flies of the academy stage.
    static float FoodInterval(engine::Random& rng, int frequency);
    // Jellyfish: the food draw plus 2 s.
    static float JellyfishInterval(engine::Random& rng, int frequency);
    // Whether a scene starts with the chainsaw and missile loops held back.
    static bool DontSpawnAtStart(bool isTutorial, int tutorialSeq);

  protected:
    void Start() override;

  private:
    engine::Routine SpawnChainsaw();
    engine::Routine SpawnMissile();
    engine::Routine SpawnLangawssRoutine();
    engine::Routine SpawnPowerUp();
    engine::Routine SpawnLangaws(float low);
    engine::Routine SpawnLangaw();
    engine::Routine SpawnJellyPish();
    engine::Routine SpawnTardigrade();
    engine::Routine SpawnLightning();
    engine::Routine SpawnCrow();
    engine::Routine SpawnAirplane();
    engine::Routine SpawnMeteor();
    engine::Routine SpawnEYE();

    void SendChainsaw(const char* path, int point, engine::Ref<engine::GameObject> warningAt);
    void SendMissile(int point, engine::Ref<engine::GameObject> warningAt);
    // A pick-up from right entry point `point`, sent left at `speed`; null when nothing was made.
    engine::GameObject* SendPickUp(std::string_view path, int point, float speed);
    // A template of a later stage event or creature, made only when its template exists, as a
    // child of the camera at camera centre + offset.
    engine::GameObject* SendWithCamera(std::string_view path, engine::Vec2 offset);
    // Instance of `path` with the template's own orientation at world `position`, under `parent`
    // if given; a 2D position keeps the template's own depth.
    static engine::GameObject* Place(std::string_view path, engine::Vec2 position,
                                     engine::GameObject* parent = nullptr);
    static engine::GameObject* Place(std::string_view path, engine::Vec3 position,
                                     engine::GameObject* parent = nullptr);
    engine::GameObject* RightPoint(int index) const;
    engine::GameObject* LeftPoint(int index) const;
};

}  // namespace game
