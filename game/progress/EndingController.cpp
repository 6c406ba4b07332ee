/*
 * Plays the ending scene and pays out the run's reward. Start records the stars, adds the points
 * and saves at once, before the show has run its course. It also starts two routines:
 * RandomExplosions keeps restarting itself with small blasts around the fighter, while
 * BigExplosion follows a fixed timeline to the fades and the final panel. The two are linked
 * through WingleEnd: when BigExplosion destroys the fighter, the chain of small blasts finds it
 * gone and stops.
 */
#include "game/progress/EndingController.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "game/core/EnumTraits.h"
#include "game/core/Prefs.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneNames.h"
#include "game/core/StoredNumbers.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"
#include "game/progress/ArcadeLadder.h"
#include "game/progress/LocalData.h"
#include "game/progress/SaveController.h"

namespace game {

namespace {

using engine::Settings;
using Z = Enums::ZorlinName;

constexpr double kBeforeBoom = 5.0;  // real seconds
constexpr double kAfterSpark = 0.5;
constexpr double kAfterBoom = 2.0;
constexpr double kAfterBlack = 4.0;
constexpr double kBetweenBlasts = 0.05;

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get())
        g->SetActive(shown);
}

}  // namespace

int EndingController::BaseReward(int d) {
    switch (d) {
        case 0:
            return 1000;
        case 1:
            return 2500;
        case 2:
            return 5000;
        default:
            return 10000;
    }
}

int EndingController::AwardStars(Z character, int d) {
    int reward = BaseReward(d);
    const std::string name(EnumName(character));
    auto& stars = LocalData::ZorlinStars;
    auto it = stars.find(character);
    // An equal or better finish is already on record: the map stays as it is, but the full base
    // reward is still returned.
    if (it != stars.end() && it->second >= d)
        return reward;
    if (it != stars.end()) {
        // Takes off 1000 for each difficulty level up to and including the recorded one. Going
        // from a recorded 1 to 2 gives 5000 - 2000 = 3000. The old value must be read before the
        // erase below invalidates the iterator.
        reward -= 1000 * it->second + 1000;
        stars.erase(it);
        engine::Log::Info("Removed " + name + " from dict");
    }
    stars[character] = d;
    engine::Log::Info("Added " + name + " from dict, with " + std::to_string(d + 1) + " starLevel");
    return reward;
}

void EndingController::Start() {
    // Puts the stored stage number back to the start of the ladder.
    Settings::SetInt(Prefs::STAGENUMBER, 1);
    sound::PlayBGM("BGM_SILENT");
    if (engine::GameObject* fighter = WingleEnd.get())
        if (auto* body = fighter->GetComponent<engine::Rigidbody2D>())
            body->SetDrag(9999.0f);

    // RandomExplosions and BigExplosion read these paths, so they are set before either routine
    // starts.
    explosion1 = "Particles/hitheavy";
    explosion2 = "Particles/hitheavy3";
    explosion3 = "Particles/hit";
    explosion4 = "Particles/SMOKE";
    explosion5 = "Particles/Spark";
    StartRoutine(RandomExplosions());
    StartRoutine(BigExplosion());

    // A stored difficulty outside EASY..PRO counts as the nearest one.
    const int d = std::clamp(Settings::GetInt(Prefs::DIFFICULTY), 0, 3);
    const Z x = ArcadeLadder::HumanCharacter();
    engine::Log::Info(std::string(EnumName(x)));
    const int reward = AwardStars(x, d);

    present::SetPicture(WinnerPic.get(), ResourcePaths::ZorlinPicturePath(x));
    // Difficulty 0 lights one star and 1 lights two; 2 and 3 both light all three.
    for (int i = 0; i < 3; ++i)
        Show(Stars[static_cast<size_t>(i)], d - i >= 0);
    present::SetText(YouGained.get(), "You Gained " + std::to_string(reward) +
                                          " BP\r\nfor winning!\r\n(Bonus BP and STAR is based "
                                          "on Difficulty)");
    LocalData::BP = SaturatingAdd(LocalData::BP, reward);
    // Saving comes last so that the file can take in both the new stars and the new balance.
    SaveController::SaveGame();
}

void EndingController::Effect(const std::string& path, engine::Vec3 at, bool asChild) {
    engine::Engine& e = engine::Engine::Current();
    // Effects take this controller's rotation in either case. A child effect is attached to the
    // controller's object, any other has no parent.
    e.Instantiate(path, at, transform().rotation(), asChild ? &gameObject() : nullptr);
}

engine::Routine EndingController::RandomExplosions() {
    co_await engine::WaitRealtime(kBetweenBlasts);
    // Looked up after the wait, since the fighter may have been destroyed meanwhile; an empty Ref
    // is what ends the chain.
    engine::GameObject* fighter = WingleEnd.get();
    if (!fighter)
        co_return;
    engine::Random& random = engine::Random::Global();
    const engine::Vec3 p = fighter->transform().position();
    const engine::Vec3 at{p.x + random.Float(-1.0f, 1.0f), p.y + random.Float(-1.0f, 1.0f), p.z};
    struct Blast {
        const std::string* effect;
        const char* sound;
    };
    const Blast blasts[] = {{&explosion1, "SFX_SMALLHIT"},
                            {&explosion2, "SFX_MEDIUMHIT"},
                            {&explosion3, "SFX_HIT3"},
                            {&explosion4, "SFX_WINDEXPLODE"},
                            {&explosion5, "SFX_HIT5"}};
    // Both bounds are included, so they must match the five entries of the table.
    const Blast& b = blasts[random.Int(0, 4)];
    Effect(*b.effect, at, false);
    sound::PlaySFX(b.sound);
    // Each run makes one blast and starts the next, which waits 0.05 real seconds before it looks
    // for the fighter.
    StartRoutine(RandomExplosions());
}

// Counted in real time from the start: the spark at 5 seconds, the big blast and white flash at
// 5.5, black at 7.5 and the panel at 11.5. WingleEnd is looked up again after a wait rather than
// kept as a pointer across it.
engine::Routine EndingController::BigExplosion() {
    co_await engine::WaitRealtime(kBeforeBoom);
    const engine::Vec3 here = transform().position();
    if (engine::GameObject* fighter = WingleEnd.get())
        for (engine::GameObject* child : fighter->children())
            if (child->name == "SUPERTORVAN")
                child->SetActive(true);
    Effect("Particles/ACTIVATE", here, true);
    sound::PlaySFX("SFX_ICE");
    sound::PlaySFX("SFX_SPLASH");
    co_await engine::WaitRealtime(kAfterSpark);

    Effect("Effects/SiponBoom", here, true);
    sound::PlaySFX("SFX_HEAVYHIT");
    sound::PlaySFX("SFX_WINDEXPLODE");
    sound::PlaySFX("SFX_EXPLOSION");
    sound::StopName("BGM_SILENT");
    if (engine::GameObject* fighter = WingleEnd.get()) {
        Effect(explosion4, fighter->transform().position(), false);
        sound::PlaySFX("SFX_WINDEXPLODE");
        Show(WhiteFade, true);
        // Comes after the smoke has used the fighter's position, and also ends RandomExplosions.
        engine::Engine::Current().Destroy(fighter);
    } else {
        Show(WhiteFade, true);
    }
    co_await engine::WaitRealtime(kAfterBoom);

    Show(BlackFade, true);
    co_await engine::WaitRealtime(kAfterBlack);

    LocalData::toSave = true;
    Show(PausePanel, true);
}

void EndingController::GoToCredits() {
    sound::PlaySFX("SFX_READY");
    engine::Engine::Current().LoadScene(SceneNames::Credits);
}

}  // namespace game
