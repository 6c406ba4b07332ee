// What a fighter looks like in the real match scene: its picture drawn the size of its body, for
// every character.

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "engine/render/PictureLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/PixelImage.h"
#include "engine/ui/Image.h"
#include "game/core/EnumTraits.h"
#include "game/core/ResourcePaths.h"
#include "game/core/ZorlinRules.h"
#include "tests/scenario/DuelFixture.h"

namespace game::test {
namespace {

// Rasterises a picture at the size a sprite draws it and measures the largest opaque disc
// centred on the sprite's object (the collider's centre): the distance, along many rays, to the
// first pixel that is not nearly fully covered, at its shortest. Hats and tails outside the body
// and see-through glows and haloes do not count; a picture drawn too large, too small or
// off-centre does.
float OpaqueDiscRadius(const std::string& picture, const engine::SpriteRenderer& sprite) {
    constexpr float kPixelsPerUnit = 400.0f;
    const engine::Vec2 size = sprite.localSize();
    const int w = static_cast<int>(std::lround(size.x * kPixelsPerUnit));
    const int h = static_cast<int>(std::lround(size.y * kPixelsPerUnit));
    auto svg = engine::PictureLibrary::Source(picture);
    if (!svg)
        return -1.0f;
    auto image = engine::PixelImage::FromSvg(*svg, w, h);
    if (!image)
        return -1.0f;
    // The collider's centre in picture pixels (y down): the picture is lifted by the offset.
    const float cx = 0.5f * static_cast<float>(image->width) - sprite.offset.x * kPixelsPerUnit;
    const float cy = 0.5f * static_cast<float>(image->height) + sprite.offset.y * kPixelsPerUnit;
    auto covered = [&](float x, float y) {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        if (px < 0 || py < 0 || px >= image->width || py >= image->height)
            return false;
        return image->rgba[(static_cast<size_t>(py) * image->width + px) * 4 + 3] >= 224;
    };
    float shortest = 1e9f;
    for (int ray = 0; ray < 360; ++ray) {
        const float a = static_cast<float>(ray) * std::numbers::pi_v<float> / 180.0f;
        float r = 0.0f;
        while (covered(cx + r * std::cos(a), cy + r * std::sin(a)))
            r += 0.5f;
        shortest = std::min(shortest, r);
    }
    return shortest / kPixelsPerUnit;
}

class FighterLookTest : public DuelFixture,
                        public ::testing::WithParamInterface<Enums::ZorlinName> {};

TEST_P(FighterLookTest, DrawnBodyCoversTheColliderInEveryPose) {
    const Enums::ZorlinName zorlin = GetParam();
    Pref(Prefs::WINGLEONEint, static_cast<int>(zorlin));
    Build("Battle");
    const auto* sprite = one->gameObject().GetComponent<engine::SpriteRenderer>();
    const auto* collider = one->gameObject().GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(collider, nullptr);
    const float radius = collider->radius();

    const std::string picture = ResourcePaths::ZorlinPicturePath(zorlin);
    EXPECT_NEAR(OpaqueDiscRadius(picture, *sprite), radius, 0.05f * radius) << picture;
    // The poses squash and stretch the body a little; across them it stays the collider's size.
    const std::string poses = ResourcePaths::ZorlinAnimationSetPath(zorlin);
    for (const char* pose : {"JUMP", "FALL", "OUCH", "SPECIAL"}) {
        const std::string frame = poses + "/" + pose;
        const float disc = OpaqueDiscRadius(frame, *sprite);
        EXPECT_GT(disc, 0.85f * radius) << frame;
        EXPECT_LT(disc, 1.05f * radius) << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, FighterLookTest, ::testing::ValuesIn(RealCharacters()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// Seats told apart in a mirror match without colour: each seat's tag (P1, P2 or CPU, in its own
// shape) above its fighter, on its portrait and on its health bar, and upright however the
// fighter turns; so is the invincibility shield.
class SeatIdentityTest : public DuelFixture {};

TEST_F(SeatIdentityTest, MirrorMatchTagsEachSeatUprightAboveItsFighterAndOnItsHud) {
    Pref(Prefs::WINGLEONEint, 3);
    Pref(Prefs::WINGLETWOint, 3);
    Pref(Prefs::PLAYER2isHOOMAN, 0);
    Build("Battle");
    struct Seat {
        YourZorlin* fighter;
        const char* picture;
    };
    for (const Seat& seat : {Seat{one, "Fighter/Seat/P1"}, Seat{two, "Fighter/Seat/CPU2"}}) {
        engine::GameObject& f = seat.fighter->gameObject();
        f.transform().SetRotation(150.0f);
        Step();
        engine::GameObject* tag = f.FindChild("SeatMarker");
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->GetComponent<engine::SpriteRenderer>()->sprite, seat.picture);
        ASSERT_TRUE(seat.fighter->YouIndicator);
        for (engine::GameObject* upright : {tag, seat.fighter->YouIndicator.get()}) {
            EXPECT_FLOAT_EQ(upright->transform().rotation(), 0.0f) << upright->name;
            EXPECT_GT(upright->transform().position().y, f.transform().position().y + 0.6f)
                << upright->name << " sits above its fighter";
        }
        EXPECT_TRUE(f.FindChild("SeatRing")->activeInHierarchy());
    }
    // The HUD carries the same tags: two per seat (portrait and health bar).
    std::map<std::string, int> hudTags;
    for (engine::Image* image :
         engine::FindObject("Canvas")->GetComponentsInChildren<engine::Image>())
        if (image->gameObject().name == "SeatTag")
            ++hudTags[image->sprite.name()];
    EXPECT_EQ(hudTags,
              (std::map<std::string, int>{{"Fighter/Seat/CPU2", 2}, {"Fighter/Seat/P1", 2}}));

    // A seat handed to the computer changes its tags.
    one->isHooman = false;
    Step();
    EXPECT_EQ(
        one->gameObject().FindChild("SeatMarker")->GetComponent<engine::SpriteRenderer>()->sprite,
        "Fighter/Seat/CPU1");
}

}  // namespace
}  // namespace game::test
