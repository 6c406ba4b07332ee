#pragma once

// The scrolling arena alone, headless on the real engine: camera, walls, spawner and its points,
// with the game's content registered. Tests choose the mode and stored settings, build, then run
// the clock and watch what the spawner sends.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Settings.h"
#include "game/content/ArenaContent.h"
#include "game/content/GameContent.h"
#include "game/core/Prefs.h"
#include "game/core/Tags.h"
#include "game/hazards/ChainsawMove.h"
#include "game/hazards/KillerSpawner.h"
#include "game/match/GameController.h"
#include "tests/scenario/DataFolderFixture.h"
#include "tests/support/CapturedLog.h"

namespace game::test {

class ArenaFixture : public DataFolderFixture {
  public:
    // Something the spawner sent, as first seen at the end of a frame.
    struct Sent {
        engine::Ref<engine::GameObject> object;
        std::string name;
        double time;
        engine::Vec3 onScreen;  // position relative to the camera
        // What the spawner set, as first seen.
        bool moves = false;
        ChainsawMove::KillerMove direction = ChainsawMove::KillerMove::LEFT;
        ChainsawMove::KillerRotate rotation = ChainsawMove::KillerRotate::NOT_ROTATING;
        float speed = 0.0f;
        bool powerUp = false;
        float gravityScale = 0.0f;
        engine::GameObject* parent = nullptr;
    };

  protected:
    ArenaFixture() : DataFolderFixture("sz-arena") {}

    void Build(Enums::GameMode mode = Enums::GameMode::HEAD_TO_HEAD) {
        GameController::gameMode = mode;
        RegisterGameContent(engine);
        engine.content().RegisterScene("ArenaTest",
                                       [this](engine::Engine& e) { camera = BuildArena(e); });
        ASSERT_TRUE(engine.LoadSceneNow("ArenaTest"));
        spawner = engine.scene().FindWithTag(Tags::Respawn)->GetComponent<KillerSpawner>();
        ASSERT_NE(spawner, nullptr);
    }

    // A plain stand-in for a template another part of the game supplies.
    void RegisterStandIn(const std::string& path) {
        engine.content().RegisterTemplate(path, [path](engine::Engine& e) {
            return e.CreateObject(path.substr(path.rfind('/') + 1));
        });
    }

    // Runs `seconds` of game time at 60 frames per second, noting every new object whose name
    // passes `watch`.
    void Run(double seconds, const std::function<bool(const std::string&)>& watch) {
        const double until = engine.clocks().time + seconds;
        while (engine.clocks().time < until - 1e-9) {
            engine.RunFrame(1.0 / 60.0);
            for (const auto& o : engine.scene().objects()) {
                if (o->isDestroyPending() || !watch(o->name) || Seen(o.get()))
                    continue;
                Sent s{o.get(), o->name, engine.clocks().time,
                       o->transform().position() - camera->transform().position()};
                if (auto* move = o->GetComponent<ChainsawMove>()) {
                    s.moves = true;
                    s.direction = move->direction;
                    s.rotation = move->rotation;
                    s.speed = move->Speed;
                    s.powerUp = move->PowerUp;
                }
                if (auto* body = o->GetComponent<engine::Rigidbody2D>())
                    s.gravityScale = body->gravityScale();
                s.parent = o->parent();
                sent.push_back(s);
            }
        }
    }

    std::vector<const Sent*> Named(const std::string& name) const {
        std::vector<const Sent*> out;
        for (const Sent& s : sent)
            if (s.name == name)
                out.push_back(&s);
        return out;
    }

    engine::Engine engine{7};
    engine::GameObject* camera = nullptr;
    KillerSpawner* spawner = nullptr;
    std::vector<Sent> sent;
    sztest::CapturedLog log;

  private:
    bool Seen(const engine::GameObject* o) const {
        for (const Sent& s : sent)
            if (s.object.get() == o)
                return true;
        return false;
    }
};

inline bool IsChainsaw(const std::string& n) {
    return n == "ChainsawUp(Clone)" || n == "ChainsawDown(Clone)";
}

}  // namespace game::test
