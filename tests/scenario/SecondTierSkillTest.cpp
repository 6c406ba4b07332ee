// The six second-tier skills fired on the real match scene: each row's script checks the skill's
// mark on both fighters at the moments it names, then every row waits for the skill to be over
// and checks that both fighters and the world are fully restored.

#include <cmath>

#include "engine/core/Time.h"
#include "game/fighters/skillobjects/MyPoop.h"
#include "tests/scenario/LaterSkillFixture.h"

namespace game::test {
namespace {

using engine::Vec2;
using Z = Enums::ZorlinName;
using T = Tier;

// --------------------------------------------------------------------- the scripts

void Solwick(T& t, YourZorlin* self, YourZorlin* other) {
    // The script starts with the skill already in effect, so these values are read before any
    // further step is run.
    EXPECT_EQ(self->body()->drag(), 70.0f);
    EXPECT_EQ(self->body()->gravityScale(), 0.0f);
    EXPECT_EQ(self->stunnedDuration, 2.0f) << "set outright";
    EXPECT_TRUE(self->steady());
    EXPECT_FLOAT_EQ(self->invincibilityDuration, 2.0f);
    EXPECT_TRUE(self->YouIndicator->activeSelf());
    EXPECT_TRUE(T::Playing("SFX_MECHA"));
    EXPECT_TRUE(T::Playing("SFX_POP"));
    EXPECT_TRUE(T::Playing("SFX_HIT5"));
    engine::GameObject* aura = t.Live("AuraViolet(Clone)");
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->parent(), &self->gameObject());

    std::vector<engine::GameObject*> punches;
    ASSERT_EQ(Fresh(t, "ORA(Clone)", "ORA(Seen)", &punches), 1);
    engine::GameObject* punch = punches[0];
    EXPECT_EQ(punch->parent(), t.Camera());
    EXPECT_TRUE(t.Ignoring(self, punch));
    const Vec2 p = punch->transform().position().xy();
    // The punch appears at most one unit from the fighter on each axis, so the aim below is worked
    // out from the punch's own position and not from the fighter's.
    EXPECT_LE(std::abs(p.x - At(self).x), 1.0f + 1e-4f);
    EXPECT_LE(std::abs(p.y - At(self).y), 1.0f + 1e-4f);
    ExpectNear(T::BodyOf(punch)->velocity(), (At(other) - p).Normalized() * 12.0f);
    // A dot product above 0.999 keeps the sprite within about 2.6 degrees of the exact direction.
    EXPECT_GT(Vec2::Dot(punch->transform().right(), (p - At(other)).Normalized()), 0.999f)
        << "knuckles first: its right side points away from the opponent";

    // Starts at 1 for the punch already collected above. The sum reaches 40 only if each later
    // punch is counted in a single call of Fresh.
    int count = 1;
    // At 60 steps a second, 120 steps cover the two seconds, and the ten extra show that no punch
    // comes after the fortieth.
    for (int i = 0; i < 130; ++i) {
        t.Step();
        count += Fresh(t, "ORA(Clone)", "ORA(Seen)");
    }
    EXPECT_EQ(count, 40) << "forty punches in two seconds";
    EXPECT_EQ(self->body()->gravityScale(), 2.0f);
    EXPECT_FALSE(self->steady());
    EXPECT_EQ(t.Live("AuraViolet(Clone)"), nullptr);
}

void SolwickLands(T& t, YourZorlin* self, YourZorlin* other) {
    ASSERT_TRUE(t.Until([&] { return other->HPCurrent < 200; }, 60));
    // More than one punch may have landed by the time the wait ends, so only a multiple of 5 is
    // required: 195 and 190 both pass.
    EXPECT_EQ((200 - other->HPCurrent) % 5, 0) << "5 a punch";
    EXPECT_GT(other->stunnedDuration, 0.2f);
    EXPECT_GE(self->combo, 1);
    EXPECT_GT(self->SpecialKillTimer, 0.5f);
    // Gives the remaining punches time to play out, so the next check also proves that none of
    // them hurts the fighter who threw them.
    t.StepFor(2.0);
    EXPECT_EQ(self->HPCurrent, 200);
}

void Nessara(T& t, YourZorlin* self, YourZorlin* other) {
    EXPECT_TRUE(self->NessSkill);
    EXPECT_FALSE(T::ColliderOn(self));
    EXPECT_EQ(self->body()->drag(), 1500.0f);
    EXPECT_EQ(self->cloakColor().a, 0.0f);
    EXPECT_FALSE(self->YouIndicator->activeSelf());
    EXPECT_FALSE(T::ChildShown(self, "AURA"));
    EXPECT_FALSE(T::ChildShown(self, "MAGIC_LOOP"));

    // The fade is sampled after 10 and after 20 steps; the second value must be lower, which shows
    // it is still under way and not a single drop.
    t.Step(10);
    EXPECT_LT(T::SpriteColor(self).a, 0.5f) << "fading out";
    EXPECT_FALSE(T::ChildShown(self, "AURA")) << "the cloak hides the aura too";
    const float fading = T::SpriteColor(self).a;
    t.Step(10);
    EXPECT_LT(T::SpriteColor(self).a, fading);

    // The strike throws along the fighter's own up direction, so the rotation is set to a known
    // value before it lands.
    self->transform().SetRotation(0.0f);
    // The wait ends on the very step the flag clears. The exact timer and velocity values below
    // hold only then, before further steps run them down.
    ASSERT_TRUE(t.Until([&] { return !self->NessSkill; }, 60));
    // The strike, as it lands.
    EXPECT_EQ(other->HPCurrent, 185);
    EXPECT_GT(other->stunnedDuration, 1.45f);
    ExpectNear(other->body()->velocity(), self->transform().up() * 33.0f);
    // The strike puts the fighter right on the opponent's position, hence the much tighter
    // tolerance.
    ExpectNear(At(self), At(other), 1e-4f);
    ExpectNear(self->body()->velocity(), self->transform().up() * 5.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.2);
    EXPECT_TRUE(T::Playing("SFX_TING"));
    EXPECT_TRUE(T::Playing("SFX_MEDIUMHIT"));
    EXPECT_TRUE(T::ColliderOn(self));
    EXPECT_EQ(self->body()->mass(), 999.0f);
    EXPECT_EQ(self->body()->drag(), 12.0f);
    EXPECT_EQ(self->acceleration, 2.0f);
    EXPECT_FLOAT_EQ(self->SpecialKillTimer, 1.5f);
    EXPECT_FLOAT_EQ(self->specialUseTimer(), 1.0f);
    EXPECT_EQ(self->gameObject().tag, Tags::Player);
    EXPECT_TRUE(T::ChildShown(self, "AURA"));
    EXPECT_FALSE(T::ChildShown(self, "MAGIC_LOOP")) << "stays hidden";

    // The mass of 999 lasts through the recovery, and its return to 1 marks the end. The half
    // second of invincibility is read on that same step, before it counts down.
    ASSERT_TRUE(t.Until([&] { return self->body()->mass() == 1.0f; }, 120));
    EXPECT_FLOAT_EQ(self->invincibilityDuration, 0.5f);
    EXPECT_FALSE(self->YouIndicator->activeSelf()) << "without the marker";
}

void Corven(T& t, YourZorlin* self, YourZorlin* other) {
    EXPECT_TRUE(self->CorvenSkill);
    EXPECT_EQ(self->body()->drag(), 1000.0f);
    EXPECT_EQ(self->body()->gravityScale(), 0.0f);
    EXPECT_FLOAT_EQ(self->invincibilityDuration, 2.0f);
    EXPECT_NE(t.Live("CircleWaveWhite(Clone)"), nullptr);
    engine::GameObject* hacked = t.Live("hacked(Clone)");
    ASSERT_NE(hacked, nullptr);
    EXPECT_EQ(hacked->parent(), &other->gameObject());
    EXPECT_GE(other->stunnedDuration, 2.0f);
    EXPECT_TRUE(other->steady());
    EXPECT_EQ(engine::Time::timeScale(), 0.3);

    // A second use while it runs changes nothing.
    self->SpecialUse();
    // A second mark on the opponent would show that the skill had started again.
    EXPECT_EQ(t.Count("hacked(Clone)"), 1u);

    // His hops fly the opponent.
    t.Step();
    // Only the skill's user is told to hop, yet the opponent must take on the same velocity and
    // turn to 40 degrees.
    t.gc->JumpTowards(self, -1);
    ExpectNear(other->body()->velocity(), self->body()->velocity());
    EXPECT_NEAR(other->transform().rotation(), 40.0f, 1e-3f);

    // The skill slows time to 0.3, where 400 steps make only about two seconds of game time (400 /
    // 60 x 0.3), so the limit is far larger than normal speed would need.
    ASSERT_TRUE(t.Until([&] { return !self->CorvenSkill; }, 400));
    EXPECT_EQ(t.Count("hacked(Clone)"), 0u);
    EXPECT_EQ(self->body()->drag(), 0.0f);
    EXPECT_EQ(self->body()->gravityScale(), 2.0f);
    EXPECT_FALSE(other->steady());
    EXPECT_EQ(other->stunnedDuration, 0.0f) << "free again at once";
}

void Davo(T& t, YourZorlin* self, YourZorlin* other) {
    EXPECT_TRUE(T::Playing("SFX_WINDEXPLODE"));
    engine::GameObject* hole = t.Live("GLIMWELL(Clone)");
    ASSERT_NE(hole, nullptr);
    // Being a child of the camera, the hole scrolls along with the view instead of being left
    // behind.
    EXPECT_EQ(hole->parent(), t.Camera());
    ExpectNear(hole->transform().position().xy(), At(self) + Vec2{0.0f, 1.5f});
    EXPECT_EQ(hole->transform().rotation(), 0.0f);
    engine::GameObject* smoke = t.Live("Smoke(Clone)");
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->parent(), hole);
    EXPECT_EQ(self->body()->drag(), 1500.0f);
    EXPECT_TRUE(self->steady());
    EXPECT_FLOAT_EQ(self->stunnedDuration, 4.0f);
    EXPECT_FLOAT_EQ(self->invincibilityDuration, 4.0f);
    // The flag and the target sit on the opponent being pulled, not on the skill's user, so the
    // end of the skill is also awaited on the opponent.
    EXPECT_TRUE(other->DavoSkill);
    EXPECT_EQ(other->target.get(), hole);
    EXPECT_FLOAT_EQ(other->stunnedDuration, 4.0f);

    // Six units a second at the normal step, top first, turning towards the hole (up and to
    // the left of the opponent: counter-clockwise).
    const float before = Vec2::Distance(At(other), hole->transform().position().xy());
    t.Step();
    EXPECT_NEAR(other->body()->speed(), 6.0f, 0.3f);
    EXPECT_GT(other->body()->angularVelocity(), 0.0f);
    t.StepFor(1.0);
    EXPECT_LT(Vec2::Distance(At(other), hole->transform().position().xy()), before - 1.0f);

    // One second of the four has already run, so 240 steps leave a margin of about a second at
    // normal speed.
    ASSERT_TRUE(t.Until([&] { return !other->DavoSkill; }, 240));
    EXPECT_EQ(t.Count("GLIMWELL(Clone)"), 0u);
    EXPECT_FALSE(other->steady());
    // The drag ends at 2 here, not at 0 as after Corven's skill, so one shared resting value would
    // not fit both scripts.
    EXPECT_EQ(self->body()->drag(), 2.0f);
}

// The opponent goes unnamed because nothing is checked on it, but the parameter stays so that the
// function fits the same script pointer as the others.
void Wuffo(T& t, YourZorlin* self, YourZorlin*) {
    EXPECT_TRUE(T::Playing("SFX_HIDE"));
    engine::GameObject* poop = t.Live("POOP(Clone)");
    ASSERT_NE(poop, nullptr);
    // The dropping has no parent and so stays in the world, while its smoke is a child of the
    // camera and moves with the view.
    EXPECT_EQ(poop->parent(), nullptr);
    ExpectNear(T::BodyOf(poop)->velocity(), {0.0f, 10.0f});
    EXPECT_EQ(poop->GetComponent<MyPoop>()->myWuffo.get(), &self->gameObject());
    engine::GameObject* smoke = t.Live("Smoke(Clone)");
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->parent(), t.Camera());
    // The ignored collision is checked one step after the skill, not at once as for Solwick's
    // punch.
    t.Step();
    EXPECT_TRUE(t.Ignoring(self, poop)) << "his own dropping never touches him";
    t.StepFor(1.0);
    EXPECT_EQ(t.Count("Smoke(Clone)"), 0u);
    EXPECT_NE(t.Live("POOP(Clone)"), nullptr) << "droppings last";
}

void Tomlo(T& t, YourZorlin* self, YourZorlin* other) {
    EXPECT_FLOAT_EQ(other->TomloSkillDuration, 4.0f);
    EXPECT_TRUE(other->TomloSkill);
    engine::GameObject* wave = t.Live("CircleWaveRed(Clone)");
    ASSERT_NE(wave, nullptr);
    ExpectNear(wave->transform().position().xy(), At(self));
    engine::GameObject* nani = t.Live("NANI(Clone)");
    ASSERT_NE(nani, nullptr);
    EXPECT_EQ(nani->parent(), &other->gameObject());
    EXPECT_FALSE(self->TomloSkill);

    // Used again two seconds on: four seconds from then, one mark all along.
    t.StepFor(2.0);
    EXPECT_TRUE(other->TomloSkill);
    // About two seconds are left at this point. The second use must set the time to 4 again;
    // adding to it would give about 6.
    T::Fire(self);
    EXPECT_FLOAT_EQ(other->TomloSkillDuration, 4.0f);
    EXPECT_EQ(t.Count("NANI(Clone)"), 1u);
    // Stops two steps short of the four seconds, where the mark must still be on. The wait below
    // then allows four more steps, which pins the end to within a few frames.
    t.StepFor(4.0 - 2.0 / 60.0);
    EXPECT_TRUE(other->TomloSkill);
    ASSERT_TRUE(t.Until([&] { return !other->TomloSkill; }, 4));
    // The timer rests at -1, not 0, once the effect is over.
    EXPECT_EQ(other->TomloSkillDuration, -1.0f);
    EXPECT_EQ(t.Count("NANI(Clone)"), 0u);
    // About one health point in ten frames for six seconds.
    EXPECT_NEAR(200 - other->HPCurrent, 36, 14);
    EXPECT_EQ(self->HPCurrent, 200);
}

using Case = TierCase;

class SecondTierSkills : public LaterSkillFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(SecondTierSkills, MarkBothFightersThenLeaveThemRestored) {
    RunRow(*this, GetParam());
}

// SOLWICK has two rows with different start values, one to count the punches and one in which they
// hit. Rows that give no such pair use what TierCase supplies.
INSTANTIATE_TEST_SUITE_P(
    Skills, SecondTierSkills,
    ::testing::Values(Case{"SOLWICK", Z::SOLWICK, Z::ZEPH, &Solwick, {6.0f, 3.0f}},
                      Case{"SOLWICKLands", Z::SOLWICK, Z::ZEPH, &SolwickLands, {-0.8f, 0.0f}},
                      Case{"NESSARA", Z::NESSARA, Z::ZEPH, &Nessara},
                      Case{"CORVEN", Z::CORVEN, Z::ZEPH, &Corven},
                      Case{"DAVO", Z::DAVO, Z::ZEPH, &Davo},
                      Case{"WUFFO", Z::WUFFO, Z::ZEPH, &Wuffo},
                      Case{"TOMLO", Z::TOMLO, Z::ZEPH, &Tomlo}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
