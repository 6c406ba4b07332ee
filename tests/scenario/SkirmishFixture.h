#pragma once

// A small arena for the computer opponent, the creatures and the skill objects, headless on the
// real engine and Box2D: the game's content and layers, a camera, a match controller (not
// started unless a test asks), two fighters that reference each other, and helpers to place
// hazards, walls and pick-ups. Frames are 1/60 s; the generator is seeded.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Settings.h"
#include "game/content/GameContent.h"
#include "game/core/Layers.h"
#include "game/core/Prefs.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/GameController.h"
#include "game/match/References.h"
#include "tests/scenario/DataFolderFixture.h"
#include "tests/scenario/LiveObjects.h"

namespace game::skirmish {

constexpr double kFrame = 1.0 / 60.0;

class SkirmishFixture : public test::DataFolderFixture {
  protected:
    SkirmishFixture() : DataFolderFixture("sz-skirmish") {}

    void SetUp() override {
        DataFolderFixture::SetUp();
        engine::Settings::SetInt(Prefs::GAMEMODEint, 1);
        engine::Settings::SetInt(Prefs::PLAYER1isHOOMAN, 1);
        engine::Settings::SetInt(Prefs::PLAYER2isHOOMAN, 1);
        engine::Settings::SetInt(Prefs::STAGEtype, 0);
        engine::AudioService::Install(engine, false);
        RegisterGameContent(engine);
    }

    // Builds camera, controller and fighters. With `runController` false the controller is
    // disabled: no match set-up, no frame loop; tests drive the computer opponent themselves.
    void Build(bool runController = false) {
        runController_ = runController;
        engine.content().RegisterScene("Skirmish", [this](engine::Engine& e) { Populate(e); });
        ASSERT_TRUE(engine.LoadSceneNow("Skirmish"));
        Step();
        // Every fighter starts invincible; contacts and the special need normal play.
        for (YourZorlin* f : {one, two})
            f->invincibilityDuration = 0.0f;
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.RunFrame(kFrame);
    }
    // One frame as long as a physics step: exactly one physics step runs in it.
    void PhysicsStep() { engine.RunFrame(engine.clocks().fixedDeltaTime); }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Holds a fighter still where a test wants it: no gravity, no motion, upright.
    static void Park(YourZorlin* f, engine::Vec2 at) {
        f->transform().SetPosition(engine::Vec3{at, 0.0f});
        f->transform().SetRotation(0.0f);
        f->body()->SetGravityScale(0.0f);
        f->body()->SetVelocity({0.0f, 0.0f});
        f->body()->SetDrag(0.0f);
        f->acceleration = 1.0f;
        f->stunnedDuration = 0.0f;
    }

    // A static hazard: tagged "Killers", on the "Killer" layer, a circle of `radius`.
    engine::GameObject* Hazard(engine::Vec2 at, float radius = 0.2f) {
        engine::GameObject* o = engine.CreateObject("Saw");
        o->tag = Tags::Killers;
        o->layer = engine.physics().layers().NameToLayer(Layers::Killer);
        o->transform().localPosition = engine::Vec3{at};
        o->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        return o;
    }

    // A static wall piece on the "Wall" layer.
    engine::GameObject* Wall(engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject* o = engine.CreateObject("Wall");
        o->tag = Tags::Wall;
        o->layer = engine.physics().layers().NameToLayer(Layers::Wall);
        o->transform().localPosition = engine::Vec3{at};
        o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return o;
    }

    // A pick-up marker: only its tag and place matter to the computer opponent.
    engine::GameObject* PickUp(engine::Vec2 at) {
        engine::GameObject* o = engine.CreateObject("HotFudge(Clone)");
        o->tag = Tags::PowerUp;
        o->transform().localPosition = engine::Vec3{at};
        return o;
    }

    size_t Count(std::string_view name) const { return test::CountLive(engine, name); }
    // A template's instance at `at`, unrotated, with its body's gravity set to `gravity`.
    engine::GameObject* Spawn(std::string_view path, engine::Vec2 at, float gravity = 0.0f) {
        engine::GameObject* o = engine.Instantiate(path, engine::Vec3{at}, 0.0f);
        if (o)
            if (auto* rb = o->GetComponent<engine::Rigidbody2D>())
                rb->SetGravityScale(gravity);
        return o;
    }

    engine::GameObject* Find(std::string_view name) const { return test::FindLive(engine, name); }

    engine::Engine engine{7};
    engine::GameObject* camera = nullptr;
    GameController* gc = nullptr;
    YourZorlin* one = nullptr;
    YourZorlin* two = nullptr;

  private:
    YourZorlin* MakeFighter(engine::Engine& e, const char* name, float x) {
        engine::GameObject* o = e.CreateObject(name);
        o->tag = Tags::Player;
        o->transform().localPosition = {x, 0.0f, 0.0f};
        o->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
        auto* c = o->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(0.5f);
        c->SetFriction(0.0f);
        auto* z = o->AddComponent<YourZorlin>();
        z->Aura = e.CreateObject("AURA", o);
        z->YouIndicator = e.CreateObject("YouIndicator", o);
        return z;
    }

    void Populate(engine::Engine& e) {
        camera = e.CreateObject("Main Camera");
        camera->tag = "MainCamera";
        engine::GameObject* hub = e.CreateObject("GameController");
        gc = hub->AddComponent<GameController>();
        gc->SetEnabled(runController_);
        hub->AddComponent<References>()->m_GameController = gc;
        one = MakeFighter(e, "Wingle1", -3.0f);
        two = MakeFighter(e, "Wingle2", 3.0f);
        one->otherZorlin = two;
        two->otherZorlin = one;
        gc->WingleOne = one;
        gc->WingleTwo = two;
        for (YourZorlin* f : {one, two}) {
            f->HPCurrent = f->HPMax;
            f->GetFightingStyle();
        }
    }

    bool runController_ = false;
};

}  // namespace game::skirmish
