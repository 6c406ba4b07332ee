/*
 * Start launches three routines: the chainsaw loop, the missile loop and a one-shot chooser that
 * picks further loops by game mode and stored stage. A loop has no while; it starts a fresh copy
 * of itself near its end, so each cycle draws a new wait. Saws, missiles and pick-ups enter at the
 * left or right points, while stage creatures and the eye are placed relative to the camera; both
 * ways end in PlaceAt. The loops share dontSpawn, which holds back saws and missiles, and
 * powerSpawnCount, which the academy flies and the jellyfish wait for.
 */
#include "game/hazards/KillerSpawner.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Settings.h"
#include "game/core/Prefs.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SettingsEnums.h"
#include "game/core/Tags.h"
#include "game/frontend/MainCamera.h"
#include "game/hazards/ChainsawMove.h"
#include "game/match/GameController.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Vec2;
using engine::Vec3;
using engine::Wait;
using GameMode = Enums::GameMode;
using Stage = Enums::Stage;
using KillerMove = ChainsawEnums::KillerMove;
using KillerRotate = ChainsawEnums::KillerRotate;

namespace {

engine::Random& Rng() {
    return engine::Engine::Current().random();
}

struct Range {
    float low, high;
};

// By frequency LOW, MID, HIGH.
constexpr Range kChainsawRanges[] = {{8.0f, 12.0f}, {6.0f, 9.0f}, {4.0f, 7.0f}};
constexpr Range kMissileRanges[] = {{8.0f, 16.0f}, {7.0f, 14.0f}, {6.0f, 12.0f}};
constexpr Range kFoodRanges[] = {{7.0f, 16.0f}, {5.5f, 12.0f}, {4.0f, 10.0f}};
constexpr Range kCoopChainsaws{4.0f, 5.0f};
constexpr Range kCoopMissiles{6.0f, 8.0f};
constexpr float kBarrageChainsaws = 2.0f;
constexpr float kBarrageMissiles = 3.0f;
constexpr float kJellyfishExtra = 2.0f;

// Out-of-range values (a hand-edited settings file) fall back to the default.
int FrequencyIndex(int frequency) {
    // The check also keeps the table lookups in bounds: 2 passes through, while 3 or -1 becomes
    // the default. A longer table needs the upper limit raised with it.
    return frequency >= 0 && frequency <= 2
               ? frequency
               : static_cast<int>(SettingsEnums::kDefaultKillerFrequency);
}

float Draw(engine::Random& rng, Range r) {
    return rng.Float(r.low, r.high);
}

int KillerFreq() {
    // Read again for each draw, so a changed setting counts from the next cycle on, not for a wait
    // already running.
    return engine::Settings::GetInt(Prefs::KILLERFREQ,
                                    static_cast<int>(SettingsEnums::kDefaultKillerFrequency));
}

int PowerFreq() {
    return engine::Settings::GetInt(Prefs::POWERFREQ,
                                    static_cast<int>(SettingsEnums::kDefaultPowerFrequency));
}

Stage StoredStage() {
    return static_cast<Stage>(engine::Settings::GetInt(Prefs::STAGEtype, 0));
}

GameObject* CameraObject() {
    return MainCameraObject();
}

bool HasTemplate(std::string_view path) {
    return engine::Engine::Current().content().FindTemplate(path) != nullptr;
}

// The position is set inside the construction scope, so the object's Awake already sees it.
template <typename Position>
GameObject* PlaceAt(std::string_view path, Position position, GameObject* parent) {
    engine::Engine& e = engine::Engine::Current();
    engine::Engine::ConstructionScope scope(e);
    GameObject* object = e.Instantiate(path);
    if (!object)
        return nullptr;
    if (parent)
        object->SetParent(parent, true);
    // Set last, after the parent, so the caller's position is the one that stays whatever
    // attaching did to the transform.
    object->transform().SetPosition(position);
    return object;
}

GameObject* PointAt(const std::vector<Ref<GameObject>>& points, int index) {
    // A bad index and an empty reference both come out as null, so callers need only one check.
    return index >= 0 && index < static_cast<int>(points.size()) ? points[index].get() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- rules

float KillerSpawner::ChainsawInterval(engine::Random& rng, int frequency, GameMode mode,
                                      bool barrage) {
    // A barrage returns before the generator is touched, so its wait is 2 s each time. Frequency
    // matters only in the last case: 2 outside co-op gives 4 to 7 s.
    if (barrage)
        return kBarrageChainsaws;
    if (mode == GameMode::HOLD_HANDS)
        return Draw(rng, kCoopChainsaws);
    return Draw(rng, kChainsawRanges[FrequencyIndex(frequency)]);
}

float KillerSpawner::MissileInterval(engine::Random& rng, int frequency, GameMode mode,
                                     bool barrage) {
    if (barrage)
        return kBarrageMissiles;
    if (mode == GameMode::HOLD_HANDS)
        return Draw(rng, kCoopMissiles);
    return Draw(rng, kMissileRanges[FrequencyIndex(frequency)]);
}

float KillerSpawner::FoodInterval(engine::Random& rng, int frequency) {
    return Draw(rng, kFoodRanges[FrequencyIndex(frequency)]);
}

float KillerSpawner::JellyfishInterval(engine::Random& rng, int frequency) {
    return FoodInterval(rng, frequency) + kJellyfishExtra;
}

bool KillerSpawner::DontSpawnAtStart(bool isTutorial, int tutorialSeq) {
    // Outside the tutorial the sequence number is ignored, so a leftover 3 or 9 holds nothing
    // back.
    return isTutorial && (tutorialSeq == 3 || tutorialSeq == 9);
}

// ---------------------------------------------------------------- start

void KillerSpawner::Start() {
    dontSpawn = DontSpawnAtStart(TutorialManager::isTutorial, TutorialManager::tutorialSeq);
    StartRoutine(SpawnChainsaw());
    StartRoutine(SpawnMissile());
    StartRoutine(SpawnLangawssRoutine());
}

// ---------------------------------------------------------------- chainsaws and missiles

Routine KillerSpawner::SpawnChainsaw() {
    // Looked up before the wait and held as a Ref, since the object may be gone afterwards;
    // SendChainsaw then still sends the saw and leaves out the warning.
    Ref<GameObject> warningAt = engine::FindWithTag(Tags::WarningPosition);
    co_await Wait(ChainsawInterval(Rng(), KillerFreq(), GameController::gameMode,
                                   TutorialManager::ChainsawBarrage));
    if (!dontSpawn) {
        // Half the cycles send one saw, of either template, at an inner point from 1 to 3. The
        // other half send a pair at the outer points 0 and 4.
        if (Rng().Int(0, 1) == 0) {
            const char* path =
                Rng().Int(0, 1) == 0 ? ResourcePaths::ChainsawUp : ResourcePaths::ChainsawDown;
            SendChainsaw(path, Rng().Int(1, 3), warningAt);
        } else {
            SendChainsaw(ResourcePaths::ChainsawDown, 0, warningAt);
            SendChainsaw(ResourcePaths::ChainsawUp, 4, warningAt);
        }
    }
    // Must stay outside the test above: a held-back cycle still has to start the next one, or no
    // saws would come once the flag clears.
    StartRoutine(SpawnChainsaw());
}

void KillerSpawner::SendChainsaw(const char* path, int point, Ref<GameObject> warningAt) {
    GameObject* at = RightPoint(point);
    if (!at)
        return;
    GameObject* saw = Place(path, at->transform().position());
    if (!saw)
        return;
    if (auto* move = saw->GetComponent<ChainsawMove>()) {
        move->direction = KillerMove::LEFT;
        // One saw in five gets a rotation, each way one in ten; the rest keep the value their
        // component came with.
        if (Rng().Int(1, 5) == 1)
            move->rotation =
                Rng().Int(0, 1) == 0 ? KillerRotate::CLOCKWISE : KillerRotate::COUNTER_CLOCKWISE;
    }
    engine::Destroy(saw, kChainsawLifetime);
    // The marker takes its height from the saw and its x from the warning position: an x of 10
    // there puts it at 13.
    if (warningAt)
        Place(ResourcePaths::Warning,
              Vec2{warningAt->transform().position().x + kChainsawWarningOffset,
                   saw->transform().position().y});
}

Routine KillerSpawner::SpawnMissile() {
    Ref<GameObject> warningAt = engine::FindWithTag(Tags::WarningPosition);
    co_await Wait(MissileInterval(Rng(), KillerFreq(), GameController::gameMode,
                                  TutorialManager::ChainsawBarrage));
    // Volley 1 sends one missile at a random point. Volley 2 sends one at point 0 or 1 and, half a
    // second later, one at 3 or 4; volley 3 adds a third anywhere after another half second. The
    // flag is not tested again between shots.
    if (!dontSpawn) {
        const int volley = Rng().Int(1, 3);
        if (volley == 1) {
            SendMissile(Rng().Int(0, 4), warningAt);
        } else {
            SendMissile(Rng().Int(0, 1), warningAt);
            co_await Wait(0.5);
            SendMissile(Rng().Int(3, 4), warningAt);
            if (volley == 3) {
                co_await Wait(0.5);
                SendMissile(Rng().Int(0, 4), warningAt);
            }
        }
    }
    StartRoutine(SpawnMissile());
    // Rolled once per missile cycle, held back or not: one chance in two on THE_ARCHITECT, one in
    // ten elsewhere.
    const int odds = StoredStage() == Stage::THE_ARCHITECT ? 2 : 10;
    if (Rng().Int(1, odds) == 1)
        StartRoutine(SpawnEYE());
}

// A missing entry point or a failed instance ends the call early, so no marker appears without its
// missile.
void KillerSpawner::SendMissile(int point, Ref<GameObject> warningAt) {
    GameObject* at = LeftPoint(point);
    if (!at)
        return;
    GameObject* missile = Place(ResourcePaths::MissileFromLeft, at->transform().position());
    if (!missile)
        return;
    engine::Destroy(missile, kMissileLifetime);
    if (warningAt)
        Place(ResourcePaths::Warning,
              Vec2{warningAt->transform().position().x, missile->transform().position().y});
}

Routine KillerSpawner::SpawnEYE() {
    if (TutorialManager::isTutorial)
        co_return;
    co_await Wait(2.5);
    // Fetched after the wait, because a plain pointer taken before it could be stale by now.
    GameObject* camera = CameraObject();
    if (!camera || !HasTemplate(ResourcePaths::EyeOfDoom))
        co_return;
    const Vec3 c = camera->transform().position();
    if (GameObject* eye = Place(ResourcePaths::EyeOfDoom,
                                Vec2{c.x - 0.14f, c.y + Rng().Float(-4.0f, 2.0f)}, camera)) {
        // The 2D placement kept the template's depth; this second step keeps x and y and sets only
        // z, to 1.
        const Vec3 p = eye->transform().position();
        eye->transform().SetPosition(Vec3{p.x, p.y, 1.0f});
    }
}

// ---------------------------------------------------------------- stage loop and food

Routine KillerSpawner::SpawnLangawssRoutine() {
    co_await Wait(2.0);
    // Co-op gets the fly loop alone: returning here skips both the food loop and the stage loops.
    if (GameController::gameMode == GameMode::HOLD_HANDS) {
        StartRoutine(SpawnLangaws(7.0f));
        co_return;
    }
    StartRoutine(SpawnPowerUp());
    switch (StoredStage()) {
        case Stage::TOWN_OUTSKIRTS:
            StartRoutine(SpawnLightning());
            break;
        case Stage::RADIANT_CASTLE:
            StartRoutine(SpawnCrow());
            break;
        case Stage::MAGICAL_ACADEMY:
            StartRoutine(SpawnLangaw());
            break;
        case Stage::LUSH_FOREST:
            StartRoutine(SpawnTardigrade());
            break;
        case Stage::OCEAN_PARADISE:
            StartRoutine(SpawnJellyPish());
            break;
        case Stage::STRATOSPHERE:
            StartRoutine(SpawnAirplane());
            break;
        case Stage::INNER_SPACE:
            StartRoutine(SpawnMeteor());
            break;
        default:
            break;  // the architect's danger is the eye, rolled in the missile loop
    }
}

Routine KillerSpawner::SpawnPowerUp() {
    const char* kind = Rng().Int(0, 1) == 0 ? "HotFudge" : "Chomplet";
    co_await Wait(FoodInterval(Rng(), PowerFreq()));
    const int i = Rng().Int(0, 4);
    const float speed = static_cast<float>((i + 1) / 3);  // 0, 0, 1, 1, 1
    if (GameObject* food =
            SendPickUp(ResourcePaths::Join(ResourcePaths::PowerUpPrefix, kind), i, speed)) {
        if (auto* body = food->GetComponent<engine::Rigidbody2D>())
            body->SetGravityScale(Rng().Float(-0.05f, 0.05f));
        engine::Destroy(food, kFoodLifetime);
    }
    StartRoutine(SpawnPowerUp());
    // Raised once per cycle, whether or not food was made; from 1 on, the academy flies and the
    // jellyfish may appear.
    powerSpawnCount += 1;
}

Routine KillerSpawner::SpawnLangaws(float low) {
    SendWithCamera(ResourcePaths::Langaw, Vec2{0.0f, 4.5f});
    // Ends the shrinking at zero: after about 70 cycles a negative bound arrives, is lifted back
    // to 0, and the wait stays between 0 and 10 s.
    if (low < 0.0f)
        low = 0.0f;
    co_await Wait(Rng().Float(low, 10.0f));
    if (Rng().Int(1, 3) == 1) {
        const int i = Rng().Int(0, 4);
        SendPickUp(ResourcePaths::HealthCard, i, static_cast<float>((i + 1) / 2));  // 0, 1, 1, 2, 2
    }
    StartRoutine(SpawnLangaws(low - 0.1f));
}

Routine KillerSpawner::SpawnLangaw() {
    co_await Wait(FoodInterval(Rng(), PowerFreq()));
    // Both loops draw from the same range but separately, so a fly that is due before the first
    // food cycle ends is skipped and its loop waits again.
    if (powerSpawnCount > 0)
        SendWithCamera(ResourcePaths::Langaw, Vec2{0.0f, 4.5f});
    StartRoutine(SpawnLangaw());
}

Routine KillerSpawner::SpawnJellyPish() {
    co_await Wait(JellyfishInterval(Rng(), PowerFreq()));
    if (powerSpawnCount > 0)
        SendWithCamera(ResourcePaths::Jellyfish, Vec2{0.0f, 4.5f});
    StartRoutine(SpawnJellyPish());
}

Routine KillerSpawner::SpawnTardigrade() {
    // A coin toss every 30 s, so one comes about once a minute on average.
    co_await Wait(30.0);
    if (Rng().Int(1, 2) == 1)
        SendWithCamera(ResourcePaths::Tardigood, Vec2{0.0f, 4.5f});
    StartRoutine(SpawnTardigrade());
}

Routine KillerSpawner::SpawnLightning() {
    co_await Wait(Rng().Float(2.0f, 5.0f));
    // Half the rolls send nothing: with a mean wait of 3.5 s, that is about one bolt every 7 s.
    if (Rng().Int(1, 2) == 1)
        SendWithCamera(ResourcePaths::Kidlat, Vec2{Rng().Float(-3.0f, 3.0f), 0.0f});
    StartRoutine(SpawnLightning());
}

Routine KillerSpawner::SpawnCrow() {
    co_await Wait(Rng().Float(3.0f, 5.0f));
    SendWithCamera(ResourcePaths::Crow, Vec2{3.0f, Rng().Float(-4.5f, 4.5f)});
    StartRoutine(SpawnCrow());
}

Routine KillerSpawner::SpawnAirplane() {
    co_await Wait(Rng().Float(15.0f, 60.0f));
    SendWithCamera(ResourcePaths::Airplane, Vec2{-15.0f, Rng().Float(-5.5f, 5.5f)});
    StartRoutine(SpawnAirplane());
}

Routine KillerSpawner::SpawnMeteor() {
    co_await Wait(Rng().Float(1.0f, 2.0f));
    SendWithCamera(ResourcePaths::Meteor, Vec2{3.0f, Rng().Float(-4.5f, 4.5f)});
    StartRoutine(SpawnMeteor());
}

// ---------------------------------------------------------------- placing

GameObject* KillerSpawner::SendPickUp(std::string_view path, int point, float speed) {
    GameObject* at = RightPoint(point);
    GameObject* item = at ? Place(path, at->transform().position()) : nullptr;
    if (item)
        if (auto* move = item->GetComponent<ChainsawMove>()) {
            move->direction = KillerMove::LEFT;
            move->Speed = speed;
        }
    return item;
}

GameObject* KillerSpawner::SendWithCamera(std::string_view path, Vec2 offset) {
    GameObject* camera = CameraObject();
    if (!camera || !HasTemplate(path))
        return nullptr;
    // Dropping the camera's z selects the 2D overload; passing the full position would put the
    // object at the camera's own depth.
    return Place(path, camera->transform().position().xy() + offset, camera);
}

GameObject* KillerSpawner::Place(std::string_view path, Vec2 position, GameObject* parent) {
    return PlaceAt(path, position, parent);
}

GameObject* KillerSpawner::Place(std::string_view path, Vec3 position, GameObject* parent) {
    return PlaceAt(path, position, parent);
}

GameObject* KillerSpawner::RightPoint(int index) const {
    return PointAt(SpawnPoinstRight, index);
}

GameObject* KillerSpawner::LeftPoint(int index) const {
    return PointAt(SpawnPoinstLeft, index);
}

}  // namespace game
