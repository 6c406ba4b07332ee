/*
 * Checks the engine's coroutines: when they start, what they wait for, in which order they resume
 * and what ends them. A behaviour on a game object owns each started routine; StartRoutine runs it
 * up to its first wait, and the engine resumes it during later frames. The routines report through
 * pointers to locals of the test, declared before the Engine so that they outlive it. The expected
 * counts rest on that first synchronous run: a routine that counts frames stands at n + 1 after n
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

using test::kFrame;

// Adds nothing of its own; it is there because a routine needs a behaviour to start it.
struct Host : Behaviour {};

Routine WaitThenMark(double seconds, bool realtime, std::vector<double>* marks) {
    marks->push_back(-1.0);  // runs synchronously up to the first wait
    if (realtime) {
        co_await WaitRealtime(seconds);
    } else {
        co_await Wait(seconds);
    }
    // The second mark is the real time of resumption, so two marks mean that the wait ended, and
    // when.
    marks->push_back(Time::realtimeSinceStartup());
}

TEST(Routines, RunSynchronouslyToTheFirstWait) {
    std::vector<double> marks;
    Engine engine;
    auto* host = engine.CreateObject("h")->AddComponent<Host>();
    host->StartRoutine(WaitThenMark(1.0, false, &marks));
    // Checked before a frame has run: the routine has started but is still waiting.
    EXPECT_EQ(marks, (std::vector<double>{-1.0}));
}

struct WaitCase {
    double timeScale;
    bool realtime;
    // For a game wait this is the wait divided by the time scale, such as 1.0 / 0.25 = 4 s; for a
    // real wait it is the wait itself.
    double expectedRealSeconds;
};

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, GameWaitsStretchWithTheTimeScaleRealWaitsDoNot) {
    std::vector<double> marks;
    Engine engine;
    engine.clocks().timeScale = GetParam().timeScale;
    auto* host = engine.CreateObject("h")->AddComponent<Host>();
    host->StartRoutine(WaitThenMark(1.0, GetParam().realtime, &marks));
    // Five real seconds, enough for the slowest case of four.
    engine.RunFrames(300);
    ASSERT_EQ(marks.size(), 2u);
    // A routine can resume only when a frame runs, so it may be up to one frame late; the tiny
    // extra allows for rounding.
    EXPECT_NEAR(marks[1], GetParam().expectedRealSeconds, kFrame + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, RoutineWaits,
                         ::testing::Values(WaitCase{1.0, false, 1.0}, WaitCase{0.5, false, 2.0},
                                           WaitCase{0.25, false, 4.0}, WaitCase{0.25, true, 1.0},
                                           WaitCase{0.0, true, 1.0}));

TEST(Routines, GameWaitNeverEndsWhileTimeIsStopped) {
    std::vector<double> marks;
    Engine engine;
    engine.clocks().timeScale = 0.0;
    engine.CreateObject("h")->AddComponent<Host>()->StartRoutine(WaitThenMark(0.1, false, &marks));
    // Two real seconds, twenty times the wait, and still only the starting mark is there.
    engine.RunFrames(120);
    EXPECT_EQ(marks.size(), 1u);
}

// Never ends by itself, so a count that stops growing shows that the engine has ended it.
Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await NextFrame();
    }
}

struct RoutineCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*end)(Engine&, GameObject*);
    bool destroys;  // the object lives to the end of the frame, so the routine resumes once more
};

class RoutineEnds : public ::testing::TestWithParam<RoutineCase> {};

TEST_P(RoutineEnds, WhenTheOwnerIsDeactivatedOrDestroyed) {
    int frames = 0;
    Engine engine;
    GameObject* parent = engine.CreateObject("p");
    GameObject* o = engine.CreateObject("o", parent);
    o->AddComponent<Host>()->StartRoutine(CountFrames(&frames));
    engine.RunFrames(3);
    // One count at the start and one for each of the three frames.
    EXPECT_EQ(frames, 4);
    GetParam().end(engine, o);
    engine.RunFrames(3);
    // Deactivating ends the routine before the next frame, which leaves 4; a destroyed owner lasts
    // through one more frame, which makes 5.
    const int expected = GetParam().destroys ? 5 : 4;
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(engine.routineCount(), 0u);
    // After a destroy, o has been freed, so the reactivation below would use a dangling pointer.
    if (GetParam().destroys)
        return;
    // Both are switched on because the cases differ in which of the two they switched off.
    o->SetActive(true);
    parent->SetActive(true);
    engine.RunFrames(3);
    EXPECT_EQ(frames, expected) << "a routine ends for good; reactivation does not bring it back";
}

// The last argument puts each case's name into its test name, where GoogleTest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutineEnds,
    ::testing::Values(
        RoutineCase{"deactivate", [](Engine&, GameObject* o) { o->SetActive(false); }, false},
        RoutineCase{"deactivate_parent",
                    [](Engine&, GameObject* o) { o->parent()->SetActive(false); }, false},
        RoutineCase{"destroy", [](Engine& e, GameObject* o) { e.Destroy(o); }, true},
        RoutineCase{"destroy_parent", [](Engine& e, GameObject* o) { e.Destroy(o->parent()); },
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// A routine that deactivates its own object mid-run must not be torn down while it runs.
Routine DeactivateSelf(Ref<GameObject> self, int* after) {
    // Moves the deactivation out of StartRoutine and into a frame, where the engine itself is
    // resuming the routine.
    co_await NextFrame();
    self->SetActive(false);
    ++*after;  // still running: the frame is destroyed only once it suspends
    co_await NextFrame();
    // Not reached in the test: the routine is dropped at the wait above, so the count stays at 1.
    ++*after;
}

TEST(Routines, ARoutineMayDeactivateItsOwnObject) {
    int after = 0;
    Engine engine;
    GameObject* o = engine.CreateObject("o");
    o->AddComponent<Host>()->StartRoutine(DeactivateSelf(o, &after));
    engine.RunFrames(5);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(engine.routineCount(), 0u);
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await Wait(0.5);
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    // Runs the child at once up to its own wait; the parent continues only after the child has
    // ended.
    co_await Child(log);
    log->push_back("parent after child");
    co_await NextFrame();
    log->push_back("parent end");
}

TEST(Routines, AwaitingAnotherRoutineRunsItInline) {
    std::vector<std::string> log;
    Engine engine;
    engine.CreateObject("o")->AddComponent<Host>()->StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    // One second covers the child's half second and the parent's extra frame.
    engine.RunFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end",
                                             "parent after child", "parent end"}));
}

// Repeating behaviour: a routine whose last act starts a fresh copy of itself.
struct Repeater : Behaviour {
    int runs = 0;
    static Routine Again(Ref<Repeater> self) {
        co_await Wait(0.25);
        // The wait may outlast the object, so the reference is tested before it is used.
        if (!self)
            co_return;
        ++self->runs;
        // The new copy is started, not awaited, so this one ends straight away and the copies do
        // not pile up inside each other.
        self->StartRoutine(Again(self));
    }
    void Start() override { StartRoutine(Again(this)); }
};

TEST(Routines, ARoutineCanRestartItselfWithoutGrowing) {
    Engine engine;
    auto* r = engine.CreateObject("o")->AddComponent<Repeater>();
    engine.RunFrames(61);  // about a second: four repeats
    EXPECT_EQ(r->runs, 4);
    EXPECT_EQ(engine.routineCount(), 1u);
}

TEST(Routines, StartingOnAnInactiveObjectDoesNothing) {
    int frames = 0;
    Engine engine;
    GameObject* o = engine.CreateObject("o");
    auto* host = o->AddComponent<Host>();
    o->SetActive(false);
    // The id 0 means that no routine was left running; here not even the part before the first
    // wait ran.
    EXPECT_EQ(host->StartRoutine(CountFrames(&frames)), 0u);
    EXPECT_EQ(frames, 0);
}

// Routines that end before their first wait are dropped at once; what they started lives on.
Routine StartAndEnd(Ref<Host> host, int* frames) {
    if (host)
        host->StartRoutine(CountFrames(frames));
    co_return;
}
Routine EndAtOnce() {
    co_return;
}

TEST(Routines, OnesEndingBeforeTheirFirstWaitLeaveTheirOwnRoutinesRunning) {
    int started = 0, waiting = 0;
    Engine engine;
    auto* host = engine.CreateObject("o")->AddComponent<Host>();
    host->StartRoutine(CountFrames(&waiting));
    // The outer routine ends at once and yields 0, but the counter it started belongs to the host
    // and goes on.
    EXPECT_EQ(host->StartRoutine(StartAndEnd(host, &started)), 0u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(host->StartRoutine(EndAtOnce()), 0u);
        engine.RunFrames(1);
    }
    // One count at the start plus five frames; the routines ending at once in between must not
    // disturb either counter.
    EXPECT_EQ(started, 6);
    EXPECT_EQ(waiting, 6);
    EXPECT_EQ(engine.routineCount(), 2u);
}

TEST(Routines, StopRoutineEndsOnlyThatOne) {
    int a = 0, b = 0;
    Engine engine;
    auto* host = engine.CreateObject("o")->AddComponent<Host>();
    RoutineId first = host->StartRoutine(CountFrames(&a));
    host->StartRoutine(CountFrames(&b));
    host->StopRoutine(first);
    engine.RunFrames(2);
    // The first had counted once at its start before it was stopped; the other adds two frames to
    // that.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

// Logs "name@frame" at each resumption, waiting `wait` between them (Wait, WaitRealtime or
// NextFrame, by `kind`).
Routine Logged(std::string name, char kind, double wait, int times, std::vector<std::string>* log) {
    for (int i = 0; i < times; ++i) {
        if (kind == 'g')
            co_await Wait(wait);
        else if (kind == 'r')
            co_await WaitRealtime(wait);
        else
            co_await NextFrame();
        log->push_back(name + "@" + std::to_string(Time::frameCount()));
    }
}

// Waits a frame, stops the routine `victim` while it waits and starts one more.
Routine StopAndStart(Behaviour* host, const RoutineId* victim, std::vector<std::string>* log) {
    // The wait also lets the caller fill in the id behind victim, which is known only after this
    // routine has been started.
    co_await NextFrame();
    log->push_back("stopper@" + std::to_string(Time::frameCount()));
    host->StopRoutine(*victim);
    host->StartRoutine(Logged("late", 'f', 0.0, 3, log));
}

// Routines resume each frame in the order they were started, whatever they wait for; one stopped
// while waiting never resumes, one started during the pass waits for the next frame, and ended
// ones leaving the list keep the order of the rest.
TEST(Routines, ResumeInStartOrderWhateverTheyWaitFor) {
    std::vector<std::string> log;
    RoutineId victim = 0;
    Engine engine;
    // At half speed 0.02 s of game time takes 2.4 frames, so "game" resumes in frames 3, 6 and 9,
    // while 0.03 s of real time takes 1.8 frames and "real" resumes in 2, 4 and 6.
    engine.clocks().timeScale = 0.5;  // game and real waits part ways
    auto* host = engine.CreateObject("o")->AddComponent<Host>();
    host->StartRoutine(Logged("game", 'g', 0.02, 3, &log));
    host->StartRoutine(Logged("short", 'f', 0.0, 1, &log));
    host->StartRoutine(StopAndStart(host, &victim, &log));
    // Its wait would end in frame 2, but the stopper, started earlier, removes it in frame 1, so
    // it never logs.
    victim = host->StartRoutine(Logged("stopped", 'g', 0.01, 2, &log));
    host->StartRoutine(Logged("real", 'r', 0.03, 3, &log));
    host->StartRoutine(Logged("frame", 'f', 0.0, 5, &log));
    // A wait of zero still suspends until the next frame, so the two entries fall in frames 1 and
    // 2.
    host->StartRoutine(Logged("zero", 'g', 0.0, 2, &log));
    // Runs past the last expected entry, in frame 9, so a late or extra resumption would show up
    // in the log.
    engine.RunFrames(12, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"short@1", "stopper@1", "frame@1", "zero@1", "real@2",
                                             "frame@2", "zero@2", "late@2", "game@3", "frame@3",
                                             "late@3", "real@4", "frame@4", "late@4", "frame@5",
                                             "game@6", "real@6", "game@9"}));
    EXPECT_EQ(engine.routineCount(), 0u);
}

}  // namespace
}  // namespace engine
