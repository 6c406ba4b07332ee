// The screens gallery's one list covers every screen the game registers.

#include "game/content/ScreensGallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "game/content/GameContent.h"

namespace game {
namespace {

TEST(ScreensGallery, ShowsEveryRegisteredScreen) {
    engine::Engine e;
    RegisterGameContent(e);
    std::set<std::string> listed;
    for (const GalleryScreen& s : GalleryScreens()) {
        EXPECT_TRUE(e.content().FindScene(s.scene)) << s.scene << " is listed but not registered";
        listed.insert(s.scene);
    }
    const std::set<std::string> notScreens = {"Showcase"};  // the art review scene
    for (const std::string& scene : e.content().SceneNames()) {
        if (notScreens.count(scene))
            continue;
        EXPECT_TRUE(listed.count(scene))
            << scene << " is missing from GalleryScreens() (game/content/ScreensGallery.cpp)";
    }
}

}  // namespace
}  // namespace game
