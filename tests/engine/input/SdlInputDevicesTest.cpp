/*
 * Feeds SDL events to HandleSdlInputEvent and checks what reaches an InputState. The first half
 * builds events by hand, which needs no device and lets a test pick ids and raw values; the second
 * attaches SDL virtual joysticks, so that SDL queues the events itself and Pump passes them on.
 * The pad layer keeps state between calls, so the fixtures shut it down around each test, and the
 * virtual pads also need it started first. Pad input lands in two places, the merged joystick
 * state and a slot per pad, and the tests read both.
 */
#include "engine/input/sdl/SdlInputDevices.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

SDL_Event KeyEvent(Uint32 type, SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The defaults describe a real left click from mouse 0; pass SDL_TOUCH_MOUSEID as which to imitate
// the mouse event SDL makes from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// x and y are fractions of the window from 0 to 1, as SDL reports touches. The touch id is 1 so
// that it differs from SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

SDL_Event PadRemoved(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    return e;
}

// Each case starts with no pads known and a fresh state.
class SdlInput : public ::testing::Test {
  protected:
    // The known pads live outside the fixture, so a new InputState is not enough: a pad left over
    // from another test would keep its slot and its held buttons.
    void SetUp() override { ShutdownSdlInputDevices(); }
    void TearDown() override { ShutdownSdlInputDevices(); }
    void Feed(const SDL_Event& e) { HandleSdlInputEvent(e, state); }
    InputState state;
};

struct KeyCase {
    SDL_Scancode scancode;
    Key key;
};

class SdlKeys : public SdlInput, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SdlKeys, ScancodesBecomeKeys) {
    Feed(KeyEvent(SDL_KEYDOWN, GetParam().scancode));
    EXPECT_TRUE(state.GetKeyDown(GetParam().key)) << KeyName(GetParam().key);
    Feed(KeyEvent(SDL_KEYUP, GetParam().scancode));
    EXPECT_FALSE(state.GetKey(GetParam().key));
}

// Keypad Enter has to arrive as kReturn. Other rows take the ends of the letter, digit and
// function key runs; SDL places 0 after 9, so a plain offset from 1 would get zero wrong.
INSTANTIATE_TEST_SUITE_P(
    Table, SdlKeys,
    ::testing::Values(KeyCase{SDL_SCANCODE_A, Key::kA}, KeyCase{SDL_SCANCODE_Z, Key::kZ},
                      KeyCase{SDL_SCANCODE_J, Key::kJ}, KeyCase{SDL_SCANCODE_0, Key::k0},
                      KeyCase{SDL_SCANCODE_1, Key::k1}, KeyCase{SDL_SCANCODE_9, Key::k9},
                      KeyCase{SDL_SCANCODE_SPACE, Key::kSpace},
                      KeyCase{SDL_SCANCODE_KP_ENTER, Key::kReturn},
                      KeyCase{SDL_SCANCODE_F1, Key::kF1}, KeyCase{SDL_SCANCODE_F12, Key::kF12},
                      KeyCase{SDL_SCANCODE_LEFT, Key::kLeft}, KeyCase{SDL_SCANCODE_UP, Key::kUp},
                      KeyCase{SDL_SCANCODE_RSHIFT, Key::kRightShift},
                      KeyCase{SDL_SCANCODE_LALT, Key::kLeftAlt},
                      KeyCase{SDL_SCANCODE_EQUALS, Key::kEquals},
                      KeyCase{SDL_SCANCODE_LEFTBRACKET, Key::kLeftBracket},
                      KeyCase{SDL_SCANCODE_RIGHTBRACKET, Key::kRightBracket}));

TEST_F(SdlInput, KeyRepeatIsNoNewPress) {
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D));
    state.BeginFrame();
    // BeginFrame has cleared the press edge while the key stays held. The repeat must not raise
    // the edge again, or a held key would act as a series of presses.
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D, true));
    EXPECT_TRUE(state.GetKey(Key::kD));
    EXPECT_FALSE(state.GetKeyDown(Key::kD));
}

TEST_F(SdlInput, TheLeftMouseButtonIsPointerMinusOne) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
    EXPECT_TRUE(state.pointers().empty()) << "other buttons press nothing";
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(state.pointers().empty()) << "mouse events made up from touches are dropped";

    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 30;
    move.motion.y = 40;
    Feed(move);
    ASSERT_EQ(state.pointers().size(), 1u);
    const Pointer& p = state.pointers()[0];
    EXPECT_EQ(p.id, -1);
    EXPECT_TRUE(p.down && p.held);
    EXPECT_EQ(p.position, Vec2(30, 40));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 31, 41));
    EXPECT_TRUE(state.pointers()[0].up);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2.0f;
    // A flipped wheel reports its values reversed, so a preciseY of 2 is turned back to -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Feed(wheel);
    EXPECT_EQ(state.pointers()[0].wheel, Vec2(0, -2));
}

TEST_F(SdlInput, FingersArePointersInWindowPixels) {
    SetSdlTouchWindowSize(1000, 500);
    Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    Feed(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.2f));
    // Touch fractions are scaled by the window size set above: 0.25 of 1000 is 250 and 1.0 of 500
    // is 500. Finger 8 gives 0.1 * 1000 = 100 and 0.2 * 500 = 100.
    Feed(Finger(SDL_FINGERMOTION, 7, 0.25f, 1.0f));
    ASSERT_EQ(state.pointers().size(), 2u);
    EXPECT_EQ(state.pointers()[0].id, 7);
    EXPECT_EQ(state.pointers()[0].position, Vec2(250, 500));
    EXPECT_EQ(state.pointers()[1].position, Vec2(100, 100));
    Feed(Finger(SDL_FINGERUP, 8, 0.1f, 0.2f));
    EXPECT_TRUE(state.pointers()[1].up);
    EXPECT_TRUE(state.pointers()[0].held) << "the other finger stays down";

    SDL_Event fromMouse = Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
    // This touch id marks events SDL derives from the mouse; taking them would show one click as
    // two pointers, one from each source.
    fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    Feed(fromMouse);
    EXPECT_EQ(state.pointers().size(), 2u) << "touches made up from the mouse are dropped";
}

struct ButtonCase {
    SDL_GameControllerButton button;
    int number;
};

class SdlPadButtons : public SdlInput, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SdlPadButtons, FollowTheGamesNumbering) {
    // No device-added event came before, so a button event from an unknown instance id must be
    // enough to register pad 3.
    Feed(PadButton(3, GetParam().button, true));
    EXPECT_TRUE(state.GetJoystickButtonDown(GetParam().number));
    Feed(PadButton(3, GetParam().button, false));
    EXPECT_TRUE(state.GetJoystickButtonUp(GetParam().number));
    EXPECT_FALSE(state.GetJoystickButton(GetParam().number));
}

INSTANTIATE_TEST_SUITE_P(Table, SdlPadButtons,
                         ::testing::Values(ButtonCase{SDL_CONTROLLER_BUTTON_A, 0},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_B, 1},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_X, 2},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_Y, 3},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5}));

TEST_F(SdlInput, SeveralPadsFeedOneStateAndAPulledPadLetsGo) {
    Feed(PadButton(1, SDL_CONTROLLER_BUTTON_A, true));
    Feed(PadButton(2, SDL_CONTROLLER_BUTTON_A, true));
    // A merged button is held while any pad holds it, so the release on one pad may not clear the
    // hold of another.
    Feed(PadButton(2, SDL_CONTROLLER_BUTTON_A, false));
    EXPECT_TRUE(state.GetJoystickButton(0)) << "pad 1 still holds A";
    Feed(PadButton(2, SDL_CONTROLLER_BUTTON_B, true));
    Feed(PadAxis(2, SDL_CONTROLLER_AXIS_LEFTX, -32768));

    // No release event is sent for the held A; removing the pad has to drop its share and leave
    // the merged state to pad 2 alone.
    Feed(PadRemoved(1));
    EXPECT_FALSE(state.GetJoystickButton(0));
    EXPECT_TRUE(state.GetJoystickButton(1)) << "pad 2 is still plugged in";
    EXPECT_FLOAT_EQ(state.GetAxis("DPAD_H"), -1.0f);
    Feed(PadRemoved(2));
    EXPECT_FALSE(state.GetJoystickButton(1));
    EXPECT_FLOAT_EQ(state.GetAxis("DPAD_H"), 0.0f);
}

TEST_F(SdlInput, PullingOutAPadSomeonePlayedWithIsReportedForOneFrame) {
    Feed(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 9000));  // a stick brushed, nothing pressed
    Feed(PadRemoved(1));
    EXPECT_FALSE(state.padUnplugged());
    // A button press marks the pad as played with, and this outlasts the release, so the later
    // removal is reported. The stick movement of pad 1 did not count.
    Feed(PadButton(2, SDL_CONTROLLER_BUTTON_X, true));
    Feed(PadButton(2, SDL_CONTROLLER_BUTTON_X, false));
    Feed(PadRemoved(2));
    EXPECT_TRUE(state.padUnplugged());
    state.BeginFrame();
    EXPECT_FALSE(state.padUnplugged());
}

// Each pad also keeps its own share in the lowest free slot, for seats with a pad each.
TEST_F(SdlInput, EachPadKeepsItsOwnSlotAndAFreedSlotIsReused) {
    // Slots are handed out in order of first event: pad 7 takes slot 0 and pad 9 slot 1. The size
    // of the instance ids plays no part.
    Feed(PadButton(7, SDL_CONTROLLER_BUTTON_A, true));
    Feed(PadAxis(9, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    EXPECT_TRUE(state.GetPadButtonDown(0, 0));
    EXPECT_FALSE(state.GetPadButton(1, 0));
    EXPECT_FLOAT_EQ(state.GetPadDirection(1).x, 1.0f);
    EXPECT_FLOAT_EQ(state.GetPadDirection(0).x, 0.0f);

    Feed(PadRemoved(7));
    EXPECT_FALSE(state.GetPadButton(0, 0)) << "a pulled pad lets go of its slot";
    // These pads were never opened as devices, so a removed one leaves nothing to wait for and
    // slot 0 is free again. The virtual pads further down behave otherwise: their slot is kept.
    Feed(PadButton(11, SDL_CONTROLLER_BUTTON_B, true));
    EXPECT_TRUE(state.GetPadButton(0, 1)) << "the next pad takes the freed slot";
    EXPECT_FLOAT_EQ(state.GetPadDirection(1).x, 1.0f) << "the other pad keeps its slot";
}

TEST_F(SdlInput, StickPastTheDeadZoneAndTheDpadOverridesIt) {
    Feed(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 6000));  // about 0.18: inside the dead zone
    EXPECT_FLOAT_EQ(state.GetAxis("DPAD_H"), 0.0f);
    Feed(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 16384));  // half way: rescaled past the zone
    // The range between the edge of the zone and a full push is stretched to 0 to 1, so the output
    // starts at 0 there instead of jumping. 16384 / 32767 is a hair over 0.5, hence the tolerance.
    EXPECT_NEAR(state.GetAxis("DPAD_H"), (0.5f - kStickDeadZone) / (1.0f - kStickDeadZone), 1e-3);
    Feed(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 0));
    Feed(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTY, -32768));  // SDL's up is negative
    EXPECT_FLOAT_EQ(state.GetAxis("DPAD_V"), 1.0f);

    Feed(PadButton(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    EXPECT_FLOAT_EQ(state.GetAxis("DPAD_H"), -1.0f);
    EXPECT_FLOAT_EQ(state.GetAxis("DPAD_V"), 0.0f) << "the d-pad decides both axes";
    EXPECT_FALSE(state.GetJoystickButton(0)) << "d-pad directions are not buttons";
    Feed(PadButton(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
    EXPECT_FLOAT_EQ(state.GetAxis("DPAD_H"), 0.0f);
    EXPECT_FLOAT_EQ(state.GetAxis("DPAD_V"), 1.0f) << "back to the stick";

    // Pad 1 at -32768 and pad 2 at 32767 both count as a full push of 1.0, so the tie stays with
    // pad 1.
    Feed(PadAxis(2, SDL_CONTROLLER_AXIS_LEFTY, 32767));  // a second pad, fully down
    EXPECT_FLOAT_EQ(state.GetAxis("DPAD_V"), 1.0f) << "an equal push does not take over";
    // Pad 1 falls back to about 0.24, well below the 1.0 of pad 2, so pad 2 takes over and its
    // down reads as -1.
    Feed(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTY, -8000));
    EXPECT_FLOAT_EQ(state.GetAxis("DPAD_V"), -1.0f) << "the pad pushed furthest decides";
}

TEST_F(SdlInput, StartsWithoutPadsAndSurvivesAPadThatCannotOpen) {
    ASSERT_TRUE(InitSdlInputDevices());
    EXPECT_EQ(SDL_GameControllerEventState(SDL_QUERY), SDL_ENABLE);
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = 99;  // no such device
    Feed(added);
    Feed(PadButton(5, SDL_CONTROLLER_BUTTON_Y, true));
    EXPECT_TRUE(state.GetJoystickButton(3));
}

TEST_F(SdlInput, UnrelatedEventsChangeNothing) {
    SDL_Event e{};
    e.type = SDL_JOYBUTTONDOWN;  // raw joystick events duplicate the controller ones
    e.jbutton.button = 0;
    Feed(e);
    e.type = SDL_WINDOWEVENT;
    Feed(e);
    EXPECT_FALSE(state.anyKeyDown());
    EXPECT_TRUE(state.pointers().empty());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Pads SDL makes up itself (virtual joysticks): real device-added and removed events, GUIDs
// and controller mappings, no hardware.
class SdlVirtualPads : public SdlInput {
  protected:
    void SetUp() override {
        SdlInput::SetUp();
        ASSERT_TRUE(InitSdlInputDevices());
        Pump();
    }
    void TearDown() override {
        // Detaching shifts the indices of the pads behind, so the loop runs from the last index
        // down and skips none. Devices that are not virtual are left alone.
        for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
            if (SDL_JoystickIsVirtual(i))
                SDL_JoystickDetachVirtual(i);
        Pump();
        SdlInput::TearDown();
    }
    // A pad of its own model: the name and vendor make its GUID. Returns its instance id.
    SDL_JoystickID Attach(const char* name, Uint16 vendor,
                          Uint16 type = SDL_JOYSTICK_TYPE_GAMECONTROLLER) {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = type;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.vendor_id = vendor;
        desc.product_id = 0x0001;
        desc.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        // A device index holds only until the list next changes, so it is swapped for the instance
        // id at once. Pump then delivers the added event, on which the pad is opened.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        Pump();
        return id;
    }
    void Detach(SDL_JoystickID id) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
        Pump();
    }
    void Button(SDL_JoystickID id, SDL_GameControllerButton button, bool down) {
        // SDL_JoystickFromInstanceID finds opened joysticks only, so Attach and its Pump must have
        // run. The new value becomes an event when SDL updates its joysticks, inside Pump.
        SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(id), button, down ? 1 : 0);
        Pump();
    }
    void Axis(SDL_JoystickID id, SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(id), axis, value);
        Pump();
    }
    void Pump() {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            Feed(e);
    }
    using Slot = InputState::PadSlot;
};

TEST_F(SdlVirtualPads, EachPadKeepsItsSlotAcrossAReplugAndLetsGoWhenPulled) {
    const SDL_JoystickID first = Attach("Test Pad One", 0x1111);
    const SDL_JoystickID second = Attach("Test Pad Two", 0x2222);
    ASSERT_EQ(state.GetPadSlot(0), Slot::kPresent);
    ASSERT_EQ(state.GetPadSlot(1), Slot::kPresent);
    EXPECT_FALSE(state.PadName(1).empty());

    Button(second, SDL_CONTROLLER_BUTTON_A, true);
    Axis(second, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    EXPECT_TRUE(state.GetPadButton(1, 0));
    EXPECT_FALSE(state.GetPadButton(0, 0)) << "the first pad holds nothing";
    EXPECT_FLOAT_EQ(state.GetPadDirection(1).x, -1.0f);

    state.BeginFrame();
    Detach(second);
    EXPECT_EQ(state.GetPadSlot(1), Slot::kAway) << "the slot waits for its pad";
    EXPECT_FALSE(state.GetPadButton(1, 0)) << "a pulled pad lets go";
    EXPECT_FALSE(state.GetJoystickButton(0));
    EXPECT_EQ(state.GetPadDirection(1), Vec2{});
    EXPECT_FLOAT_EQ(state.GetAxis("DPAD_H"), 0.0f);
    EXPECT_TRUE(state.padUnplugged());

    // Another pad does not take the kept slot; the pad that left gets it back.
    const SDL_JoystickID third = Attach("Test Pad Three", 0x3333);
    EXPECT_EQ(state.GetPadSlot(2), Slot::kPresent);
    EXPECT_EQ(state.GetPadSlot(1), Slot::kAway);
    // The same name and vendor give the same GUID, by which slot 1 is recognised. The instance id
    // is a new one, so input now goes through back, and second is stale.
    const SDL_JoystickID back = Attach("Test Pad Two", 0x2222);
    EXPECT_EQ(state.GetPadSlot(1), Slot::kPresent);
    Button(back, SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(state.GetPadButton(1, 1));
    Button(third, SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_TRUE(state.GetPadButton(2, 2));
    Button(first, SDL_CONTROLLER_BUTTON_Y, true);
    EXPECT_TRUE(state.GetPadButton(0, 3));
}

TEST_F(SdlVirtualPads, TheMappingVariableMakesAPlainJoystickAPad) {
    // A joystick SDL's database does not know is no game pad until a mapping names it.
    const SDL_JoystickID plain = Attach("Test Stick", 0x4444, SDL_JOYSTICK_TYPE_UNKNOWN);
    int index = -1;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == plain)
            index = i;
    ASSERT_GE(index, 0);
    ASSERT_FALSE(SDL_IsGameController(index));
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    Detach(plain);
    // SDL reads the mapping variable when its controller part starts, so the layer is shut down
    // here and started again after setenv.
    ShutdownSdlInputDevices();

    // a:b0 ties controller button A to joystick button 0, and leftx:a0 ties the left stick to axis
    // 0. The GUID must match the stick attached again below, which the same name and vendor
    // ensure.
    const std::string mapping =
        std::string(guid) + ",Test Stick,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,platform:Linux,";
    ASSERT_EQ(setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1), 0);
    const bool started = InitSdlInputDevices();
    const SDL_JoystickID mapped = Attach("Test Stick", 0x4444, SDL_JOYSTICK_TYPE_UNKNOWN);
    // Unset ahead of the ASSERT below, which leaves the test on failure and would let the variable
    // leak into later tests.
    unsetenv("SDL_GAMECONTROLLERCONFIG");
    ASSERT_TRUE(started);
    EXPECT_EQ(state.GetPadSlot(0), Slot::kPresent);
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(mapped), 2, 1);  // b2 is X
    Pump();
    EXPECT_TRUE(state.GetPadButton(0, 2));
}

}  // namespace
}  // namespace engine
