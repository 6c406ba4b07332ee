// The per-frame trace of the match state, read back from a real Battle scene.

#include "game/match/MatchTrace.h"

#include <fstream>

#include "tests/scenario/DuelFixture.h"

namespace game::test {
namespace {

// Checks the match trace on a real scene, first as a single line made on demand and then as a file
// written while the engine runs. For the file, the trace is opened, handed to the engine as a
// service and then fed by the frames that follow.
class MatchTraceTest : public DuelFixture {};

TEST_F(MatchTraceTest, ALineHoldsTheClocksTheCameraAndBothFighters) {
    Build("Battle");
    engine.RunFrame(kFrame);
    const std::string line = MatchTrace::Line(engine);
    EXPECT_EQ(line.front(), '{');
    // One complete object per line with no break inside is what lets the file be read, and
    // counted, line by line.
    EXPECT_EQ(line.back(), '}');
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // Build has already run one frame, so the extra one makes this frame 2. Fields given without a
    // value are checked for presence only.
    for (const char* field :
         {"\"frame\":2", "\"time\":", "\"timeScale\":1", "\"camera\":{\"x\":", "\"seat\":1",
          "\"seat\":2", "\"character\":\"ZEPH\"", "\"character\":\"DROSS\"", "\"HPCurrent\":200",
          "\"SpecialCurrent\":", "\"acceleration\":", "\"stunnedDuration\":", "\"drag\":",
          "\"tag\":", "\"kills\":0", "\"life\":", "\"active\":true", "\"vx\":", "\"rotation\":"})
        EXPECT_NE(line.find(field), std::string::npos) << field << " missing from " << line;
}

TEST_F(MatchTraceTest, WritesOneLinePerFrame) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("sz-trace-" + std::to_string(::getpid()) + ".jsonl"))
                                 .string();
    {
        auto trace = std::make_unique<MatchTrace>();
        std::string error;
        ASSERT_TRUE(trace->Open(path, &error)) << error;
        // Added before Build, so the frame that Build runs is recorded too.
        engine.AddService(std::move(trace));
        Build("Battle");
        engine.RunFrames(9);
    }
    // The engine still owns the trace here, so the lines must reach the file without waiting for
    // the trace to be destroyed.
    std::ifstream in(path);
    int lines = 0;
    for (std::string l; std::getline(in, l);)
        ++lines;
    // One frame from Build and nine more.
    EXPECT_EQ(lines, 10);
    std::filesystem::remove(path);
    std::string error;
    // A folder that does not exist makes Open fail, and the error has to name the path.
    EXPECT_FALSE(MatchTrace().Open("/nonexistent-folder/x.jsonl", &error));
    EXPECT_NE(error.find("/nonexistent-folder/x.jsonl"), std::string::npos);
}

}  // namespace
}  // namespace game::test
