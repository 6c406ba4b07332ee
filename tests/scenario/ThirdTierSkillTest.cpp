// The eight third-tier skills fired on the real match scene: each row's script checks the
// skill's mark on both fighters at the moments it names, then every row waits for the skill to
// be over and checks that both fighters and the world are fully restored.

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteGlow.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Prefs.h"
#include "game/fighters/skillobjects/bombTimer.h"
#include "game/fighters/skills/ZubiSkill.h"
#include "tests/scenario/LaterSkillFixture.h"

namespace game::test {
namespace {

using engine::Vec2;
using Z = Enums::ZorlinName;
using T = Tier;

// --------------------------------------------------------------------- the scripts

void Vorla(T& t, YourZorlin* self, YourZorlin*) {
    EXPECT_TRUE(T::Playing("SFX_HIDE"));
    EXPECT_TRUE(self->VorlaSkill);
    auto* glow = self->gameObject().GetComponent<engine::SpriteGlow>();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->glowColor, (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    // The gauge is still full right after firing because the skill pays for itself over time; the
    // checks further down follow the drain.
    EXPECT_EQ(self->SpecialCurrent, self->SpecialMax) << "spent by draining, not emptied";
    EXPECT_FLOAT_EQ(self->specialUseTimer(), 1.5f);
    EXPECT_FLOAT_EQ(self->SpecialKillTimer, 2.0f);
    engine::GameObject* wave = t.Live("CircleWaveGreen(Clone)");
    ASSERT_NE(wave, nullptr);
    ExpectNear(wave->transform().position().xy(), At(self));
    engine::GameObject* decoy = t.Live("VorlaClone(Clone)");
    ASSERT_NE(decoy, nullptr);
    EXPECT_EQ(decoy->tag, Tags::Invincible);
    EXPECT_EQ(decoy->parent(), nullptr);
    ExpectNear(decoy->transform().position().xy(), At(self));

    // A second use while it runs does nothing.
    self->SpecialUse();
    // The count must stay at one: a second decoy here would mean that SpecialUse started the skill
    // again while VorlaSkill was set.
    EXPECT_EQ(t.Count("VorlaClone(Clone)"), 1u);

    t.Step(60);
    // Sixty frames are one second, so a gauge of 300 should read 240; the tolerance of 1 allows
    // for a single frame's drain either way.
    EXPECT_NEAR(self->SpecialCurrent, self->SpecialMax - 60.0f, 1.0f) << "60 a second";
    t.StepFor(1.0);
    EXPECT_EQ(t.Count("VorlaClone(Clone)"), 0u) << "the decoy lasts 2 s";
    EXPECT_TRUE(self->VorlaSkill);
    // About two seconds have gone, leaving 180 of the 300 to drain in 180 frames; the limit of 200
    // gives 20 frames to spare.
    ASSERT_TRUE(t.Until([&] { return !self->VorlaSkill; }, 200)) << "5 s from a full 300";
    EXPECT_EQ(self->gameObject().GetComponent<engine::SpriteGlow>(), nullptr);
}

// The physics values and timers are checked straight after firing, the marker and tag one frame
// later, and the same body and tag values again once the skill has ended.
void Gormo(T& t, YourZorlin* self, YourZorlin*) {
    EXPECT_TRUE(self->GormoSkill);
    EXPECT_EQ(self->body()->gravityScale(), 4.0f);
    EXPECT_EQ(self->body()->mass(), 9990.0f);
    EXPECT_FLOAT_EQ(self->specialUseTimer(), 2.0f);
    EXPECT_FLOAT_EQ(self->invincibilityDuration, 2.0f);
    t.Step();
    EXPECT_FALSE(self->YouIndicator->activeSelf()) << "no marker";
    EXPECT_EQ(self->gameObject().tag, Tags::Invincible);
    // The skill's two seconds are 120 frames, so 130 leaves a small margin without hiding a skill
    // that overstays.
    ASSERT_TRUE(t.Until([&] { return !self->GormoSkill; }, 130));
    EXPECT_EQ(self->body()->mass(), 1.0f);
    EXPECT_EQ(self->body()->gravityScale(), 2.0f);
    EXPECT_EQ(self->gameObject().tag, Tags::Player);
}

// Frames of real time: headless frames are 1/60 s of it.
int RealFrames(double seconds) {
    // Rounding to the nearest frame keeps a product that falls just below a whole number from
    // losing one: 1.35 s gives 81 frames.
    return static_cast<int>(std::lround(seconds * 60.0));
}

// The script follows one timeline in real frames: static at 0, the jump behind the opponent at
// frame 120, static gone by 135 and the smash at 216, which is 3.6 s. Several waits stop one frame
// early, so that a step coming too soon fails as surely as one coming too late.
void Zubi(T& t, YourZorlin* self, YourZorlin* other) {
    // +1 when ZUBI fires on the left of the opponent: he reappears on its right.
    const float side = At(self).x < At(other).x ? 1.0f : -1.0f;
    const bool flipped = self->gameObject().GetComponent<engine::SpriteRenderer>()->flipX;
    EXPECT_TRUE(T::Playing("SFX_ZUBI"));
    EXPECT_EQ(self->body()->drag(), 90.0f);
    EXPECT_FLOAT_EQ(self->invincibilityDuration, 1.0f);
    EXPECT_FLOAT_EQ(self->SpecialKillTimer, 3.0f) << "set before the skill";
    EXPECT_EQ(engine::Time::timeScale(), 0.0);
    engine::GameObject* first = t.Live("static(Clone)");
    ASSERT_NE(first, nullptr);
    ExpectNear(first->transform().position().xy(), t.Camera()->transform().position().xy());
    EXPECT_EQ(first->transform().position().z, 0.0f);
    EXPECT_TRUE(T::Playing("SFX_STATIC"));

    // Everything stands still: game time, the opponent in flight, the recovery of time.
    other->body()->SetVelocity({3.0f, 0.0f});
    // The opponent was just given a speed of 3, so game time leaking through the freeze would
    // shift it from opponentAt, which is later compared with zero tolerance.
    const double frozenAt = engine::Time::time();
    const Vec2 opponentAt = At(other);
    // With the time scale at 0, game time cannot measure these waits, so they are counted in
    // frames.
    t.Step(RealFrames(0.2));
    EXPECT_EQ(t.Count("static(Clone)"), 0u);
    // 12 frames have passed and 107 more make 119, the last frame before the jump at 120.
    t.Step(RealFrames(1.8) - 1);
    EXPECT_EQ(engine::Time::time(), frozenAt);
    EXPECT_EQ(engine::Time::timeScale(), 0.0);
    ExpectNear(At(other), opponentAt, 0.0f);
    EXPECT_NEAR(self->invincibilityDuration, 1.0f, 1e-6f);
    EXPECT_EQ(At(self).x, -2.0f) << "not moved yet";

    // Behind the opponent, facing the other way, in static again.
    t.Step();
    EXPECT_EQ(t.Count("static(Clone)"), 1u);
    // Side points from ZUBI's old place past the opponent. Fired from x -2 at an opponent at x -4,
    // side is -1 and he lands at -5.
    ExpectNear(At(self), opponentAt + Vec2{side, 0.0f}, 1e-4f);
    EXPECT_NE(self->gameObject().GetComponent<engine::SpriteRenderer>()->flipX, flipped);
    t.Step(RealFrames(0.25));
    EXPECT_EQ(t.Count("static(Clone)"), 0u);
    EXPECT_EQ(self->transform().rotation(), 0.0f);
    EXPECT_EQ(engine::Time::time(), frozenAt);

    // The smash, towards the opponent now on his other side, in slowed time; its picture is
    // mirrored when it strikes to the right.
    t.Step(RealFrames(1.35) - 1);
    EXPECT_EQ(t.Live("ZubiSmash(Clone)"), nullptr);
    t.Step();
    engine::GameObject* smash = t.Live("ZubiSmash(Clone)");
    ASSERT_NE(smash, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.1);
    EXPECT_FLOAT_EQ(self->specialUseTimer(), 1.0f);
    EXPECT_TRUE(T::Playing("SFX_WINDEXPLODE"));
    engine::GameObject* crack = t.Live("crack(Clone)");
    ASSERT_NE(crack, nullptr);
    ExpectNear(crack->transform().position().xy(), At(self));
    EXPECT_EQ(smash->parent(), &self->gameObject());
    // The smash sits half a unit back towards the opponent: with side +1 he now stands on its
    // right, so the offset is to the left.
    ExpectNear(smash->transform().position().xy(), At(self) + Vec2{-0.5f * side, -0.3f}, 1e-4f);
    EXPECT_EQ(smash->GetComponent<engine::SpriteRenderer>()->flipX, side < 0.0f);
    EXPECT_TRUE(t.Ignoring(self, smash));
    EXPECT_EQ(self->body()->drag(), 15.0f);
    ExpectNear(self->body()->velocity(), self->transform().up() * 5.0f);
    engine::GameObject* sparkle = t.Live("ACTIVATEBLUE(Clone)");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->parent(), smash);

    // It lands on the opponent, and the clock recovers from 0.1.
    ASSERT_TRUE(t.Until([&] { return other->HPCurrent != 200; }, 30));
    EXPECT_EQ(other->HPCurrent, 185);
    // The stun and the kill timer are checked against lower bounds, which leaves room for time
    // that passes before the wait notices the hit.
    EXPECT_GT(other->stunnedDuration, 0.9f);
    EXPECT_GT(self->SpecialKillTimer, 1.9f);
    EXPECT_EQ(self->HPCurrent, 200);
    ASSERT_TRUE(t.Until([] { return engine::Time::timeScale() == 1.0; }, 120));
}

// The opponent plays no part in this row, so the bomb must last its whole fuse; PellaHits covers
// the burst on contact.
void Pella(T& t, YourZorlin* self, YourZorlin*) {
    engine::GameObject* bomb = t.Live("Bomb(Clone)");
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->parent(), nullptr);
    ExpectNear(T::BodyOf(bomb)->velocity(), {0.0f, 10.0f});
    EXPECT_EQ(bomb->GetComponent<bombTimer>()->timex, 4.0f);
    EXPECT_TRUE(t.Ignoring(self, bomb));
    // The Ref turns false once the bomb is destroyed, whereas the raw pointer would be left
    // dangling.
    const engine::Ref<engine::GameObject> ref(bomb);
    // The bomb must still exist two frames before the four seconds are up and be gone within four
    // frames after that, which pins the fuse to about 3.97 to 4.03 s.
    t.StepFor(4.0 - 2.0 / 60.0);
    EXPECT_TRUE(ref) << "four seconds";
    ASSERT_TRUE(t.Until([&] { return !ref; }, 4));
    EXPECT_EQ(t.Count("Boom(Clone)"), 1u);
}

// The bomb thrown up into the opponent bursts at once, out of PELLA's reach.
void PellaHits(T& t, YourZorlin* self, YourZorlin* other) {
    // Thirty frames are half a second, far less than the four-second fuse, so damage this early
    // can only come from the bomb meeting the opponent.
    ASSERT_TRUE(t.Until([&] { return other->HPCurrent != 200; }, 30));
    EXPECT_EQ(other->HPCurrent, 170);
    EXPECT_GT(other->stunnedDuration, 3.4f);
    EXPECT_GT(self->SpecialKillTimer, 3.9f);
    EXPECT_EQ(t.Count("Bomb(Clone)"), 0u);
    EXPECT_EQ(t.Count("Boom(Clone)"), 1u);
    // Ten more frames give the explosion time to reach PELLA, so the full health below shows that
    // she stays unhurt.
    t.Step(10);
    EXPECT_EQ(self->HPCurrent, 200);
}

void Sevrin(T& t, YourZorlin* self, YourZorlin* other) {
    EXPECT_FLOAT_EQ(self->specialUseTimer(), 5.5f);
    EXPECT_FLOAT_EQ(self->SpecialKillTimer, 5.0f);
    std::vector<engine::GameObject*> clones;
    // Fresh moves the clones it counts from the first name to the second, which is why the check
    // for their removal looks for the Counted name.
    ASSERT_EQ(Fresh(t, "WingleClone(Clone)", "WingleClone(Counted)", &clones), 5);
    for (engine::GameObject* clone : clones) {
        EXPECT_EQ(clone->tag, Tags::PlayerClone);
        ExpectNear(clone->transform().position().xy(), At(other));
        ExpectNear(T::BodyOf(clone)->velocity(), clone->transform().up() * 10.0f);
        EXPECT_TRUE(t.Ignoring(self, clone));
        EXPECT_EQ(clone->GetComponent<engine::Animator>()->animationSet(), "Zorlins/DROSSX")
            << "dressed as the opponent";
        EXPECT_NE(clone->GetComponent<YourZorlin>(), nullptr);
    }
    // Hidden as NESSARA hides, held upright for the five seconds.
    EXPECT_TRUE(self->NessSkill);
    EXPECT_FALSE(T::ColliderOn(self));
    EXPECT_EQ(self->body()->drag(), 1500.0f);
    EXPECT_TRUE(self->steady());
    EXPECT_GE(self->stunnedDuration, 5.0f);

    // The clones sting the opponent they start on and hop about at random.
    t.Step(5);
    EXPECT_LT(other->HPCurrent, 200);
    // Each sting takes 2, so the loss must be even; how many clones have hit by now is left open.
    EXPECT_EQ((200 - other->HPCurrent) % 2, 0);
    EXPECT_EQ(self->HPCurrent, 200);
    bool tilted = false;
    // The hops are random, so each frame is polled until one clone is within a degree of 20 either
    // way. At most 105 frames have passed by then, well inside the clones' five seconds, so the
    // stored pointers are still valid.
    for (int i = 0; i < 100 && !tilted; ++i) {
        t.Step();
        for (engine::GameObject* clone : clones)
            tilted = tilted || std::abs(std::abs(clone->transform().rotation()) - 20.0f) < 1.0f;
    }
    EXPECT_TRUE(tilted) << "a clone hopped off tilted 20 degrees";
    EXPECT_LT(T::SpriteColor(self).a, 0.2f);

    // At least six frames have already run, so 300 more always reach past the five-second end of
    // the skill.
    ASSERT_TRUE(t.Until([&] { return !self->NessSkill; }, 300));
    EXPECT_EQ(t.Count("WingleClone(Counted)"), 0u) << "gone after 5 s";
    EXPECT_TRUE(T::ColliderOn(self));
    EXPECT_FLOAT_EQ(self->specialUseTimer(), 0.4f);
    EXPECT_TRUE(T::Playing("SFX_TING"));
    EXPECT_TRUE(T::ChildShown(self, "AURA"));
    EXPECT_EQ(self->gameObject().tag, Tags::Player);
    EXPECT_EQ(self->body()->drag(), 12.0f);
    // Invincibility comes some frames after he reappears; stopping on the first frame it is above
    // zero catches the 0.5 before it counts down.
    ASSERT_TRUE(t.Until([&] { return self->invincibilityDuration > 0.0f; }, 40));
    EXPECT_FLOAT_EQ(self->invincibilityDuration, 0.5f);
    EXPECT_TRUE(self->YouIndicator->activeSelf()) << "with the marker";
}

void Orrek(T& t, YourZorlin* self, YourZorlin*) {
    // The skill has already enlarged him when the script starts, so the normal radius is worked
    // out by undoing the factor of 3.25. The comparison at the end therefore checks both the
    // enlargement and its reversal.
    const float normal = T::Radius(self) / 3.25f;
    EXPECT_TRUE(self->orrekSkill());
    EXPECT_EQ(self->body()->drag(), 9999.0f);
    EXPECT_EQ(self->body()->gravityScale(), 0.0f);
    EXPECT_TRUE(self->steady());
    EXPECT_FLOAT_EQ(self->stunnedDuration, 3.0f);
    EXPECT_FLOAT_EQ(self->invincibilityDuration, 3.0f);
    engine::GameObject* blades = t.Live("BAHU(Clone)");
    ASSERT_NE(blades, nullptr);
    EXPECT_EQ(blades->parent(), &self->gameObject());
    // The three-second stance is 180 frames, with ten to spare.
    ASSERT_TRUE(t.Until([&] { return !self->orrekSkill(); }, 190));
    EXPECT_NEAR(T::Radius(self), normal, 1e-5f);
    EXPECT_EQ(self->gameObject().tag, Tags::Player);
    EXPECT_EQ(self->body()->drag(), 0.0f);
    EXPECT_EQ(self->body()->gravityScale(), 2.0f);
    EXPECT_FALSE(self->steady());
    EXPECT_EQ(t.Count("BAHU(Clone)"), 0u);
}

// An opponent within the stance's reach is cut at once.
void OrrekCuts(T& t, YourZorlin* self, YourZorlin* other) {
    // The wait is only ten frames, so the cut has to land at the start of the three-second stance.
    ASSERT_TRUE(t.Until([&] { return other->HPCurrent != 200; }, 10));
    EXPECT_EQ(other->HPCurrent, 190);
    EXPECT_GT(other->stunnedDuration, 2.3f);
    EXPECT_GT(self->SpecialKillTimer, 1.9f);
    EXPECT_TRUE(T::Playing("SFX_SLASH"));
    EXPECT_GT(other->body()->speed(), 5.0f) << "thrown off";
}

void Morel(T& t, YourZorlin* self, YourZorlin* other) {
    EXPECT_EQ(engine::Time::timeScale(), 0.25);
    EXPECT_NE(t.Live("SMOKE(Clone)"), nullptr);
    EXPECT_NEAR(self->transform().rotation(), 20.0f, 1e-4f);
    ExpectNear(At(self), At(other), 1e-4f);
    EXPECT_TRUE(T::Playing("SFX_INSTANT"));
    EXPECT_TRUE(T::Playing("SFX_HEAVYHIT"));
    EXPECT_NE(t.Live("ACTIVATE(Clone)"), nullptr);
    EXPECT_EQ(self->body()->drag(), 50.0f);
    // The speed is compared exactly because the script has not stepped a frame yet; once the drag
    // of 20 acts, only its direction is checked. It is +15 in both rows, whichever side MOREL
    // fires from.
    ExpectNear(other->body()->velocity(), {15.0f, 0.0f}, 0.0f);
    EXPECT_EQ(other->body()->drag(), 20.0f);
    EXPECT_TRUE(self->steady());
    EXPECT_TRUE(other->steady());
    EXPECT_FLOAT_EQ(self->invincibilityDuration, 1.0f);
    EXPECT_TRUE(self->YouIndicator->activeSelf());
    EXPECT_GE(other->stunnedDuration, 2.5f);
    EXPECT_EQ(other->HPCurrent, 185);
    engine::GameObject* afk = t.Live("AFK(Clone)");
    ASSERT_NE(afk, nullptr);
    EXPECT_EQ(afk->parent(), &other->gameObject());
    engine::GameObject* call = t.Live("CALLME(Clone)");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->parent(), &self->gameObject());

    t.Step();
    EXPECT_GT(other->body()->velocity().x, 0.0f) << "always to the right";
    // (His own steadiness goes with his first unstunned frame.)
    t.StepFor(0.7 - 2.0 / 60.0);
    // The wait stops just short of 0.7 s to see the opponent still steady, then allows three
    // frames for that to end.
    EXPECT_TRUE(other->steady());
    ASSERT_TRUE(t.Until([&] { return !other->steady(); }, 3));
    t.StepFor(1.0);
    for (const char* gone : {"AFK(Clone)", "CALLME(Clone)", "ACTIVATE(Clone)"})
        EXPECT_EQ(t.Count(gone), 0u) << gone;
}

void Osko(T& t, YourZorlin* self, YourZorlin* other) {
    std::vector<engine::GameObject*> cranes;
    // Fresh takes each crane out of the running count by renaming it, so the loop below sees only
    // newly thrown ones.
    ASSERT_EQ(Fresh(t, "CRANE(Clone)", "CRANE(Counted)", &cranes), 1);
    EXPECT_TRUE(T::Playing("SFX_POP"));
    EXPECT_EQ(cranes[0]->parent(), t.Camera());
    EXPECT_TRUE(t.Ignoring(self, cranes[0]));
    ExpectNear(T::BodyOf(cranes[0])->velocity(), (At(other) - At(self)).Normalized() * 15.0f);
    engine::GameObject* smoke = t.Live("Smoke(Clone)");
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->parent(), t.Camera());

    // The count starts at one because the first crane was already taken above, and its time is the
    // start of the interval.
    int count = 1;
    double last = engine::Time::time();
    const double first = last;
    // Five cranes half a second apart need four gaps, or 2 s; 200 frames are about 3.3 s, long
    // enough for an unwanted sixth to show up in the count.
    for (int i = 0; i < 200; ++i) {
        t.Step();
        if (Fresh(t, "CRANE(Clone)", "CRANE(Counted)") > 0) {
            ++count;
            last = engine::Time::time();
        }
    }
    EXPECT_EQ(count, 5);
    EXPECT_NEAR(last - first, 2.0, 0.15) << "half a second apart, slowed a little by the hits";
    EXPECT_LT(other->HPCurrent, 200);
    // A crane may miss, so the total is not fixed, but whatever was lost must be a multiple of 3.
    EXPECT_EQ((200 - other->HPCurrent) % 3, 0) << "3 a crane";
}

class ThirdTierSkills : public LaterSkillFixture, public ::testing::WithParamInterface<TierCase> {};

// RunRow fires the skill, calls the row's script and then makes the checks shared by all rows, so
// a script need only cover what is special to its skill.
TEST_P(ThirdTierSkills, MarkBothFightersThenLeaveThemRestored) {
    RunRow(*this, GetParam());
}

// Skills whose outcome depends on where the fighters stand appear twice, with another position or
// another script. The names become test names, so each must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Skills, ThirdTierSkills,
    ::testing::Values(TierCase{"VORLA", Z::VORLA, Z::ZEPH, &Vorla},
                      TierCase{"GORMO", Z::GORMO, Z::ZEPH, &Gormo},
                      TierCase{"ZUBI", Z::ZUBI, Z::ZEPH, &Zubi},
                      TierCase{"ZUBIFromTheRight", Z::ZUBI, Z::ZEPH, &Zubi, {-4.0f, 0.0f}},
                      TierCase{"PELLA", Z::PELLA, Z::ZEPH, &Pella, {6.0f, 3.0f}},
                      TierCase{"PELLAHits", Z::PELLA, Z::ZEPH, &PellaHits, {-1.3f, 3.3f}},
                      TierCase{"SEVRIN", Z::SEVRIN, Z::DROSS, &Sevrin},
                      TierCase{"ORREK", Z::ORREK, Z::ZEPH, &Orrek, {6.0f, 3.0f}},
                      TierCase{"ORREKCuts", Z::ORREK, Z::ZEPH, &OrrekCuts, {-0.6f, 0.0f}},
                      TierCase{"MOREL", Z::MOREL, Z::ZEPH, &Morel},
                      TierCase{"MORELFromTheRight", Z::MOREL, Z::ZEPH, &Morel, {-4.0f, 0.0f}},
                      TierCase{"OSKO", Z::OSKO, Z::ZEPH, &Osko, {5.0f, 2.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// ZUBI's full-screen static flickers; with reduced flashes both of its bursts stay faint.
class ZubiStaticFlashes : public LaterSkillFixture, public ::testing::WithParamInterface<bool> {};

// The loop notes the opacity of each burst on the first frame it is seen, then compares both with
// the same limit: at or below it with reduced flashes, above it without. The full case proves that
// the setting makes a difference.
TEST_P(ZubiStaticFlashes, ReducedFlashesKeepTheStaticFaint) {
    const bool reduced = GetParam();
    // The setting is stored before the match is built, so it is in place whenever the game reads
    // it.
    Pref(Prefs::REDUCE_FLASHES, reduced ? 1 : 0);
    BuildReal(Z::ZUBI, Z::ZEPH);
    Fire(one);
    std::vector<float> alphas;
    engine::GameObject* last = nullptr;
    // The second burst begins two seconds after firing, so 2.5 s of real frames covers both.
    for (int frame = 0; frame < RealFrames(2.5); ++frame) {
        Step();
        engine::GameObject* noise = Live("static(Clone)");
        if (noise && noise != last)
            alphas.push_back(noise->GetComponent<engine::SpriteRenderer>()->color.a);
        // Between bursts this becomes null, so the second static counts as new even if it is
        // allocated at the first one's address.
        last = noise;
    }
    // Without this check, an empty list would let the loop below pass without comparing anything.
    ASSERT_EQ(alphas.size(), 2u) << "two bursts of static";
    for (float a : alphas)
        if (reduced)
            EXPECT_LE(a, ZubiSkill::kReducedStaticAlpha);
        else
            EXPECT_GT(a, ZubiSkill::kReducedStaticAlpha);
}

INSTANTIATE_TEST_SUITE_P(Flashes, ZubiStaticFlashes, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

}  // namespace
}  // namespace game::test
