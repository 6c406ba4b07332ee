#include "engine/render/PictureLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

std::string Square(int side) {
    const std::string s = std::to_string(side);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\"/>";
}

// Sizes are found by key id after the first look-up; a picture that appears or changes under a
// kept key must still be seen.
TEST(PictureLibrary, AKeptKeyFollowsAPictureRegisteredLater) {
    const NameKey key("Test/Later");
    EXPECT_FALSE(PictureLibrary::NaturalSize(key)) << "not a picture yet";
    PictureLibrary::Register("Test/Later", Square(30));
    ASSERT_TRUE(PictureLibrary::NaturalSize(key));
    EXPECT_EQ(PictureLibrary::NaturalSize(key)->x, 30.0f);
    PictureLibrary::Register("Test/Later", Square(50));
    EXPECT_EQ(PictureLibrary::NaturalSize(key)->x, 50.0f);
    EXPECT_EQ(PictureLibrary::NaturalSize("Test/Later")->y, 50.0f);
    PictureLibrary::ClearCache();
    EXPECT_EQ(PictureLibrary::NaturalSize(key)->x, 50.0f)
        << "registered pictures outlive the cache";
    EXPECT_FALSE(PictureLibrary::NaturalSize(NameKey()));
}

}  // namespace
}  // namespace engine
