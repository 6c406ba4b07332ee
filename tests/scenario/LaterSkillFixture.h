#pragma once

// The second- and third-tier skills on the real match scene: both seats people, no hazards sent,
// the fighters parked in mid-air and vulnerable. Helpers that the tier tests' scripts use are
// public so the tables' scripts can reach them.

#include <string_view>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/hazards/KillerSpawner.h"
#include "tests/scenario/SkillFixture.h"

namespace game::test {

class LaterSkillFixture : public SkillFixture {
  public:
    // The real "Battle" scene with seat one as `first` at (-2, 0) and seat two as `second` at
    // (2, 0), gauges empty, the spawner holding back.
    void BuildReal(Z first, Z second) {
        Pref(Prefs::WINGLEONEint, static_cast<int>(first));
        Pref(Prefs::WINGLETWOint, static_cast<int>(second));
        Build("Battle");
        for (const auto& o : engine.scene().objects())
            if (auto* spawner = o->GetComponent<KillerSpawner>())
                spawner->dontSpawn = true;
        Vulnerable();
        Park(one, {-2.0f, 0.0f});
        Park(two, {2.0f, 0.0f});
        one->SpecialCurrent = 0.0f;
        two->SpecialCurrent = 0.0f;
    }

    using SkillFixture::BodyOf;
    using SkillFixture::Count;
    using SkillFixture::engine;
    using SkillFixture::Fire;
    using SkillFixture::gc;
    using SkillFixture::Ignoring;
    using SkillFixture::Live;
    using SkillFixture::one;
    using SkillFixture::Park;
    using SkillFixture::Playing;
    using SkillFixture::Radius;
    using SkillFixture::Step;
    using SkillFixture::StepFor;
    using SkillFixture::two;

    template <class Pred>
    bool Until(Pred done, int maxFrames) {
        return StepUntil(done, maxFrames);
    }

    engine::GameObject* Camera() { return engine.scene().Find("Main Camera"); }

    static engine::Color SpriteColor(YourZorlin* f) {
        return f->gameObject().GetComponent<engine::SpriteRenderer>()->color;
    }
    static bool ColliderOn(YourZorlin* f) {
        return f->gameObject().GetComponent<engine::Collider2D>()->enabled();
    }
    static bool ChildShown(YourZorlin* f, const char* name) {
        engine::GameObject* child = f->gameObject().FindChild(name);
        return child && child->activeSelf();
    }

    // Nothing a skill puts on a fighter is left: no flag, no hidden collider or faded sprite, no
    // weight, no hold on the other fighter, no mark.
    void ExpectRestored(YourZorlin* f) {
        SCOPED_TRACE(f->gameObject().name);
        EXPECT_FALSE(f->NessSkill);
        EXPECT_FALSE(f->CorvenSkill);
        EXPECT_FALSE(f->DavoSkill);
        EXPECT_FALSE(f->TomloSkill);
        EXPECT_EQ(f->TomloSkillDuration, -1.0f);
        EXPECT_FALSE(f->GormoSkill);
        EXPECT_FALSE(f->VorlaSkill);
        EXPECT_FALSE(f->orrekSkill());
        EXPECT_FALSE(f->steady());
        EXPECT_TRUE(ColliderOn(f));
        EXPECT_EQ(SpriteColor(f), engine::Color::White());
        EXPECT_EQ(f->body()->mass(), 1.0f);
        EXPECT_EQ(f->gameObject().FindChild("NANI(Clone)"), nullptr);
        EXPECT_EQ(f->gameObject().FindChild("hacked(Clone)"), nullptr);
    }
    // And the world: time is back to its normal speed within a second (the fighters may still
    // bump each other), no skill object is left over.
    void ExpectWorldRestored() {
        EXPECT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1.0; }, 60))
            << "time scale stuck at " << engine::Time::timeScale();
        for (const char* leftover : {"GLIMWELL(Clone)", "static(Clone)", "hacked(Clone)",
                                     "NANI(Clone)", "VorlaClone(Clone)", "WingleClone(Clone)"})
            EXPECT_EQ(Count(leftover), 0u) << leftover;
    }
};

// A row of a tier's table: who fires, against whom standing where, and the script that checks
// the skill's marks after it fired.
struct TierCase {
    const char* name;
    Enums::ZorlinName self;
    Enums::ZorlinName other;
    void (*script)(LaterSkillFixture&, YourZorlin*, YourZorlin*);
    engine::Vec2 otherAt{2.0f, 0.0f};
};

// Fires seat one's skill as the row says, runs the row's script, then lets the skill run out
// and checks that both fighters and the world are restored.
inline void RunRow(LaterSkillFixture& t, const TierCase& c) {
    t.BuildReal(c.self, c.other);
    LaterSkillFixture::Park(t.two, c.otherAt);
    LaterSkillFixture::Fire(t.one);
    EXPECT_TRUE(LaterSkillFixture::Playing("SFX_SPECIAL_" + t.one->Name()));
    c.script(t, t.one, t.two);
    if (::testing::Test::HasFatalFailure())
        return;
    t.StepFor(6.0);
    t.ExpectRestored(t.one);
    t.ExpectRestored(t.two);
    t.ExpectWorldRestored();
}

using Tier = LaterSkillFixture;

inline void ExpectNear(engine::Vec2 got, engine::Vec2 want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

inline engine::Vec2 At(const YourZorlin* f) {
    return f->transform().position().xy();
}

// Objects named `name` made since the last call: each seen one is renamed `seen` so it counts
// once.
inline int Fresh(Tier& t, const char* name, const char* seen,
                 std::vector<engine::GameObject*>* out = nullptr) {
    int n = 0;
    for (const auto& o : t.engine.scene().objects())
        if (o->name == name) {
            o->name = seen;
            if (out)
                out->push_back(o.get());
            ++n;
        }
    return n;
}

}  // namespace game::test
