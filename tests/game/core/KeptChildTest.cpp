#include "game/core/KeptChild.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace game {
namespace {

// The HUD and the fighters keep the children they ask for every frame; a kept child that is
// renamed, moved or destroyed must give way to the one a fresh search finds.
TEST(KeptChildTest, KeepsTheChildUntilItIsRenamedMovedOrDestroyed) {
    engine::Engine e;
    engine::GameObject* parent = e.CreateObject("Fighter");
    engine::GameObject* other = e.CreateObject("Other");
    engine::GameObject* first = e.CreateObject("Glow", parent);
    engine::Ref<engine::GameObject> kept;
    EXPECT_EQ(KeptChild(kept, *parent, "Glow"), first);
    EXPECT_EQ(kept.get(), first);

    // A second child of the name appears: the kept one is still the first a search finds.
    engine::GameObject* second = e.CreateObject("Glow", parent);
    EXPECT_EQ(KeptChild(kept, *parent, "Glow"), first);

    first->name = "Dimmed";
    EXPECT_EQ(KeptChild(kept, *parent, "Glow"), second) << "renamed";
    first->name = "Glow";
    second->SetParent(other);
    EXPECT_EQ(KeptChild(kept, *parent, "Glow"), first) << "moved to another parent";
    EXPECT_EQ(KeptChild(kept, *other, "Glow"), second) << "asked of another parent";

    e.Destroy(second);
    EXPECT_EQ(KeptChild(kept, *other, "Glow"), nullptr) << "destroyed at the frame's end";
    e.RunFrame(1.0 / 60.0);
    EXPECT_EQ(KeptChild(kept, *other, "Glow"), nullptr);
    EXPECT_EQ(KeptChild(kept, *parent, "Glow"), first);
}

}  // namespace
}  // namespace game
