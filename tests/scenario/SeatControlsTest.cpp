// Who steers which seat in the match: rebound keys, one pad for both seats, a pad per seat once
// a second pad has joined, and a pad pulled out mid-dash.

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/KeyBindings.h"
#include "game/core/Prefs.h"
#include "tests/scenario/DuelFixture.h"
#include "tests/scenario/ScriptFromNextFrame.h"

namespace game::test {
namespace {

using engine::Key;
using engine::Vec2;
using Slot = engine::InputState::PadSlot;

class SeatControlsTest : public DuelFixture {
  protected:
    void Open(int pads) {
        Build("Battle");
        if (engine::GameObject* spawner = engine::FindObject("KillerSpawner"))
            engine::Destroy(spawner);
        for (int p = 0; p < pads; ++p)
            engine.input().SetPadSlot(p, Slot::kPresent, "Test pad");
        Step();
        Settle();
    }
    // Both fighters still and free to move.
    void Settle() {
        for (YourZorlin* f : {one, two}) {
            f->stunnedDuration = 0.0f;
            f->isMovingLeft = f->isMovingRight = 0.0f;
        }
    }
    static float Moving(const YourZorlin* f, int side) {
        return side > 0 ? f->isMovingLeft : f->isMovingRight;
    }
    void PadDirection(int pad, Vec2 d) { engine.input().SetPadDirection(pad, d); }
};

struct SeatCase {
    const char* name;
    std::vector<std::pair<const char*, int>> prefs;
    int pads;                 // pad slots with a pad in them
    Key key = Key::kUnknown;  // a key held
    int pad = -1;             // a pad's own d-pad or stick ...
    Vec2 direction;           // ... pushed this way
    int button = -1;          // a button held on the pad in slot `pad` (or the only one)
    int seat = 0;             // the seat that moves; 0 neither
    int side = 0;             // +1 left, -1 right
};

void PrintTo(const SeatCase& c, std::ostream* os) {
    *os << c.name;
}

class SeatInputs : public SeatControlsTest, public ::testing::WithParamInterface<SeatCase> {};

TEST_P(SeatInputs, SteerTheirSeatAndNoOther) {
    const SeatCase& c = GetParam();
    for (auto [key, value] : c.prefs)
        Pref(key, value);
    Open(c.pads);
    if (c.key != Key::kUnknown)
        Down(c.key);
    if (c.pad >= 0)
        PadDirection(c.pad, c.direction);
    if (c.button >= 0) {
        // A pad's button reaches the merged state and the pad's own share, as the device layer
        // delivers it.
        engine.input().PressJoystickButton(c.button);
        engine.input().SetPadButton(std::max(c.pad, 0), c.button, true);
    }
    Step();
    for (int seat : {1, 2}) {
        const YourZorlin* f = seat == 1 ? one : two;
        SCOPED_TRACE(seat);
        if (seat == c.seat) {
            EXPECT_GT(Moving(f, c.side), 0.0f);
            EXPECT_EQ(Moving(f, -c.side), 0.0f);
        } else {
            EXPECT_EQ(f->isMovingLeft, 0.0f);
            EXPECT_EQ(f->isMovingRight, 0.0f);
        }
    }
}

const auto kOneLeft = std::pair{Prefs::KEY_ONE_LEFT, static_cast<int>(Key::kQ)};
const auto kTwoRight = std::pair{Prefs::KEY_TWO_RIGHT, static_cast<int>(Key::kUp)};

INSTANTIATE_TEST_SUITE_P(
    Table, SeatInputs,
    ::testing::Values(
        SeatCase{"a rebound key steers", {kOneLeft}, 0, Key::kQ, -1, {}, -1, 1, 1},
        SeatCase{"the key it replaced does not", {kOneLeft}, 0, Key::kA, -1, {}, -1, 0, 0},
        SeatCase{"seat two's rebound key", {kTwoRight}, 0, Key::kUp, -1, {}, -1, 2, -1},
        SeatCase{"the default keys stand", {}, 0, Key::kL, -1, {}, -1, 2, -1},
        SeatCase{"one pad: X steers seat two", {}, 1, Key::kUnknown, -1, {}, 2, 2, 1},
        SeatCase{
            "two pads: the second pad's d-pad left", {}, 2, Key::kUnknown, 1, {-1, 0}, -1, 2, 1},
        SeatCase{"two pads: the first pad's stick up", {}, 2, Key::kUnknown, 0, {0, 1}, -1, 1, -1},
        SeatCase{
            "two pads: the second pad's X no longer steers", {}, 2, Key::kUnknown, 1, {}, 2, 0, 0},
        SeatCase{"two pads: the first pad's B no longer steers seat two",
                 {},
                 2,
                 Key::kUnknown,
                 0,
                 {},
                 1,
                 0,
                 0}));

TEST_F(SeatControlsTest, OnePadsStickStillSteersSeatOneThroughTheMergedAxes) {
    Open(1);
    engine.input().SetAxis("DPAD_H", -1.0f);
    Step();
    EXPECT_GT(one->isMovingLeft, 0.0f);
    EXPECT_EQ(two->isMovingLeft, 0.0f);
}

TEST_F(SeatControlsTest, EachPadFiresItsOwnSeatsSpecialWithTheLeftShoulder) {
    Pref(Prefs::KEY_ONE_SPECIAL, static_cast<int>(Key::kE));
    Open(2);
    auto ready = [this] {
        for (YourZorlin* f : {one, two}) {
            f->HPCurrent = f->HPMax / 2;
            f->SpecialCurrent = f->SpecialMax;
        }
        Step();
    };
    auto fired = [](const YourZorlin* f) { return f->SpecialCurrent < 1.0f; };

    ready();
    PadButton(1, 4, true);
    Step();
    PadButton(1, 4, false);
    EXPECT_TRUE(fired(two));
    EXPECT_FALSE(fired(one));

    ready();
    Down(Key::kSpace);
    Step();
    Up(Key::kSpace);
    EXPECT_FALSE(fired(one)) << "Space is no longer seat one's special";
    Down(Key::kE);
    Step();
    Up(Key::kE);
    EXPECT_TRUE(fired(one));
}

TEST_F(SeatControlsTest, APadPulledOutMidDashLetsGoAndItsSeatWaitsForIt) {
    Open(2);
    PadDirection(1, {-1.0f, 0.0f});
    Step(10);
    EXPECT_GT(two->isMovingLeft, 0.0f);

    // What the device layer does when the pad goes: its share lets go, its slot waits.
    engine.input().SetPadSlot(1, Slot::kAway, "Test pad");
    PadDirection(1, {});
    Step();
    EXPECT_EQ(two->isMovingLeft, 0.0f) << "the dash ends with the pad";
    Settle();
    engine.input().PressJoystickButton(2);
    engine.input().SetPadButton(0, 2, true);
    Step();
    EXPECT_EQ(two->isMovingLeft, 0.0f) << "the remaining pad does not take over seat two";
    engine.input().ReleaseJoystickButton(2);
    engine.input().SetPadButton(0, 2, false);

    engine.input().SetPadSlot(1, Slot::kPresent, "Test pad");
    PadDirection(1, {1.0f, 0.0f});
    Step();
    EXPECT_GT(two->isMovingRight, 0.0f) << "back in, it steers its seat again";
}

// One pad for both seats, played through an input script as a real pad's events would come:
// letting go ends the dash as a key's release does.
struct LetGoCase {
    const char* name;
    const char* push;   // the line that starts the dash
    const char* letGo;  // the line that lets go
    int seat;
    int side;  // +1 left, -1 right
    bool ends;
};
void PrintTo(const LetGoCase& c, std::ostream* os) {
    *os << c.name;
}

class OnePadLetGo : public SeatControlsTest, public ::testing::WithParamInterface<LetGoCase> {};

TEST_P(OnePadLetGo, EndsTheDashAsAKeysRelease) {
    const LetGoCase& c = GetParam();
    Open(0);
    engine.AddService(
        ScriptFromNextFrame(engine, std::string("1 ") + c.push + "\n10 " + c.letGo + "\n"));
    Step(9);
    const YourZorlin* f = c.seat == 1 ? one : two;
    ASSERT_GT(Moving(f, c.side), 0.0f) << "dashing";
    Step();
    if (c.ends) {
        EXPECT_EQ(f->isMovingLeft, 0.0f);
        EXPECT_EQ(f->isMovingRight, 0.0f);
    } else {
        EXPECT_GT(Moving(f, c.side), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OnePadLetGo,
    ::testing::Values(LetGoCase{"StickBackInsideTheDeadZone", "pad 1 axis leftx -0.9",
                                "pad 1 axis leftx -0.2", 1, 1, true},
                      LetGoCase{"StickEasedButStillPushed", "pad 1 axis leftx -0.9",
                                "pad 1 axis leftx -0.5", 1, 1, false},
                      LetGoCase{"StickUpLetGo", "pad 1 axis lefty -1", "pad 1 axis lefty 0", 1, -1,
                                true},
                      LetGoCase{"DpadLetGo", "pad 1 down dpleft", "pad 1 up dpleft", 1, 1, true},
                      LetGoCase{"XLetGo", "pad 1 down x", "pad 1 up x", 2, 1, true},
                      LetGoCase{"BLetGo", "pad 1 down b", "pad 1 up b", 2, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeatControlsTest, ThePauseCardNamesTheBoundKeys) {
    Pref(Prefs::KEY_ONE_LEFT, static_cast<int>(engine::Key::kQ));
    Pref(Prefs::KEY_TWO_SPECIAL, static_cast<int>(engine::Key::kRightShift));
    Open(0);
    auto text = [this](const char* name) {
        engine::GameObject* o = FindLive(engine, name);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string("<none>");
    };
    EXPECT_EQ(text("SeatOneKeys"), "PLAYER 1:  Q / D / SPACE");
    EXPECT_EQ(text("SeatTwoKeys"), "PLAYER 2:  J / L / RIGHT SHIFT");
}

}  // namespace
}  // namespace game::test
