#pragma once

// A minimal duel, built headless on the real engine and Box2D: a camera, the match controller
// with its references, two fighters facing each other and the four button panels. Tests set the
// stored choices first, build, then step 1/60 s frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineService.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/HeadlessPresentation.h"
#include "engine/render/Viewport.h"
#include "engine/storage/Settings.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/content/GameContent.h"
#include "game/core/Prefs.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/GameController.h"
#include "game/match/References.h"
#include "tests/scenario/DataFolderFixture.h"
#include "tests/scenario/KeyFeed.h"
#include "tests/scenario/LiveObjects.h"
#include "tests/support/CapturedLog.h"

namespace game::test {

constexpr double kFrame = 1.0 / 60.0;

class DuelFixture : public DataFolderFixture {
  protected:
    DuelFixture() : DataFolderFixture("sz-duel") {}

    void SetUp() override {
        DataFolderFixture::SetUp();
        Pref(Prefs::GAMEMODEint, 1);
        Pref(Prefs::KILLGOALint, 3);  // five kills: a kill or two does not end the match
        Pref(Prefs::PLAYER1isHOOMAN, 1);
        Pref(Prefs::PLAYER2isHOOMAN, 1);
        Pref(Prefs::WINGLEONEint, 0);
        Pref(Prefs::WINGLETWOint, 3);
        Pref(Prefs::STAGEtype, 0);
    }

    void TearDown() override { DataFolderFixture::TearDown(); }

    // Builds the duel and runs its first frame (every Start, the match set-up).
    // Building again loads a fresh duel in the same engine. The real match scene ("Battle")
    // can stand in for the minimal one; its fighters and controller are then found by name.
    void Build(const char* scene = "DuelTest") {
        Install();
        engine::Time::SetTimeScale(1.0);
        engine::Time::SetFixedDeltaTime(0.02);
        ASSERT_TRUE(engine.LoadSceneNow(scene));
        if (std::string_view(scene) != "DuelTest") {
            gc = References::GameController();
            ASSERT_NE(gc, nullptr);
            one = gc->WingleOne.get();
            two = gc->WingleTwo.get();
        }
        Step();
    }

    // The headless devices, the window size and the game's content, once per engine.
    void Install() {
        if (keys_)
            return;
        engine::AudioService::Install(engine, false);
        keys_ = engine.AddService(std::make_unique<KeyFeed>());
        engine::AddHeadlessPresentation(engine);
        engine::Viewport::SetWindowSize({1920.0f, 1080.0f});
        RegisterGameContent(engine);
        engine.content().RegisterScene("DuelTest", [this](engine::Engine& e) { Populate(e); });
    }

    // A finger at a canvas point (1920 x 1080, bottom-left origin).
    void Touch(int64_t id, engine::Vec2 canvas, bool down) {
        keys_->touches.push_back({id, {canvas.x, 1080.0f - canvas.y}, down});
    }

    // One frame; keys listed go down (or up) at its start.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.RunFrame(kFrame);
    }
    void Down(engine::Key key) { keys_->down.push_back(key); }
    void Up(engine::Key key) { keys_->up.push_back(key); }
    // A button of the pad in `pad`'s slot goes down or up at the start of the next frame.
    void PadButton(int pad, int button, bool held) {
        keys_->padButtons.push_back({pad, button, held});
    }
    // The first game pad: its own state and every pad's merged one, as a device sets both.
    void PadDown(int button) {
        keys_->padButtons.push_back({0, button, true});
        keys_->joystickDown.push_back(button);
    }
    void PadUp(int button) {
        keys_->padButtons.push_back({0, button, false});
        keys_->joystickUp.push_back(button);
    }
    void Axis(std::string name, float value) { keys_->axes.emplace_back(std::move(name), value); }

    // Ends the invincibility every fighter starts with, so contacts count.
    void Vulnerable() {
        one->invincibilityDuration = 0.0f;
        two->invincibilityDuration = 0.0f;
        Step();
    }

    // Takes a fighter out of the flight model's way: no gravity, no motion, upright.
    static void Park(YourZorlin* f, engine::Vec2 at) {
        f->transform().SetPosition(engine::Vec3{at, 0.0f});
        f->transform().SetRotation(0.0f);
        f->body()->SetGravityScale(0.0f);
        f->body()->SetVelocity({0.0f, 0.0f});
        f->body()->SetDrag(0.0f);
    }

    bool Logged(std::string_view text) const { return log.Has(text); }

    size_t Count(std::string_view name) const { return CountLive(engine, name); }

    float bounciness = 1.0f;  // fighters' collider material; elastic unless a test says
    engine::Engine engine{42};
    GameController* gc = nullptr;
    YourZorlin* one = nullptr;
    YourZorlin* two = nullptr;
    engine::GameObject* panels[4] = {};  // seat one corner, middle; seat two corner, middle
    sztest::CapturedLog log;

  private:
    YourZorlin* MakeFighter(engine::Engine& e, const char* name, float x) {
        engine::GameObject* o = e.CreateObject(name);
        o->tag = "Player";
        o->transform().localPosition = {x, 0.0f, 0.0f};
        o->AddComponent<engine::Rigidbody2D>();
        auto* c = o->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(0.5f);
        c->SetBounciness(bounciness);
        c->SetFriction(0.0f);
        auto* z = o->AddComponent<YourZorlin>();
        z->Aura = e.CreateObject("AURA", o);
        z->YouIndicator = e.CreateObject("YouIndicator", o);
        e.CreateObject("SUPERTORVAN", o);
        return z;
    }

    void Populate(engine::Engine& e) {
        if (!AudioManager::instance)
            e.Instantiate(kAudioManagerTemplate);
        engine::GameObject* camera = e.CreateObject("Main Camera");
        camera->tag = "MainCamera";
        engine::GameObject* hub = e.CreateObject("GameController");
        gc = hub->AddComponent<GameController>();
        hub->AddComponent<References>()->m_GameController = gc;
        one = MakeFighter(e, "Wingle1", -3.0f);
        two = MakeFighter(e, "Wingle2", 3.0f);
        one->otherZorlin = two;
        two->otherZorlin = one;
        gc->WingleOne = one;
        gc->WingleTwo = two;
        const char* names[4] = {"Buttons1Panel1", "Buttons1Panel2", "Buttons2Panel1",
                                "Buttons2Panel2"};
        for (int i = 0; i < 4; ++i)
            panels[i] = e.CreateObject(names[i]);
        gc->Buttons1Panel1 = panels[0];
        gc->Buttons1Panel2 = panels[1];
        gc->Buttons2Panel1 = panels[2];
        gc->Buttons2Panel2 = panels[3];
    }

    KeyFeed* keys_ = nullptr;
};

}  // namespace game::test
