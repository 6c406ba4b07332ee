/*
 * Checks the input script text format and the service that plays a parsed script into a running
 * engine. Parse turns text into events with a frame number, or fails with one error line; Load
 * does the same for a path and puts the file into the error. The service tests move a parsed
 * script into a ScriptedInputService, add it to an Engine, then step one frame at a time and read
 * the result through Input or engine.input(). Order matters there: the press and release edges
 * read after a RunFrame belong to that frame and are gone after the next.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/input/ScriptedInputService.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/ScratchDir.h"

namespace engine {
namespace {

using Kind = ScriptedInputEvent::Kind;

TEST(InputScript, ReadsEventsCommentsAndAnyKeyCase) {
    std::string error;
    // The text mixes a comment, a line of blanks, a CRLF ending, a tab as separator, a trailing
    // comment, frames out of order and a last line without a newline. None of this may fail the
    // parse, and the first two lines yield no event.
    auto script = InputScript::Parse(
        "# warm-up\n"
        "  \n"
        "3 down a\r\n"
        "2 pointer-down 5 100.5 200   # a finger\n"
        "3 up SPACE\n"
        "2\tpointer-move -1 0 0\n"
        "4 pointer-up 5 101 201",
        &error);
    ASSERT_TRUE(script) << error;
    const auto& ev = script->events();
    ASSERT_EQ(ev.size(), 5u);
    // By frame, and in written order within a frame.
    EXPECT_EQ(ev[0].kind, Kind::kPointerDown);
    EXPECT_EQ(ev[0].pointerId, 5);
    EXPECT_EQ(ev[0].position, Vec2(100.5f, 200));
    EXPECT_EQ(ev[0].line, 4);
    EXPECT_EQ(ev[1].kind, Kind::kPointerMove);
    EXPECT_EQ(ev[1].pointerId, -1);
    EXPECT_EQ(ev[2].kind, Kind::kKeyDown);
    EXPECT_EQ(ev[2].key, Key::kA);
    EXPECT_EQ(ev[3].key, Key::kSpace);
    EXPECT_EQ(ev[3].kind, Kind::kKeyUp);
    EXPECT_EQ(ev[4].frame, 4u);
}

struct BadScript {
    const char* text;
    const char* expected;  // a fragment of the one error line
};

class InputScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(InputScriptErrors, NameTheLine) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(GetParam().text, &error));
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

// Some rows are near misses: 'nan' and '2px' would pass a lax number parser, the twenty-digit
// frame overflows 64 bits, and leftx is a valid name, but for an axis and not a button.
INSTANTIATE_TEST_SUITE_P(
    Table, InputScriptErrors,
    ::testing::Values(BadScript{"1 down A\n2 down Blah\n", "line 2: unknown key 'Blah'"},
                      BadScript{"# c\n\n0 down A\n", "line 3: frame '0'"},
                      BadScript{"-1 down A", "line 1: frame '-1'"},
                      BadScript{"x down A", "line 1: frame 'x'"},
                      BadScript{"1 down", "line 1: down needs exactly one key name"},
                      BadScript{"1 down A B", "line 1: down needs exactly one key name"},
                      BadScript{"1 jump A", "line 1: unknown event 'jump'"},
                      BadScript{"1 down Unknown", "unknown key 'Unknown'"},
                      BadScript{"1 pointer-down 1 2", "line 1: pointer-down needs ID X Y"},
                      BadScript{"1 pointer-up one 2 3", "pointer id 'one'"},
                      BadScript{"1 pointer-up 1 2 nan", "is not two numbers"},
                      BadScript{"1 pointer-up 1 2px 3", "is not two numbers"},
                      BadScript{"7", "line 1: expected"},
                      BadScript{"2 focus-lost now", "line 1: focus-lost takes nothing more"},
                      BadScript{"99999999999999999999 down A", "frame"},
                      BadScript{"1 pad 0 down a", "line 1: pad '0' is not a whole number from 1"},
                      BadScript{"1 pad 5 down a", "pad '5'"},
                      BadScript{"1 pad 1 down z", "unknown pad button 'z'"},
                      BadScript{"1 pad 1 down leftx", "unknown pad button 'leftx'"},
                      BadScript{"1 pad 1 axis a 0.5", "unknown pad axis 'a'"},
                      BadScript{"1 pad 1 axis leftx 1.5", "axis value '1.5'"},
                      BadScript{"1 pad 1 axis leftx", "needs leftx or lefty and a value"},
                      BadScript{"1 pad 1 press a", "unknown pad action 'press'"},
                      BadScript{"1 pad 1", "pad needs"}));

TEST(InputScript, FileErrorsNameTheFile) {
    std::string error;
    EXPECT_FALSE(InputScript::Load(::testing::TempDir() + "no-such-script.txt", &error));
    EXPECT_NE(error.find("no-such-script.txt"), std::string::npos) << error;

    const std::string path = sztest::ScratchDir("sz-script") + "bad-script.txt";
    // The temporary stream flushes and closes at the end of the statement, so the text is on disk
    // before Load opens it.
    std::ofstream(path) << "1 down A\n1 down ?\n";
    EXPECT_FALSE(InputScript::Load(path, &error));
    EXPECT_NE(error.find("bad-script.txt line 2: unknown key '?'"), std::string::npos) << error;
}

TEST(ScriptedInputService, DeliversEachEventAtItsFrame) {
    Engine engine;
    auto script = InputScript::Parse(
        "2 down D\n"
        "4 up D\n"
        "3 pointer-down 1 10 20\n"
        "3 pointer-up 1 10 20\n");
    ASSERT_TRUE(script);
    auto* service = engine.AddService(std::make_unique<ScriptedInputService>(std::move(*script)));

    engine.RunFrame(test::kFrame);  // frame 1
    EXPECT_FALSE(Input::GetKey(Key::kD));
    engine.RunFrame(test::kFrame);
    EXPECT_TRUE(Input::GetKeyDown(Key::kD));
    engine.RunFrame(test::kFrame);
    EXPECT_TRUE(Input::GetKey(Key::kD));
    EXPECT_FALSE(Input::GetKeyDown(Key::kD)) << "a press is an edge of one frame";
    ASSERT_EQ(engine.input().pointers().size(), 1u);
    // Down and up of pointer 1 fall in the same frame, so the pointer has to stay listed with both
    // flags until the next frame drops it.
    EXPECT_TRUE(engine.input().pointers()[0].down && engine.input().pointers()[0].up)
        << "a tap within one frame is seen";
    // The release of D in frame 4 is still to come, so the script is not done after three frames.
    EXPECT_FALSE(service->finished());
    engine.RunFrame(test::kFrame);
    EXPECT_TRUE(Input::GetKeyUp(Key::kD));
    EXPECT_TRUE(engine.input().pointers().empty());
    EXPECT_TRUE(service->finished());
}

TEST(ScriptedInputService, LosesFocusAndUnplugsAPadForOneFrame) {
    Engine engine;
    auto script = InputScript::Parse("1 down A\n2 focus-lost\n3 pad-unplugged\n");
    ASSERT_TRUE(script);
    engine.AddService(std::make_unique<ScriptedInputService>(std::move(*script)));
    engine.RunFrame(test::kFrame);
    EXPECT_TRUE(Input::GetKey(Key::kA));
    engine.RunFrame(test::kFrame);
    EXPECT_TRUE(engine.input().focusLost());
    EXPECT_FALSE(Input::GetKey(Key::kA)) << "keys held when the window lost focus are let go";
    engine.RunFrame(test::kFrame);
    EXPECT_FALSE(engine.input().focusLost());
    EXPECT_TRUE(engine.input().padUnplugged());
    engine.RunFrame(test::kFrame);
    EXPECT_FALSE(engine.input().padUnplugged());
}

// Scripted pads go through the same pad layer as SDL's: slots, the merged state, the d-pad over
// the stick, the dead zone.
TEST(ScriptedInputService, PlaysPadsThroughThePadLayer) {
    Engine engine;
    // Script pads count from 1 and InputState slots from 0, so 'pad 2' is slot 1. Button names
    // ignore case: 'B' and 'b' are both button 1.
    auto script = InputScript::Parse(
        "1 pad 2 down B\n"
        "2 pad 2 up b\n"
        "2 pad 1 axis leftx -0.2\n"
        "3 pad 1 axis leftx 0\n"
        "3 pad 1 axis lefty -1\n"
        "4 pad 1 down dpdown\n");
    ASSERT_TRUE(script);
    engine.AddService(std::make_unique<ScriptedInputService>(std::move(*script)));
    const InputState& in = engine.input();

    engine.RunFrame(test::kFrame);
    // Using pad 2 plugs in pad 1 as well, though the first event of pad 1 comes a frame later.
    EXPECT_EQ(in.GetPadSlot(0), InputState::PadSlot::kPresent) << "pads 1 to 2 plugged in";
    EXPECT_EQ(in.GetPadSlot(1), InputState::PadSlot::kPresent);
    EXPECT_EQ(in.PadName(1), "Scripted pad 2");
    EXPECT_TRUE(in.GetPadButtonDown(1, 1));
    EXPECT_FALSE(in.GetPadButton(0, 1));
    EXPECT_TRUE(in.GetJoystickButtonDown(1)) << "the merged state every screen reads";

    engine.RunFrame(test::kFrame);
    EXPECT_TRUE(in.GetJoystickButtonUp(1));
    EXPECT_EQ(in.GetAxis("DPAD_H"), 0.0f) << "inside the dead zone";

    engine.RunFrame(test::kFrame);
    // A lefty of -1 is the stick's up and reads as +1 on DPAD_V: the vertical sign is turned over
    // on the way.
    EXPECT_FLOAT_EQ(in.GetAxis("DPAD_V"), 1.0f) << "the stick pushed up";
    EXPECT_FLOAT_EQ(in.GetPadDirection(0).y, 1.0f);

    engine.RunFrame(test::kFrame);
    // The stick is still at -1 from frame 3, since an axis keeps its value until another event
    // changes it. D-pad down has to outrank it, giving -1 instead of +1.
    EXPECT_FLOAT_EQ(in.GetAxis("DPAD_V"), -1.0f) << "the d-pad wins over the stick";
}

}  // namespace
}  // namespace engine
