#pragma once

// The shop and profile screens on the real engine, headless: a launch as the game makes it (the
// run's save controller loads or creates the progress on the first frame), then the screen.
// The advertising platform is a fake the test drives.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalAdvertisingService.h"
#include "engine/render/HeadlessPresentation.h"
#include "engine/render/Viewport.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/content/GameContent.h"
#include "game/core/StaticState.h"
#include "game/progress/RunSingletons.h"
#include "game/progress/Save.h"
#include "game/progress/SaveController.h"
#include "tests/scenario/DataFolderFixture.h"
#include "tests/scenario/KeyFeed.h"
#include "tests/scenario/SaveOnDisk.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/FakeAdvertisingService.h"

namespace game::test {

class ProgressScreenFixture : public DataFolderFixture {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    ProgressScreenFixture() : DataFolderFixture("sz-screens") {}

    void SetUp() override {
        DataFolderFixture::SetUp();
        Launch();
    }
    void TearDown() override {
        engine_.reset();
        DataFolderFixture::TearDown();
    }

    // A launch of the program: launch values, a new engine, the progress loaded (or a new game
    // created) on the first frame, as the launcher does it.
    // With `houseAdverts` the advertising platform is the local one, configured so, in place
    // of the fake.
    void Launch(uint64_t seed = 7,
                std::optional<engine::LocalAdvertisingService::Config> houseAdverts = {}) {
        engine_.reset();
        ResetAllStatics();
        engine_ = std::make_unique<engine::Engine>(seed);
        engine::AudioService::Install(*engine_, false);
        ads = nullptr;
        house = nullptr;
        if (houseAdverts)
            house = static_cast<engine::LocalAdvertisingService*>(
                engine_->AddService<engine::AdvertisingService>(
                    std::make_unique<engine::LocalAdvertisingService>(*houseAdverts)));
        else
            ads = &engine::test::FakeAdvertisingService::Install(*engine_);
        keys = engine_->AddService(std::make_unique<KeyFeed>());
        engine::AddHeadlessPresentation(*engine_);
        engine::Viewport::SetWindowSize({1920.0f, 1080.0f});
        RegisterGameContent(*engine_);
        engine::Time::SetTimeScale(1.0);
        CreateRunSingletons(*engine_, seed);
        Step();
    }

    // Opens a screen and runs its first frame.
    void Open(const char* scene) {
        ASSERT_TRUE(engine_->LoadSceneNow(scene));
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_->RunFrame(kFrame);
    }
    void RunFor(double seconds) { Step(static_cast<int>(seconds * 60.0) + 1); }

    // A tap at the centre of a widget, as a finger makes it.
    void Tap(const engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        // Laid out as the UI lays it out before it routes pointers.
        engine::UiSystem::Layout(*engine_);
        const engine::Vec2 at =
            widget->gameObject().GetComponent<engine::RectTransform>()->canvasRect().center();
        keys->touches.push_back({1, {at.x, 1080.0f - at.y}, true});
        Step();
        keys->touches.push_back({1, {at.x, 1080.0f - at.y}, false});
        Step();
    }

    // A key pressed and let go, a frame each.
    void Press(engine::Key key) {
        keys->down.push_back(key);
        Step();
        keys->up.push_back(key);
        Step();
    }

    // The characters a list shows, by its buttons' names, in the list's order.
    static std::vector<std::string> ListedIn(const char* list) {
        std::vector<std::string> names;
        if (engine::GameObject* content =
                engine::FindObject(list) ? engine::FindObject(list)->FindChild("Content") : nullptr)
            for (engine::GameObject* child : content->children())
                names.push_back(child->name);
        return names;
    }

    // What a text shows, or "<hidden>".
    static std::string Shown(const engine::Text* text) {
        return text && text->gameObject().activeInHierarchy() ? text->text
                                                              : std::string("<hidden>");
    }
    static bool Visible(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

    Save OnDisk() const { return SaveOnDisk(); }

    bool Logged(std::string_view text) const { return log.Has(text); }

    engine::Engine& engine() { return *engine_; }

    engine::test::FakeAdvertisingService* ads = nullptr;
    engine::LocalAdvertisingService* house = nullptr;
    KeyFeed* keys = nullptr;
    sztest::CapturedLog log;

  private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace game::test
