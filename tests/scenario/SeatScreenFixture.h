#pragma once

// A front-end screen on the real engine, headless: reset statics, a data folder of its own, the
// UI services, the log captured, and empty stand-ins for the scenes a screen may move on to, so
// that a test can read where it went.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/HeadlessPresentation.h"
#include "engine/storage/Settings.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/scenario/DataFolderFixture.h"
#include "tests/scenario/KeyFeed.h"
#include "tests/support/CapturedLog.h"

namespace game::test {

class SeatScreenFixture : public DataFolderFixture {
  protected:
    explicit SeatScreenFixture(std::string prefix) : DataFolderFixture(std::move(prefix)) {}

    void SetUp() override {
        DataFolderFixture::SetUp();
        engine_ = std::make_unique<engine::Engine>(11);
        keys = engine_->AddService(std::make_unique<KeyFeed>());
        pointers = engine_->AddService(std::make_unique<engine::test::PointerFeed>());
        engine::AddHeadlessPresentation(*engine_);
    }

    void TearDown() override {
        engine_.reset();
        DataFolderFixture::TearDown();
    }

    engine::Engine& e() { return *engine_; }

    // Registers empty scenes under these names, where no real one is registered: where a
    // screen leads shows in sceneName().
    void Destinations(std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (!e().content().FindScene(name))
                e().content().RegisterScene(name, [](engine::Engine&) {});
    }

    void Seconds(double s) { e().RunFrames(static_cast<int>(s * 60.0 + 0.5)); }

    bool Logged(std::string_view part) const { return log.Has(part); }

    sztest::CapturedLog log;
    KeyFeed* keys = nullptr;
    engine::test::PointerFeed* pointers = nullptr;

  private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace game::test
