#pragma once

// The front end's screens, built headless on the real engine with the game's whole content.
// Scenes other parts of the game build can be stood in for by empty ones, so that a request to
// load them shows; buttons are pressed by their object's name.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineService.h"
#include "engine/core/Time.h"
#include "engine/render/HeadlessPresentation.h"
#include "engine/render/Viewport.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/content/GameContent.h"
#include "tests/scenario/DataFolderFixture.h"
#include "tests/scenario/LiveObjects.h"
#include "tests/scenario/ScriptFromNextFrame.h"
#include "tests/support/CapturedLog.h"

namespace game::test {

// Runs a test's hook at the start of every frame's input, as a device would deliver events,
// after the input scripts the test has started.
class InputHook final : public engine::EngineService {
  public:
    void PollInput(engine::Engine& e) override {
        for (auto& script : scripts)
            script->PollInput(e);
        auto pending = std::move(next);
        next.clear();
        for (auto& f : pending)
            f(e.input());
    }
    std::vector<std::function<void(engine::InputState&)>> next;
    std::vector<std::unique_ptr<engine::EngineService>> scripts;
};

class FrontEndFixture : public DataFolderFixture {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    FrontEndFixture() : DataFolderFixture("sz-frontend") {}

    void SetUp() override {
        DataFolderFixture::SetUp();
        engine::AudioService::Install(engine, false);
        hook = engine.AddService(std::make_unique<InputHook>());
        engine::AddHeadlessPresentation(engine);
        engine::Viewport::SetWindowSize({1920.0f, 1080.0f});
        RegisterGameContent(engine);
        engine::Time::SetTimeScale(1.0);
    }

    void TearDown() override {
        engine::Time::SetTimeScale(1.0);
        DataFolderFixture::TearDown();
    }

    // An empty scene under `name`, unless the game has one.
    void StandIn(const char* name) {
        if (!engine.content().FindScene(name))
            engine.content().RegisterScene(name, [](engine::Engine&) {});
    }

    // Builds the scene and runs its first frame.
    void Open(const char* scene) {
        ASSERT_TRUE(engine.LoadSceneNow(scene)) << scene;
        Step();
    }

    void Step(int frames = 1, double seconds = kFrame) {
        for (int i = 0; i < frames; ++i)
            engine.RunFrame(seconds);
    }
    // Game time passes in frames no longer than the engine's cap.
    void Wait(double seconds) {
        const double frame = 0.25;
        for (; seconds > 1e-9; seconds -= frame)
            Step(1, std::min(frame, seconds));
    }

    // The next frame's input.
    void Input(std::function<void(engine::InputState&)> f) { hook->next.push_back(std::move(f)); }
    // Input-script lines, frames counted from the next one.
    void Script(std::string_view lines) {
        hook->scripts.push_back(ScriptFromNextFrame(engine, lines));
    }
    void KeyPress(engine::Key key) {
        Input([key](engine::InputState& in) { in.PressKey(key); });
        Step();
        Input([key](engine::InputState& in) { in.ReleaseKey(key); });
        Step();
    }

    // A pad button pressed for a frame and let go.
    void Pad(int button) {
        Input([button](engine::InputState& in) { in.PressJoystickButton(button); });
        Step();
        Input([button](engine::InputState& in) { in.ReleaseJoystickButton(button); });
        Step();
    }
    // The mouse clicks the centre of a shown button.
    void Click(const char* name) {
        engine::GameObject* o = FindLive(engine, name);
        ASSERT_NE(o, nullptr) << name;
        const engine::Vec2 c = o->GetComponent<engine::RectTransform>()->canvasRect().center();
        const engine::Vec2 window{c.x, 1080.0f - c.y};
        Input([window](engine::InputState& in) { in.PointerDown(-1, window); });
        Step();
        Input([window](engine::InputState& in) { in.PointerUp(-1, window); });
        Step();
    }

    // Presses a shown button as a click would; false if there is none of that name.
    bool Press(std::string_view name) {
        engine::GameObject* o = FindLive(engine, name);
        if (!o || !o->activeInHierarchy())
            return false;
        auto* button = o->GetComponent<engine::Button>();
        if (!button || !button->interactable)
            return false;
        engine::UiSystem::Click(o);
        return true;
    }

    // The scene a load has been asked for in this frame, or "".
    std::string Asked() const {
        const auto& r = engine.requestedScene();
        return r ? *r : std::string();
    }

    std::string TextOf(std::string_view name) const {
        engine::GameObject* o = FindLive(engine, name);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text " + std::string(name) + ">";
    }
    bool Shown(std::string_view name) const {
        engine::GameObject* o = FindLive(engine, name);
        return o && o->activeInHierarchy();
    }

    size_t LoggedCount(std::string_view text) const { return log.Count(text); }
    bool Logged(std::string_view text) const { return log.Has(text); }

    engine::Engine engine{7};
    InputHook* hook = nullptr;
    sztest::CapturedLog log;
};

}  // namespace game::test
