/*
 * Drives an InputState by hand to pin down when quiet() may report an idle frame. BeginFrame drops
 * the edges of the frame before but keeps what is held, so a test has to release and then begin
 * another frame before quiet() returns. The table runs the same sequence for a key, a pad button
 * and an axis.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/input/Input.h"

namespace engine {
namespace {

struct Stir {
    const char* name;
    std::function<void(InputState&)> apply;
};
void PrintTo(const Stir& s, std::ostream* os) {
    *os << s.name;
}

class QuietInput : public ::testing::TestWithParam<Stir> {};

// A frame counts as quiet only while nothing is held, nothing went down or up, and every axis
// rests.
TEST_P(QuietInput, EndsWithAnyEventAndReturnsOnceAllIsLetGo) {
    InputState in;
    EXPECT_TRUE(in.quiet());
    GetParam().apply(in);
    EXPECT_FALSE(in.quiet()) << "the frame of the event";
    in.BeginFrame();
    EXPECT_FALSE(in.quiet()) << "still held in the next frame";
    in.ReleaseAll();
    in.BeginFrame();
    EXPECT_TRUE(in.quiet());
}

TEST(QuietInput, AKeyLetGoStirsTheFrameItGoesUpIn) {
    InputState in;
    in.PressKey(Key::kLeft);
    in.BeginFrame();
    in.ReleaseKey(Key::kLeft);
    EXPECT_FALSE(in.quiet());
    in.BeginFrame();
    EXPECT_TRUE(in.quiet());
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuietInput,
    ::testing::Values(Stir{"KeyPressed", [](InputState& in) { in.PressKey(Key::kA); }},
                      Stir{"PadButtonPressed", [](InputState& in) { in.PressJoystickButton(4); }},
                      Stir{"AxisPushed", [](InputState& in) { in.SetAxis("DPAD_V", -0.5f); }},
                      Stir{"AxisNotANumber",
                           [](InputState& in) {
                               // NaN fails every ordered comparison, so a check that the axis lies
                               // beyond some threshold would take it for rest; it has to count as
                               // stirred.
                               in.SetAxis("DPAD_H", std::numeric_limits<float>::quiet_NaN());
                           }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
