// The three boss skills fired in the real match scene: what each does to both fighters at the
// moments it names, and, for AZO's time stop, that the spawner, the camera's scroll, the music,
// the killers and the world's colours all come back whichever way the stop ends.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneNames.h"
#include "game/core/Tags.h"
#include "game/fighters/skills/AzoTimeStop.h"
#include "game/frontend/MoveCamera.h"
#include "game/hazards/ChainsawMove.h"
#include "game/hazards/KillerSpawner.h"
#include "tests/scenario/SkillFixture.h"

namespace game::test {
namespace {

using engine::Vec2;
using Z = Enums::ZorlinName;
using Type = engine::Rigidbody2D::BodyType;

// Shared ground for the boss tests. BuildBattleAs has to run first: it loads the scene and fills
// camera, scroller and spawner, which the parking and checking helpers then use. A test parks the
// fighters by offsets from the camera's centre, fires, and steps the engine to the moments it
// wants to look at.
class BossSkillTest : public SkillFixture {
  protected:
    // The real match scene, both seats played by hand so nothing steers but the test, on the
    // stage without a stage event, with both fighters parked left and right of the centre.
    void BuildBattleAs(Z first, Z second, int killGoal = 3) {
        // The settings and the game mode are written before Build, so that the scene comes up with
        // this kill goal, stage and pair of fighters.
        Pref(Prefs::KILLGOALint, killGoal);
        Pref(Prefs::STAGEtype, static_cast<int>(Enums::Stage::THE_ARCHITECT));
        Pref(Prefs::WINGLEONEint, static_cast<int>(first));
        Pref(Prefs::WINGLETWOint, static_cast<int>(second));
        GameController::gameMode = Enums::GameMode::HEAD_TO_HEAD;
        Build("Battle");
        camera = engine.scene().FindWithTag("MainCamera");
        ASSERT_NE(camera, nullptr);
        scroller = camera->GetComponent<MoveCamera>();
        spawner = engine.scene().FindWithTag(Tags::Respawn)->GetComponent<KillerSpawner>();
        Vulnerable();
        ParkOnScreen(one, {-2.0f, 0.0f});
        ParkOnScreen(two, {2.0f, 0.0f});
        one->SpecialCurrent = 0.0f;
        two->SpecialCurrent = 0.0f;
    }
    // Parks a fighter at an offset from the camera's centre.
    void ParkOnScreen(YourZorlin* f, Vec2 offset) { Park(f, CameraAt() + offset); }
    // Read afresh on each call, because the camera scrolls during play: an offset from the centre
    // means a different world position a few frames later.
    Vec2 CameraAt() const { return camera->transform().position().xy(); }

    // A chainsaw standing still at `at`, as the spawner would leave it.
    engine::GameObject* Saw(Vec2 at) {
        // The prefab brings its own speed, so it is set to zero before the next step; the saw then
        // stays on the spot where a test wants the contact.
        engine::GameObject* o = engine::Instantiate(ResourcePaths::ChainsawUp, {at, 0.0f}, 0.0f);
        EXPECT_NE(o, nullptr);
        o->GetComponent<ChainsawMove>()->Speed = 0.0f;
        return o;
    }

    // Fires as a full seat would and notes when.
    void FireAt(YourZorlin* f) {
        Fire(f);
        // Game time, to be compared with engine::Time::time() later. Plain Fire leaves startTime
        // alone, so a test that measures from the shot must come through here.
        startTime = engine::Time::time();
    }
    static bool VoxPlaying(std::string_view key) {
        // The first entry with this name decides. An unknown name or an entry without a source
        // counts as not playing.
        for (const VOX& r : AudioManager::instance->VOXs)
            if (r.name == key)
                return r.source && r.source->isPlaying();
        return false;
    }

    // Every music channel at `volume`.
    static bool MusicAt(float volume) {
        // One channel without a source or at another volume is enough for false, so a negated call
        // says just that some channel differs. The comparison is exact.
        for (const BGM& r : AudioManager::instance->BGMs)
            if (!r.source || r.source->volume() != volume)
                return false;
        // An empty channel list gives false, so a check cannot pass merely because there was
        // nothing to look at.
        return !AudioManager::instance->BGMs.empty();
    }

    // Nothing of the time stop is left: spawner and camera running, music back, colours back,
    // the opponent free to fire again.
    void ExpectWorldRestored(const char* when) {
        // The flags, the music and the opponent's freedom are tested before any step, so they must
        // already be back when this is called. The camera and the colours need time to show it:
        // the call itself moves the match on by six frames and half a second.
        EXPECT_FALSE(spawner->dontSpawn) << when;
        EXPECT_TRUE(scroller->isMoving) << when;
        EXPECT_TRUE(MusicAt(0.5f)) << when;
        EXPECT_FALSE(two->AZOSkill) << when;
        const float x = camera->transform().position().x;
        Step(6);
        EXPECT_GT(camera->transform().position().x, x) << when << ": the camera scrolls again";
        StepFor(0.5);  // the grey fades out
        const auto* cam = camera->GetComponent<engine::Camera>();
        EXPECT_EQ(cam->worldTint, engine::Color::White()) << when;
        EXPECT_EQ(cam->worldWash.a, 0.0f) << when;
        // Counted after the fade, since the object may outlive the release for as long as the grey
        // takes to go.
        EXPECT_EQ(Count("TimeStop"), 0u) << when;
    }

    // A fighter at zero health and open to killers: the next killer it touches kills it.
    void Endanger(YourZorlin* f) {
        // Firing a special can leave a fighter invincible, AZO for five seconds, so the timer, the
        // flag and the tag are all reset along with the health. Call this before placing the saw,
        // so that the first contact already counts.
        f->HPCurrent = 0;
        f->invincibilityDuration = 0.0f;
        f->isInvincible = false;
        f->gameObject().tag = Tags::Player;
    }

    // Set by FireAt; stays 0 in tests that use Fire.
    double startTime = 0.0;
    // This pointer and the two below belong to the battle scene and are filled by BuildBattleAs.
    // They must not be used once another scene has replaced it.
    engine::GameObject* camera = nullptr;
    MoveCamera* scroller = nullptr;
    KillerSpawner* spawner = nullptr;
};

// --------------------------------------------------------------------- GRANDEL

TEST_F(BossSkillTest, GrandelRaisesABuildingThatCrushesTheOpponentItLifts) {
    BuildBattleAs(Z::GRANDEL, Z::ZEPH);
    // Over the building's foot, just above its roof before it rises.
    ParkOnScreen(two, {-2.3f, 2.6f});
    // Saved before firing, so that the expected position is measured from the centre at the moment
    // of the shot.
    const Vec2 c = CameraAt();
    Fire(one);

    engine::GameObject* building = Live("Building(Clone)");
    ASSERT_NE(building, nullptr);
    // The building starts at the same x as the opponent parked above, 2.3 left of the centre, and
    // 7 below the centre, so it comes up straight underneath.
    EXPECT_NEAR(building->transform().position().x, c.x - 2.3f, 1e-4f);
    EXPECT_NEAR(building->transform().position().y, c.y - 7.0f, 1e-4f);
    EXPECT_EQ(building->parent(), one->gameObject().parent()) << "held where GRANDEL is held";
    EXPECT_TRUE(Ignoring(one, building));
    EXPECT_FLOAT_EQ(one->specialUseTimer(), 0.5f);
    EXPECT_FLOAT_EQ(one->SpecialKillTimer, 4.0f);

    // Both fighters start at 200 health, so the first loss shows the hit; it must come within 20
    // frames, a third of a second.
    ASSERT_TRUE(StepUntil([&] { return two->HPCurrent < 200; }, 20)) << "the rising roof";
    EXPECT_GT(two->stunnedDuration, 0.8f);
    EXPECT_GE(one->combo, 1);
    EXPECT_EQ(one->HPCurrent, 200) << "his own building passes through him";
}

TEST_F(BossSkillTest, GrandelsBuildingSoundsAtOneAndThreeSecondsAndGoesAfterFour) {
    BuildBattleAs(Z::GRANDEL, Z::ZEPH);
    // Well to the right of the building, which rises left of the centre, so no hit disturbs the
    // timing.
    ParkOnScreen(two, {4.0f, 3.0f});
    Fire(one);
    // Each sound is pinned to one frame: stop a frame short, expect silence, take one step, expect
    // the sound. The steps add up to 1 s here, to 3 s after the next pair and to 4 s at the end.
    StepFor(1.0 - kFrame);
    EXPECT_FALSE(Playing("SFX_EXPLOSION"));
    Step();
    EXPECT_TRUE(Playing("SFX_EXPLOSION"));
    // Without this the sound started by firing could still be running at three seconds and hide a
    // missing second start.
    AudioManager::instance->StopName("SFX_SPECIAL_GRANDEL");  // the special's own sound
    StepFor(2.0 - kFrame);
    EXPECT_FALSE(Playing("SFX_SPECIAL_GRANDEL"));
    Step();
    EXPECT_TRUE(Playing("SFX_SPECIAL_GRANDEL"));
    EXPECT_NE(Live("Building(Clone)"), nullptr);
    StepFor(1.0);
    EXPECT_EQ(Live("Building(Clone)"), nullptr);
}

// --------------------------------------------------------------------- DARK_G

TEST_F(BossSkillTest, DarkGChargesTwoSecondsThenLandsSevenBlowsHalfASecondApart) {
    BuildBattleAs(Z::DARK_G, Z::ZEPH);
    FireAt(one);
    EXPECT_TRUE(Playing("SFX_POWERUP"));
    engine::GameObject* aura = Live("AuraViolet(Clone)");
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->parent(), &one->gameObject());
    // Heavy drag and no gravity hold him in the air while he charges.
    EXPECT_EQ(one->body()->drag(), 100.0f);
    EXPECT_EQ(one->body()->angularDrag(), 100.0f);
    EXPECT_EQ(one->body()->gravityScale(), 0.0f);
    EXPECT_EQ(one->stunnedDuration, 2.0f);
    EXPECT_TRUE(one->steady());
    EXPECT_FLOAT_EQ(one->invincibilityDuration, 2.0f);
    EXPECT_TRUE(one->YouIndicator->activeSelf());
    EXPECT_FLOAT_EQ(one->SpecialKillTimer, 4.0f);

    StepFor(1.3);
    EXPECT_EQ(Live("AuraViolet(Clone)"), nullptr) << "the charge aura goes after 1.2 s";
    EXPECT_EQ(one->combo, 0);

    // Each blow: DARK_G lands on the opponent, heavy, and throws it by the blow's parity and his
    // side of the camera's centre.
    // The smashes of landing on the opponent slow time: the clock to watch is game time.
    std::vector<double> blows;
    // The last blow is due at 2 + 6 x 0.5 = 5 s, so running to 6 s leaves a second in which an
    // eighth one would be caught.
    while (engine::Time::time() < startTime + 6.0) {
        const Vec2 was = one->transform().position().xy();
        Step();
        // A blow is the one moment DARK_G jumps to exactly where the opponent is.
        const Vec2 now = one->transform().position().xy();
        // A frame without movement is skipped, so resting on the opponent does not count as
        // another blow. The second test is exact: merely passing close by is no blow either.
        if (now == was || now != two->transform().position().xy())
            continue;
        blows.push_back(engine::Time::time());
        // Counts down from 7 to 1. Blow 1 gives 7, odd, so the throw is sideways; blow 2 gives 6,
        // even, so it is vertical; blow 7 gives 1, sideways again.
        const int hits = 8 - static_cast<int>(blows.size());
        // He now stands exactly on the opponent, so his side of the centre is the opponent's side
        // too. A position level with the centre falls to the left or lower case.
        const Vec2 self = one->transform().position().xy();
        const Vec2 c = CameraAt();
        Vec2 want;
        if (hits % 2 != 0)
            want = self.x > c.x ? Vec2{-22.0f, 0.0f} : Vec2{12.0f, 0.0f};
        else
            want = self.y > c.y ? Vec2{0.0f, -15.0f} : Vec2{0.0f, 22.0f};
        EXPECT_EQ(two->body()->velocity(), want) << "blow " << blows.size();
        EXPECT_EQ(one->body()->mass(), 9999.0f);
        EXPECT_EQ(one->transform().rotation(), 0.0f);
        EXPECT_EQ(one->acceleration, 2.0f);
        EXPECT_GT(two->stunnedDuration, 0.9f);
        EXPECT_TRUE(Playing("SFX_INSTANT"));
        EXPECT_NE(one->lastHitEffect(), nullptr);
        if (blows.size() == 1) {
            // Three seconds is the span from the first blow to the seventh, six gaps of half a
            // second.
            EXPECT_FLOAT_EQ(one->specialUseTimer(), 3.0f);
            EXPECT_FALSE(one->YouIndicator->activeSelf());
            EXPECT_NE(Live("AuraViolet(Clone)"), nullptr);
        }
    }
    ASSERT_EQ(blows.size(), 7u);
    EXPECT_NEAR(blows.front() - startTime, 2.0, 2 * kFrame);
    EXPECT_NEAR(blows.back() - blows.front(), 3.0, 4 * kFrame);
    // About a second after the last blow the weight of 9999, the heavy angular drag and the
    // missing gravity must have given way to the normal values.
    EXPECT_FALSE(one->steady());
    EXPECT_EQ(one->body()->angularDrag(), 0.05f);
    EXPECT_EQ(one->body()->mass(), 1.0f);
    EXPECT_EQ(one->body()->gravityScale(), 2.0f);
}

// One starting side and the velocity the first blow must give from there; the two throws differ in
// strength as well as direction.
struct SideCase {
    const char* name;
    float opponentX;  // from the camera's centre
    Vec2 thrown;
};

// The parameter comes in through WithParamInterface because BossSkillTest is already a gtest
// fixture; TestWithParam would bring in a second Test base.
class DarkGSideTest : public BossSkillTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(DarkGSideTest, TheFirstBlowThrowsTheOpponentAcrossTheCentre) {
    const SideCase& c = GetParam();
    BuildBattleAs(Z::DARK_G, Z::ZEPH);
    ParkOnScreen(two, {c.opponentX, 1.0f});
    Fire(one);
    // One frame before the first blow is due. The zero combo proves that no blow has landed yet,
    // so parking the opponent again still decides which side it is hit from.
    StepFor(2.0 - kFrame);
    ASSERT_EQ(one->combo, 0);
    ParkOnScreen(two, {c.opponentX, 1.0f});  // the charge may have nudged it
    ASSERT_TRUE(StepUntil([&] { return one->combo == 1; }, 3));
    EXPECT_EQ(two->body()->velocity(), c.thrown);
    // He himself is sent upwards at the same speed whichever side the opponent was on.
    EXPECT_EQ(one->body()->velocity(), (Vec2{0.0f, 5.0f}));
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Sides, DarkGSideTest,
                         ::testing::Values(SideCase{"RightOfCentre", 2.5f, {-22.0f, 0.0f}},
                                           SideCase{"LeftOfCentre", -2.5f, {12.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossSkillTest, DarkGsComboStopsAtOnceWhenTheOpponentDies) {
    BuildBattleAs(Z::DARK_G, Z::ZEPH);
    Fire(one);
    // The second blow is due at 2.5 s; three seconds' worth of frames leaves room for the time
    // slowed by the hits.
    ASSERT_TRUE(StepUntil([&] { return one->combo == 2; }, 3 * 60));
    Endanger(two);
    Saw(two->transform().position().xy());
    ASSERT_TRUE(StepUntil([&] { return !two->gameObject().activeSelf(); }, 5));
    // Long enough for two more blows at half a second apart, had the combo gone on.
    StepFor(1.0);
    EXPECT_EQ(one->combo, 2) << "no blow after the death";
    EXPECT_FALSE(one->steady());
    EXPECT_EQ(one->body()->angularDrag(), 0.05f);
    EXPECT_EQ(one->body()->mass(), 1.0f);
    EXPECT_EQ(one->body()->gravityScale(), 2.0f) << "he falls again";
}

// --------------------------------------------------------------------- AZO

class AzoTest : public BossSkillTest {
  protected:
    // Two chainsaws and a missile, and more clones than killers (one without a body).
    void FillArena() {
        // The saws go in first because the time stop test follows frozen[0] as a saw.
        for (float x : {-5.0f, 5.0f})
            frozen.emplace_back(Saw(CameraAt() + Vec2{x, 3.5f}));
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* clone = engine.CreateObject("Clone" + std::to_string(i));
            clone->tag = Tags::PlayerClone;
            clone->transform().localPosition = {CameraAt() + Vec2{-6.0f + 2.0f * i, -4.0f}, 0.0f};
            // The first four clones get a body and join the frozen list. The fifth has none, so it
            // is kept apart: the body checks on that list would have nothing to read.
            if (i < 4) {
                clone->AddComponent<engine::Rigidbody2D>()->SetGravityScale(1.0f);
                clone->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
                frozen.emplace_back(clone);
            } else {
                bodiless = clone;
            }
        }
        engine::GameObject* missile = engine::Instantiate(
            ResourcePaths::MissileFromLeft, {CameraAt() + Vec2{-7.0f, -2.0f}, 0.0f}, 0.0f);
        frozen.emplace_back(missile);
        // Gives the new objects one frame in the scene before a test fires.
        Step();
    }

    // Seven entries: two saws, four clones and the missile. They are held as Ref because some may
    // be destroyed before a test ends, which AzoEndingTest checks for before reading a body.
    std::vector<engine::Ref<engine::GameObject>> frozen;
    // Shows that the stop copes with a clone lacking a body and does not add one.
    engine::GameObject* bodiless = nullptr;
};

TEST_F(AzoTest, TimeStopsForTheOpponentKillersClonesSpawnerCameraAndMusic) {
    BuildBattleAs(Z::AZO, Z::ZEPH);
    FillArena();
    ASSERT_FALSE(MusicAt(0.0f)) << "the stage music plays";
    // Both are set moving first, so that the zero velocities after firing prove the stop cleared
    // them.
    one->body()->SetVelocity({3.0f, 3.0f});
    two->body()->SetVelocity({-2.0f, 4.0f});
    Fire(one);

    EXPECT_NE(Live("HaroWarudoe(Clone)"), nullptr);
    EXPECT_TRUE(VoxPlaying("VOX_HAROWARUDO"));
    EXPECT_TRUE(MusicAt(0.0f));
    EXPECT_FALSE(scroller->isMoving);
    EXPECT_TRUE(spawner->dontSpawn);
    // The bodies stay dynamic; it is the missing gravity and the raised drag that hold them in
    // place.
    for (const auto& ref : frozen) {
        auto* rb = BodyOf(ref.get());
        EXPECT_EQ(rb->bodyType(), Type::kDynamic) << ref->name;
        EXPECT_EQ(rb->gravityScale(), 0.0f) << ref->name;
        EXPECT_EQ(rb->drag(), 5.0f) << ref->name;
        EXPECT_EQ(rb->angularDrag(), 100.0f) << ref->name;
        if (auto* saw = ref->GetComponent<ChainsawMove>()) {
            EXPECT_EQ(saw->Speed, 0.0f);
            EXPECT_EQ(saw->rotation, ChainsawMove::KillerRotate::NOT_ROTATING);
            EXPECT_EQ(saw->direction, ChainsawMove::KillerMove::UP);
        }
    }
    EXPECT_EQ(bodiless->GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_EQ(one->body()->velocity(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(two->body()->velocity(), (Vec2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(one->invincibilityDuration, 5.0f);
    EXPECT_FALSE(one->YouIndicator->activeSelf()) << "no marker";
    // Two lengths are at work: AZO is held for one second, the opponent for five. His
    // invincibility and his kill timer cover the full five.
    EXPECT_FLOAT_EQ(one->specialUseTimer(), 1.0f);
    EXPECT_FLOAT_EQ(one->SpecialKillTimer, 5.0f);
    EXPECT_FLOAT_EQ(one->stunnedDuration, 1.0f);
    EXPECT_FLOAT_EQ(two->stunnedDuration, 5.0f);
    EXPECT_EQ(one->body()->gravityScale(), 0.0f);
    EXPECT_EQ(two->body()->gravityScale(), 0.0f);
    EXPECT_TRUE(one->steady());
    EXPECT_TRUE(two->steady());
    EXPECT_EQ(one->body()->drag(), 5.0f);
    EXPECT_EQ(two->body()->drag(), 1.0f);
    EXPECT_TRUE(two->AZOSkill);

    // While it holds: the camera stands, the opponent's drag holds at 1 and it cannot fire, the
    // frozen things hang, the world is drawn grey.
    const float cameraX = camera->transform().position().x;
    const Vec2 sawAt = frozen[0]->transform().position().xy();
    StepFor(0.5);
    // The gauge is filled so that an empty one cannot be the reason for the refusal; a special
    // that did fire would have spent it.
    two->SpecialCurrent = two->SpecialMax;
    two->SpecialUse();
    EXPECT_EQ(two->SpecialCurrent, two->SpecialMax) << "refused while frozen";
    EXPECT_FALSE(two->ZephSkill);
    const auto* cam = camera->GetComponent<engine::Camera>();
    EXPECT_NE(cam->worldTint, engine::Color::White());
    EXPECT_GT(cam->worldWash.a, 0.3f);

    StepFor(0.5);
    EXPECT_EQ(one->body()->gravityScale(), 2.0f) << "AZO moves again after a second";
    EXPECT_EQ(two->body()->gravityScale(), 0.0f);
    int knives = 0;
    // One second has passed, so 238 frames lead to two frames before the release at 5 s. The three
    // frames stepped after the knife checks then end one frame past it. The drag is read on every
    // frame, as a single lapse would let the opponent move differently.
    for (int frame = 0; frame < 4 * 60 - 2; ++frame) {
        Step();
        EXPECT_EQ(two->body()->drag(), 1.0f) << "frame " << frame;
        EXPECT_TRUE(two->AZOSkill);
    }
    // Destroyed objects can still be in the scene's list, so those waiting for removal are left
    // out of the count.
    for (const auto& o : engine.scene().objects())
        if (o->name == "knaifu(Clone)" && !o->isDestroyPending()) {
            ++knives;
            EXPECT_EQ(o->parent(), camera);
            EXPECT_TRUE(Ignoring(one, o.get()));
            EXPECT_LT(BodyOf(o.get())->speed(), 0.1f) << "hanging";
        }
    EXPECT_EQ(knives, 16);
    EXPECT_EQ(camera->transform().position().x, cameraX);
    EXPECT_NEAR(frozen[0]->transform().position().x, sawAt.x, 0.05f);
    EXPECT_NEAR(frozen[0]->transform().position().y, sawAt.y, 0.05f);
    EXPECT_TRUE(MusicAt(0.0f));

    // The release, five seconds in.
    StepFor(3 * kFrame);
    const Vec2 target = two->transform().position().xy();
    for (const auto& o : engine.scene().objects())
        if (o->name == "knaifu(Clone)" && !o->isDestroyPending()) {
            const Vec2 v = BodyOf(o.get())->velocity();
            EXPECT_NEAR(v.Length(), 15.0f, 0.5f);
            const Vec2 to = (target - o->transform().position().xy()).Normalized();
            // The dot product of two unit vectors is the cosine of the angle between them, so
            // above 0.95 means within about 18 degrees. The slack is there because a frame has
            // passed since the knives were released.
            EXPECT_GT(v.Normalized().x * to.x + v.Normalized().y * to.y, 0.95f)
                << "at the opponent";
        }
    for (const auto& ref : frozen) {
        auto* rb = BodyOf(ref.get());
        // The release sets fixed values and does not restore earlier ones: the clones were made
        // with a gravity scale of 1 and come out with 2.
        EXPECT_EQ(rb->gravityScale(), 2.0f) << ref->name;
        EXPECT_EQ(rb->mass(), 1.0f) << ref->name;
        EXPECT_EQ(rb->angularDrag(), 0.05f) << ref->name;
        EXPECT_EQ(rb->drag(), 0.0f) << ref->name;
        if (auto* saw = ref->GetComponent<ChainsawMove>()) {
            EXPECT_EQ(saw->direction, ChainsawMove::KillerMove::DOWN);
        }
    }
    EXPECT_FALSE(one->steady());
    EXPECT_FALSE(two->steady());
    EXPECT_EQ(two->body()->gravityScale(), 2.0f);
    EXPECT_GT(two->stunnedDuration, 0.0f);
    ExpectWorldRestored("after the release");

    // The knives land.
    StepFor(1.0);
    // ExpectWorldRestored has already used up about 0.6 s, so the knives have had some 1.6 s to
    // arrive.
    EXPECT_LT(two->HPCurrent, 200);
}

// How a time stop can end besides its own release.
enum class Ending { kRelease, kAzoDies, kOpponentDies, kMatchEnds };

struct EndingCase {
    const char* name;
    Ending ending;
};

class AzoEndingTest : public AzoTest, public ::testing::WithParamInterface<EndingCase> {};

// Each case lets the stop run for half a second, ends it in its own way and then meets the shared
// checks at the bottom, except the match end, which leaves early.
TEST_P(AzoEndingTest, EverythingTheStopHeldComesBack) {
    const Ending ending = GetParam().ending;
    // One kill ends the match only in the match-end case.
    BuildBattleAs(Z::AZO, Z::ZEPH, ending == Ending::kMatchEnds ? 0 : 3);
    // Replaces the result screen with a scene of one named object, so its arrival can be seen by
    // looking that name up.
    engine.content().RegisterScene(SceneNames::BattleResult,
                                   [](engine::Engine& e) { e.CreateObject("ResultStandIn"); });
    FillArena();
    FireAt(one);
    StepFor(0.5);
    ASSERT_TRUE(MusicAt(0.0f));

    switch (ending) {
        case Ending::kRelease:
            // 0.5 + 4.6 = 5.1 s, just past the release.
            StepFor(4.6);
            break;
        case Ending::kAzoDies:
            Endanger(one);
            Saw(one->transform().position().xy());
            ASSERT_TRUE(StepUntil([&] { return !one->gameObject().activeSelf(); }, 5));
            // AZO's death must end the stop early: one more frame is all it gets before the
            // checks.
            Step();
            break;
        case Ending::kOpponentDies:
            Endanger(two);
            Saw(two->transform().position().xy());
            ASSERT_TRUE(StepUntil([&] { return !two->gameObject().activeSelf(); }, 5));
            // One kill is short of the goal of three, so the match and the stop both carry on.
            ASSERT_EQ(one->kills, 1);
            StepFor(1.0);
            EXPECT_TRUE(spawner->dontSpawn) << "the stop goes on without its victim";
            EXPECT_TRUE(MusicAt(0.0f));
            // 0.5 + 1.0 + 3.6 = 5.1 s plus the few frames the death took, so the stop has run its
            // full length.
            StepFor(3.6);
            break;
        case Ending::kMatchEnds:
            Endanger(two);
            Saw(two->transform().position().xy());
            ASSERT_TRUE(
                StepUntil([&] { return engine.scene().Find("ResultStandIn") != nullptr; }, 5 * 60))
                << "the result scene comes while time still stands";
            // Less than five seconds since the shot means the stop's own release was not yet due,
            // so it cannot be what brought the music back.
            EXPECT_LT(engine::Time::time() - startTime, 5.0);
            EXPECT_TRUE(MusicAt(0.5f)) << "the music outlives the scene";
            // The battle scene is gone by now, and the checks below would read its camera, spawner
            // and bodies.
            return;
    }
    for (const auto& ref : frozen) {
        if (ref) {
            EXPECT_EQ(BodyOf(ref.get())->gravityScale(), 2.0f) << ref->name << " falls again";
        }
    }
    ExpectWorldRestored(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Endings, AzoEndingTest,
                         ::testing::Values(EndingCase{"Release", Ending::kRelease},
                                           EndingCase{"AzoDies", Ending::kAzoDies},
                                           EndingCase{"OpponentDies", Ending::kOpponentDies},
                                           EndingCase{"MatchEnds", Ending::kMatchEnds}),
                         [](const auto& info) { return std::string(info.param.name); });

// The grey look fades in on real time; with reduced flashes it comes slower and only half way.
class AzoLookTest : public AzoTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AzoLookTest, TheGreyLookSoftensWithReducedFlashes) {
    const bool reduced = GetParam();
    Pref(Prefs::REDUCE_FLASHES, reduced ? 1 : 0);
    BuildBattleAs(Z::AZO, Z::ZEPH);
    Fire(one);
    const auto* cam = camera->GetComponent<engine::Camera>();
    const float full = AzoTimeStop::kFrozenWash.a;
    Step(15);  // a quarter of a second
    // The reduced look climbs evenly over a second, so a quarter of a second shows a quarter of
    // its final strength; the full look has already arrived by then.
    if (reduced)
        EXPECT_NEAR(cam->worldWash.a, full * AzoTimeStop::kReducedLook * 0.25f, 0.02f);
    else
        EXPECT_NEAR(cam->worldWash.a, full, 1e-3f);
    // 75 frames, or 1.25 s, in all: past the slower fade and still well inside the five-second
    // stop.
    Step(60);
    const float look = reduced ? AzoTimeStop::kReducedLook : 1.0f;
    EXPECT_FLOAT_EQ(cam->worldWash.a, full * look);
    EXPECT_EQ(cam->worldTint,
              engine::Color::Lerp(engine::Color::White(), AzoTimeStop::kFrozenTint, look));
}

INSTANTIATE_TEST_SUITE_P(Flashes, AzoLookTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

// The second shot comes at 2 s, so its end is due at 7 s and not at the first stop's 5 s. The
// checks at 6 s must find everything still held, and those at 7.1 s must find it released.
TEST_F(AzoTest, ASecondStopWhileOneHoldsCarriesItOnForItsOwnFullTime) {
    BuildBattleAs(Z::AZO, Z::ZEPH);
    FillArena();
    Fire(one);
    StepFor(2.0);
    Fire(one);
    // The second shot is carried by the existing stop; two side by side would each try to put the
    // world back at their own time.
    EXPECT_EQ(Count("TimeStop"), 1u);
    StepFor(4.0);  // the first stop's end has passed
    EXPECT_TRUE(spawner->dontSpawn);
    EXPECT_FALSE(scroller->isMoving);
    EXPECT_TRUE(MusicAt(0.0f));
    EXPECT_TRUE(two->AZOSkill);
    for (const auto& ref : frozen)
        EXPECT_EQ(BodyOf(ref.get())->gravityScale(), 0.0f) << ref->name;
    StepFor(1.1);
    for (const auto& ref : frozen)
        EXPECT_EQ(BodyOf(ref.get())->gravityScale(), 2.0f) << ref->name;
    ExpectWorldRestored("after the second release");
}

}  // namespace
}  // namespace game::test
