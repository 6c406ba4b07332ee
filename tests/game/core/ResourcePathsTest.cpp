/*
 * Checks how resource paths are built from enum members and from fixed prefixes. Member paths join
 * a folder with the text of the value, so renaming an enum member also changes the resource that
 * is looked up.
 */
#include <gtest/gtest.h>

#include "game/core/ResourcePaths.h"

namespace game {
namespace {

namespace RP = ResourcePaths;

TEST(ResourcePathsTest, StageAndCharacterPathsUseMemberNames) {
    EXPECT_EQ(RP::StagePath(Enums::Stage::TOWN_OUTSKIRTS), "Stages/TOWN_OUTSKIRTS");
    EXPECT_EQ(RP::StagePath(Enums::Stage::THE_ARCHITECT), "Stages/THE_ARCHITECT");
    // The number 45 is AZO, so a shift in the enum would show up here as another character's
    // picture.
    EXPECT_EQ(RP::ZorlinPicturePath(static_cast<Enums::ZorlinName>(45)), "Zorlins/AZO");
    EXPECT_EQ(RP::ZorlinPicturePath(Enums::ZorlinName::DARK_G), "Zorlins/DARK_G");
    EXPECT_EQ(RP::ZorlinPicturePath(Enums::ZorlinName::PADDING1), "Zorlins/PADDING1");
    // The animation set shares the picture's folder and name and differs only by the final X, as
    // in ZEPH and ZEPHX.
    EXPECT_EQ(RP::ZorlinAnimationSetPath(Enums::ZorlinName::ZEPH), "Zorlins/ZEPHX");
    EXPECT_EQ(RP::ZorlinAnimationSetPath(Enums::ZorlinName::AZO), "Zorlins/AZOX");
}

// A value without a member still yields a well-formed path, because its number takes the place of
// the name: -3 becomes "-3" and then gains the X.
TEST(ResourcePathsTest, BadValuesGiveAPathThatNamesTheNumber) {
    EXPECT_EQ(RP::StagePath(static_cast<Enums::Stage>(12)), "Stages/12");
    EXPECT_EQ(RP::ZorlinAnimationSetPath(static_cast<Enums::ZorlinName>(-3)), "Zorlins/-3X");
}

// The Join rows show that exactly one slash ends up between prefix and name.
TEST(ResourcePathsTest, FixedPaths) {
    const std::pair<std::string, std::string> rows[] = {
        {RP::Langaw, "Zorlins/LANGAW"},
        {RP::Jellyfish, "Zorlins/JELLYFISH"},
        {RP::Tardigood, "Zorlins/TARDIGOOD"},
        {RP::Kat, "Zorlins/KAT"},
        {RP::WingleClone, "Zorlins/WingleClone"},
        {RP::ChainsawDown, "Killers/ChainsawDown"},
        {RP::ChainsawUp, "Killers/ChainsawUp"},
        {RP::Warning, "Killers/Warning"},
        {RP::EyeOfDoom, "Killers/EyeOfDoom"},
        {RP::MissileFromLeft, "Killers/MissileFromLeft"},
        {RP::HealthCard, "PowerUp/HealthCard"},
        {RP::BloodSplat, "Effects/BloodSplat"},
        {RP::BloodSplatSmol, "Effects/BloodSplatSmol"},
        {RP::Ulan, "Particles/ULAN"},
        {RP::Bubbles, "Particles/BUBBLES"},
        {RP::Join(RP::EffectsPrefix, "Sipon"), "Effects/Sipon"},
        {RP::Join(RP::ParticlesPrefix, "hit"), "Particles/hit"},
        {RP::Join(RP::KillersPrefix, "X"), "Killers/X"},
        {RP::Join(RP::PowerUpPrefix, "X"), "PowerUp/X"},
    };
    for (const auto& [actual, expected] : rows) {
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
}  // namespace game
