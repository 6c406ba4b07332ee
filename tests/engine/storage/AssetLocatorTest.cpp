#include "engine/storage/AssetLocator.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/ScratchDir.h"

namespace engine {
namespace {

// A root added at run time shadows the shipped files while it is there, and a removed one is no
// longer searched, even after searches that found files in it.
TEST(AssetLocator, AddedRootsShadowWhileTheyAreThere) {
    const std::string root = sztest::ScratchDir("sz-asset-root");
    std::ofstream(root + "/probe-only-here.txt") << "x";

    // Added before this process's first search, which is when the shipped roots are settled.
    AssetLocator::AddRoot(root);
    const auto found = AssetLocator::Find("probe-only-here.txt");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, root + "/probe-only-here.txt");
    EXPECT_EQ(AssetLocator::Roots().front(), root);

    AssetLocator::RemoveRoot(root);
    EXPECT_FALSE(AssetLocator::Find("probe-only-here.txt"));
    for (const std::string& r : AssetLocator::Roots())
        EXPECT_NE(r, root);
    EXPECT_FALSE(AssetLocator::Find("../probe-only-here.txt"));
}

}  // namespace
}  // namespace engine
