#pragma once

// The front-end screens headless on the real engine: the game's content, the run's singletons
// with a real save file in the test's own data folder, keys and taps fed as a device would, and
// the log kept for assertions.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/HeadlessPresentation.h"
#include "engine/render/Viewport.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "game/content/GameContent.h"
#include "game/progress/RunSingletons.h"
#include "game/progress/Save.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/scenario/DataFolderFixture.h"
#include "tests/scenario/DuelFixture.h"
#include "tests/scenario/SaveOnDisk.h"
#include "tests/support/CapturedLog.h"

namespace game::test {

class ScreenFixture : public DataFolderFixture {
  protected:
    ScreenFixture() : DataFolderFixture("sz-screen") {}

    void SetUp() override {
        DataFolderFixture::SetUp();
        engine::AudioService::Install(engine, false);
        keys_ = engine.AddService(std::make_unique<KeyFeed>());
        engine::AddHeadlessPresentation(engine);
        engine::Viewport::SetWindowSize({1920.0f, 1080.0f});
        RegisterGameContent(engine);
        // The run as a launch starts it: the save controller loads (or creates) the progress
        // on the first frame. A new game asks for the tutorial; these tests open their own
        // screens instead.
        CreateRunSingletons(engine, 7);
        engine.RunFrame(kFrame);
        TutorialManager::isTutorial = false;
    }

    void TearDown() override { DataFolderFixture::TearDown(); }

    void Open(const char* scene) {
        engine::Time::SetTimeScale(1.0);
        ASSERT_TRUE(engine.LoadSceneNow(scene));
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.RunFrame(kFrame);
            if (afterFrame)
                afterFrame();
        }
    }
    void RunFor(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    // A key tapped: down at the start of one frame, up at the start of the next.
    void Tap(engine::Key key) {
        keys_->down.push_back(key);
        Step();
        keys_->up.push_back(key);
        Step();
    }
    // A finger down and up at a canvas point.
    void Touch(engine::Vec2 canvas) {
        keys_->touches.push_back({0, {canvas.x, 1080.0f - canvas.y}, true});
        Step();
        keys_->touches.push_back({0, {canvas.x, 1080.0f - canvas.y}, false});
        Step();
    }

    const std::string& Scene() const { return engine.sceneName(); }

    bool Logged(std::string_view text) const { return log.Has(text); }

    Save OnDisk() const { return SaveOnDisk(); }

    engine::Engine engine{42};
    sztest::CapturedLog log;
    // Called after every frame the fixture runs (a scene may last a single frame).
    std::function<void()> afterFrame;

  private:
    KeyFeed* keys_ = nullptr;
};

}  // namespace game::test
