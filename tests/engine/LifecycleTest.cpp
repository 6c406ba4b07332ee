/*
 * Checks when the engine runs behaviour hooks and how destruction, activation, lookups by name and
 * tag, scene loads and the clocks behave around them. Many tests attach a Recorder, which appends
 * "name.Hook" to a vector, then run a known number of frames and compare the whole vector or the
 * positions that IndexOf gives. Such a vector is declared before the Engine, because locals are
 * destroyed in reverse order and teardown still calls hooks. Time is counted in frames of 1/60 s,
 * so the frame counts in the tests are chosen to fall just before or just after a due time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

using test::kFrame;

// Records every hook it sees, with the frame number.
class Recorder : public Behaviour {
  public:
    // The log is borrowed, so it has to outlive the component; several recorders may share one log
    // and are told apart by their name.
    explicit Recorder(std::vector<std::string>* log, std::string name = "r")
        : log_(log), name_(std::move(name)) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

  private:
    void Add(const char* hook) { log_->push_back(name_ + "." + hook); }
    std::vector<std::string>* log_;
    std::string name_;
};

// An absent entry gives log.size(), which is greater than the index of a present one. Comparing
// with log.size() therefore tests for presence, and a "less than" check fails if its left entry is
// missing but passes if its right one is.
size_t IndexOf(const std::vector<std::string>& log, const std::string& entry) {
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i] == entry)
            return i;
    return log.size();
}

TEST(Lifecycle, StartRunsBeforeTheFirstPhysicsStepAndFrame) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    GameObject* o = engine.CreateObject("o");
    o->AddComponent<Recorder>(&log);
    // No frame has run yet, so both hooks ran inside AddComponent, while Start is still to come.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

    engine.RunFrame(kFrame);  // 1/60 s: no physics step is due yet
    ASSERT_LT(IndexOf(log, "r.Start"), IndexOf(log, "r.Update"));
    EXPECT_EQ(IndexOf(log, "r.FixedUpdate"), log.size());
    // Two frames make 0.033 s, which is past one physics step of 0.02 s.
    engine.RunFrame(kFrame);
    EXPECT_LT(IndexOf(log, "r.Start"), IndexOf(log, "r.FixedUpdate"));
    // The second frame must not run Start again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.Start"), 1);
}

TEST(Lifecycle, AwakeWaitsForTheWholeTemplate) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    // The parent's Awake must already see the child that is built after it.
    struct SeesChild : Behaviour {
        std::vector<std::string>* log;
        explicit SeesChild(std::vector<std::string>* l) : log(l) {}
        void Awake() override {
            log->push_back(gameObject().FindChild("Child") ? "child there" : "child missing");
        }
    };
    // The parent gets its component before the child exists, so an Awake run straight from
    // AddComponent would log "child missing". The hooks have to wait until this function has built
    // the whole tree.
    engine.content().RegisterTemplate("Things/Box", [&](Engine& e) {
        GameObject* root = e.CreateObject("Box");
        root->AddComponent<SeesChild>(&log);
        GameObject* child = e.CreateObject("Child", root);
        child->AddComponent<Recorder>(&log, "child");
        return root;
    });
    // The results are checked without running a frame, so the held-back Awakes must have run by
    // the time Instantiate returns.
    GameObject* box = engine.Instantiate("Things/Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name, "Box(Clone)");
    // Being the first entry also shows that the parent's Awake comes before the child's.
    EXPECT_EQ(log.front(), "child there");
    EXPECT_NE(IndexOf(log, "child.Awake"), log.size());
}

TEST(Lifecycle, UnknownTemplateLogsOneLineAndYieldsNothing) {
    Engine engine;
    std::vector<std::string> lines;
    auto previous = Log::SetSink([&](Log::Level, std::string_view l) { lines.emplace_back(l); });
    EXPECT_EQ(engine.Instantiate("Killers/Nothing"), nullptr);
    // LoadScene only asks for the load and the frame carries it out; the two together may log just
    // one line.
    engine.LoadScene("NoSuchScene");
    engine.RunFrame(kFrame);
    // Restored before the assertions, because a failing ASSERT returns at once and would leave the
    // sink pointing at the local vector.
    Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Killers/Nothing"), std::string::npos);
    EXPECT_NE(lines[1].find("NoSuchScene"), std::string::npos);
}

TEST(Lifecycle, DestroyedObjectIsGoneAtTheEndOfTheFrame) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    GameObject* o = engine.CreateObject("o");
    o->AddComponent<Recorder>(&log);
    GameObject* child = engine.CreateObject("child", o);
    // The Refs turn false once their objects are freed, which the raw pointers cannot show; o and
    // child must not be used after the next frame.
    Ref<GameObject> ref(o), childRef(child);
    engine.RunFrame(kFrame);

    engine.Destroy(o);
    EXPECT_TRUE(ref) << "still there during the frame";
    EXPECT_EQ(engine.scene().Find("o"), nullptr) << "but no longer found";
    engine.RunFrame(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_LT(IndexOf(log, "r.OnDisable"), IndexOf(log, "r.OnDestroy"));
    EXPECT_EQ(engine.scene().objectCount(), 0u);
}

TEST(Lifecycle, DelayedDestroyCountsGameTime) {
    Engine engine;
    Ref<GameObject> ref(engine.CreateObject("o"));
    engine.Destroy(ref.get(), 1.0);
    // At half speed a delay of one game second takes two real seconds, or 120 frames. The check
    // after 110 frames falls before that and the one after 122 frames, at 1.017 s, falls after it.
    engine.clocks().timeScale = 0.5;
    engine.RunFrames(110);  // 110 / 60 * 0.5 = 0.92 s of game time
    EXPECT_TRUE(ref);
    engine.RunFrames(12);  // past 1.0 s
    EXPECT_FALSE(ref);
}

// Each delayed destroy keeps its own time, whatever was asked for before or after it, and one
// whose object went another way in between is simply dropped.
TEST(Lifecycle, DelayedDestroysEachKeepTheirOwnTime) {
    Engine engine;
    Ref<GameObject> late(engine.CreateObject("late"));
    Ref<GameObject> gone(engine.CreateObject("gone"));
    engine.Destroy(late.get(), 1.0);
    // Asked for after the one above but due earlier, so the pending destroys cannot be handled
    // simply in the order of the requests.
    engine.Destroy(gone.get(), 0.25);
    engine.RunFrames(6);  // 0.1 s
    Ref<GameObject> soon(engine.CreateObject("soon"));
    engine.Destroy(soon.get(), 0.2);  // asked later, due first
    // This takes the object at the end of the next frame and leaves its 0.25 s request pending.
    // That request falls due during the ten frames below, when the object no longer exists.
    engine.Destroy(gone.get());
    engine.RunFrame(kFrame);
    EXPECT_FALSE(gone);
    engine.RunFrames(10);  // 0.28 s
    EXPECT_TRUE(soon);
    engine.RunFrames(2);  // 0.32 s, past 0.1 + 0.2
    EXPECT_FALSE(soon);
    EXPECT_TRUE(late);
    // 59 frames so far, still short of the first request's full second; the two frames after this
    // make 61, or 1.017 s.
    engine.RunFrames(40);  // 0.98 s
    EXPECT_TRUE(late);
    engine.RunFrames(2);
    EXPECT_FALSE(late);
}

TEST(Lifecycle, DeactivationRunsOnDisableOnTheSubtreeAndReactivationOnEnable) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    GameObject* parent = engine.CreateObject("p");
    GameObject* child = engine.CreateObject("c", parent);
    child->AddComponent<Recorder>(&log, "c");
    // Lets Start and the first Update pass, so that the cleared log holds nothing but the effects
    // of the switching below.
    engine.RunFrame(kFrame);
    log.clear();

    parent->SetActive(false);
    // The child's own switch stays on; it is inactive in the hierarchy because an ancestor is off.
    // That is why turning the parent on again is enough to bring it back.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    engine.RunFrame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"})) << "no Update while inactive";

    log.clear();
    parent->SetActive(true);
    // Checked without a frame in between, so OnEnable runs within SetActive, and Awake is not
    // repeated.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnEnable"}));
}

TEST(Lifecycle, ComponentsOfAnInactiveObjectAwakeOnFirstActivation) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    GameObject* o = engine.CreateObject("o");
    o->SetActive(false);
    o->AddComponent<Recorder>(&log);
    // Adding a component to an inactive object runs no hook at all; Awake is put off, not skipped,
    // and comes together with OnEnable at the activation.
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST(Lifecycle, FindsActiveObjectsByNameAndTag) {
    Engine engine;
    GameObject* a = engine.CreateObject("Wingle1");
    a->tag = "Player";
    GameObject* b = engine.CreateObject("Wingle2");
    b->tag = "Player";
    GameObject* c = engine.CreateObject("Saw");
    c->tag = "Killers";
    EXPECT_EQ(engine.scene().Find("Wingle2"), b);
    EXPECT_EQ(engine.scene().FindWithTag("Killers"), c);
    EXPECT_EQ(engine.scene().FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{a, b}));
    // Deactivation alone takes the object out of the lookups by name and by tag, although it still
    // exists and keeps its tag.
    b->SetActive(false);
    EXPECT_EQ(engine.scene().Find("Wingle2"), nullptr);
    EXPECT_EQ(engine.scene().FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{a}));
    EXPECT_EQ(a->FindChild("x"), nullptr);
}

TEST(Lifecycle, TagFindsFollowRetagsAndDestroysInCreationOrder) {
    Engine engine;
    GameObject* a = engine.CreateObject("a");
    GameObject* b = engine.CreateObject("b");
    GameObject* c = engine.CreateObject("c");
    // The tags are given in the order c, a, b on purpose: the result must follow the order of
    // creation, not that of tagging.
    c->tag = "Player";
    a->tag = "Player";
    b->tag = "Player";
    using List = std::vector<GameObject*>;
    EXPECT_EQ(engine.scene().FindGameObjectsWithTag("Player"), (List{a, b, c}));
    a->tag = "Invincible";
    EXPECT_EQ(engine.scene().FindGameObjectsWithTag("Player"), (List{b, c}));
    EXPECT_EQ(engine.scene().FindWithTag("Invincible"), a);
    // Returning to an earlier tag has to put the object back in its old place, at the front,
    // rather than behind b and c.
    a->tag = "Player";
    EXPECT_EQ(engine.scene().FindWithTag("Player"), a);
    EXPECT_EQ(engine.scene().FindWithTag("Invincible"), nullptr);
    engine.Destroy(a);
    EXPECT_EQ(engine.scene().FindWithTag("Player"), b) << "a destroyed object is not found";
    engine.RunFrames(1);
    GameObject* d = engine.CreateObject("d");
    // A new object starts out with the tag "Untagged", and d is the only one left with it, since b
    // and c are tagged and a is gone.
    EXPECT_EQ(engine.scene().FindWithTag("Untagged"), d);
    d->tag = "Player";
    EXPECT_EQ(engine.scene().FindGameObjectsWithTag("Player"), (List{b, c, d}));
}

TEST(Lifecycle, TagKeysMadeOnceFindWhatTheTextFinds) {
    Engine engine;
    // A key made before any object carries the tag must still match later, and one whose tag no
    // object has must find nothing rather than fail.
    const NameKey player("Player"), nobody("NoObjectHasThisTag");
    GameObject* a = engine.CreateObject("a");
    GameObject* b = engine.CreateObject("b");
    GameObject* c = engine.CreateObject("c");
    a->tag = "Player";
    c->tag = a->tag;  // copying a tag indexes the copy
    b->tag = "";
    using List = std::vector<GameObject*>;
    EXPECT_EQ(a->tag.key(), player);
    EXPECT_EQ(c->tag.str(), "Player");
    EXPECT_EQ(engine.scene().FindGameObjectsWithTag(player), (List{a, c}));
    EXPECT_EQ(engine.scene().FindWithTag(""), b);
    EXPECT_EQ(engine.scene().FindWithTag(nobody), nullptr);
    List visited;
    // The visit must agree with the list above in both members and order.
    engine.scene().ForEachWithTag(player, [&](GameObject* o) { visited.push_back(o); });
    EXPECT_EQ(visited, (List{a, c}));
    // Retagging c must take it out of the old tag's results as well as add it to the new ones; a
    // stays where it was.
    c->tag = "Killers";
    EXPECT_EQ(engine.scene().FindGameObjectsWithTag(player), (List{a}));
    EXPECT_EQ(engine.scene().FindWithTag(NameKey("Killers")), c);
}
TEST(Lifecycle, SceneLoadKeepsSurvivorsAndDestroysTheRest) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    engine.content().RegisterScene("Menu", [&](Engine& e) {
        e.CreateObject("MenuThing")->AddComponent<Recorder>(&log, "menu");
    });
    engine.content().RegisterScene("Battle", [&](Engine& e) { e.CreateObject("BattleThing"); });
    // Loads at once, without a frame, so MenuThing can be looked up a few lines further down.
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    GameObject* keeper = engine.CreateObject("AudioManager");
    // Without this the keeper would go with the Menu scene, like MenuThing.
    engine.DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper), menuThing(engine.scene().Find("MenuThing"));
    engine.RunFrame(kFrame);

    engine.LoadScene("Battle");
    EXPECT_EQ(engine.sceneName(), "Menu") << "the load waits for the end of the frame";
    engine.RunFrame(kFrame);
    EXPECT_EQ(engine.sceneName(), "Battle");
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(menuThing);
    EXPECT_NE(IndexOf(log, "menu.OnDestroy"), log.size());
    EXPECT_NE(engine.scene().Find("BattleThing"), nullptr);
}

// Destroys asked for while a scene load runs (by the old scene's OnDestroy hooks, or by a new
// object's Awake, as a second copy of a once-per-run object does) still happen in that frame.
struct DestroysOnDestroy : Behaviour {
    Ref<GameObject> target;
    Ref<Component> component;
    // Runs while the old scene is being torn down, so both requests arrive in the middle of the
    // load.
    void OnDestroy() override {
        engine().Destroy(target.get());
        engine().Destroy(component.get());
    }
};
struct DestroysItselfOnAwake : Behaviour {
    std::vector<std::string>* log = nullptr;
    void Awake() override { engine().Destroy(&gameObject()); }
    void Start() override { log->push_back("copy.Start"); }
};

TEST(Lifecycle, DestroysAskedForDuringASceneLoadHappenInThatFrame) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    engine.content().RegisterScene("Menu", [](Engine&) {});
    engine.content().RegisterScene("Battle", [&](Engine& e) {
        // The pointer is set after AddComponent has returned, so Awake cannot rely on it; only
        // Start reads it, and this test expects Start never to run.
        e.CreateObject("Copy")->AddComponent<DestroysItselfOnAwake>()->log = &log;
    });
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    GameObject* keeper = engine.CreateObject("Keeper");
    keeper->AddComponent<Recorder>(&log, "keeper");
    // Exempts the keeper from the load's own clean-up, so its end can come only from the request
    // that Closer makes in OnDestroy.
    engine.DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);
    auto* closer = engine.CreateObject("Closer")->AddComponent<DestroysOnDestroy>();
    closer->target = keeper;
    // A component of an object that goes with the old scene too: once freed, it must not be
    // left queued (AddressSanitizer saw the next frame read it).
    closer->component = engine.CreateObject("Doomed")->AddComponent<Recorder>(&log, "doomed");
    engine.RunFrame(kFrame);

    engine.LoadScene("Battle");
    engine.RunFrame(kFrame);
    EXPECT_EQ(engine.sceneName(), "Battle");
    EXPECT_FALSE(keeperRef);
    EXPECT_NE(IndexOf(log, "keeper.OnDestroy"), log.size());
    // Nothing remains of the old scene, the keeper or the new scene's Copy after the single frame
    // that did the load.
    EXPECT_EQ(engine.scene().objectCount(), 0u);
    // Further frames would show a Start of the destroyed copy, or a queued request that still
    // points at a freed component.
    engine.RunFrames(2);
    EXPECT_EQ(IndexOf(log, "copy.Start"), log.size());
}

TEST(Lifecycle, BackgroundLoadReportsProgressAndHoldsActivation) {
    Engine engine;
    engine.content().RegisterScene("Boot", [](Engine& e) { e.CreateObject("Loader"); });
    std::vector<std::string> preload;
    // Eight assets are enough to spread the load over several frames, so one frame leaves the
    // progress strictly between 0 and 0.9.
    for (int i = 0; i < 8; ++i)
        preload.push_back("asset" + std::to_string(i));
    engine.content().RegisterScene(
        "MainMenu", [](Engine& e) { e.CreateObject("Menu"); }, preload);
    engine.LoadSceneNow("Boot");

    // Scenes are numbered from 0 in the order of registration, so 1 is MainMenu.
    auto op = engine.LoadSceneAsync(1);
    ASSERT_TRUE(op);
    // Has to be set before the frames run, or the new scene could take over as soon as its assets
    // are loaded.
    op->allowSceneActivation = false;
    engine.RunFrame(kFrame);
    EXPECT_GT(op->progress(), 0.0f);
    EXPECT_LT(op->progress(), 0.9f);
    // Six frames in all finish the assets. Progress then stays at 0.9, as the rest stands for the
    // activation, which is being held back.
    engine.RunFrames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine.sceneName(), "Boot");

    op->allowSceneActivation = true;
    engine.RunFrame(kFrame);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine.sceneName(), "MainMenu");
}

TEST(Lifecycle, TimeScaleZeroRunsNoPhysicsStepAndFrameTimeIsCapped) {
    Engine engine;
    int steps = 0;
    struct CountSteps : Behaviour {
        int* n;
        explicit CountSteps(int* c) : n(c) {}
        void FixedUpdate() override { ++*n; }
    };
    engine.CreateObject("o")->AddComponent<CountSteps>(&steps);
    engine.clocks().timeScale = 0.0;
    // Half a second of real time passes here while game time stands still; the realtime check at
    // the end counts it.
    engine.RunFrames(30);
    EXPECT_EQ(steps, 0);
    EXPECT_DOUBLE_EQ(engine.clocks().time, 0.0);

    engine.clocks().timeScale = 1.0;
    engine.RunFrame(5.0);  // a hitch of five seconds counts as a third of one
    EXPECT_NEAR(engine.clocks().time, 1.0 / 3.0, 1e-9);
    // The capped third of a second holds 16.67 steps, and only whole steps run.
    EXPECT_EQ(steps, 16);  // 0.333 s / 0.02 s
    // The cap applies to game time alone: the real clock takes the full five seconds on top of the
    // 0.5 s from before.
    EXPECT_NEAR(engine.clocks().realtime, 0.5 + 5.0, 1e-9);
}

// Behaviours with and without per-frame hooks side by side, one destroyed and one added
// mid-frame: the frame loops pass the hookless ones by and keep creation order.
TEST(Lifecycle, FrameHooksKeepCreationOrderWhicheverHooksBehavioursHave) {
    std::vector<std::string> log;
    Engine engine;
    struct OnlyUpdate : Behaviour {
        std::vector<std::string>* log;
        Component* doomed = nullptr;
        explicit OnlyUpdate(std::vector<std::string>* l) : log(l) {}
        void Update() override {
            log->push_back("u.Update");
            // Both changes are made while the frame's Update pass is under way, with b still to
            // come in that pass.
            if (Time::frameCount() == 2) {
                Engine::Current().Destroy(doomed);
                Engine::Current().CreateObject("late")->AddComponent<Recorder>(log, "late");
            }
        }
    };
    struct OnlyFixed : Behaviour {
        std::vector<std::string>* log;
        explicit OnlyFixed(std::vector<std::string>* l) : log(l) {}
        void FixedUpdate() override { log->push_back("f.FixedUpdate"); }
    };
    engine.CreateObject("a")->AddComponent<Recorder>(&log, "a");
    // Overrides no hook, so it must neither log anything nor disturb the order of its neighbours.
    engine.CreateObject("plain")->AddComponent<Behaviour>();
    auto* u = engine.CreateObject("u")->AddComponent<OnlyUpdate>(&log);
    engine.CreateObject("f")->AddComponent<OnlyFixed>(&log);
    // Created after u, so b's Update comes after the request to destroy it; the log can then show
    // that b still runs in that frame.
    u->doomed = engine.CreateObject("b")->AddComponent<Recorder>(&log, "b");
    // With the step as long as a frame, each frame runs exactly one FixedUpdate and the expected
    // log can be written out in full.
    engine.clocks().fixedDeltaTime = kFrame;
    // Drops the Awake and OnEnable entries from the set-up; the Starts have not run yet and open
    // frame 1.
    log.clear();
    for (int frame = 0; frame < 3; ++frame)
        engine.RunFrame(kFrame);

    const std::vector<std::string> perFrameHooks = {
        // frame 1
        "a.Start", "b.Start", "a.FixedUpdate", "f.FixedUpdate", "b.FixedUpdate", "a.Update",
        "u.Update", "b.Update",
        // frame 2: b still runs to the end of the frame; the late one waits for its Start
        "a.FixedUpdate", "f.FixedUpdate", "b.FixedUpdate", "a.Update", "u.Update", "late.Awake",
        "late.OnEnable", "b.Update", "b.OnDisable", "b.OnDestroy",
        // frame 3
        "late.Start", "a.FixedUpdate", "f.FixedUpdate", "late.FixedUpdate", "a.Update", "u.Update",
        "late.Update"};
    // Comparing the whole log also catches extra or repeated hooks, not just a wrong order.
    EXPECT_EQ(log, perFrameHooks);
}

TEST(Lifecycle, InsideFixedUpdateDeltaTimeIsTheStepLength) {
    Engine engine;
    struct Probe : Behaviour {
        // A value no step can produce, so a FixedUpdate that never ran would fail the check too.
        double seen = -1;
        void FixedUpdate() override { seen = Time::deltaTime(); }
    };
    auto* p = engine.CreateObject("o")->AddComponent<Probe>();
    // Much shorter than the frame of 0.0167 s, so the step length and the frame length cannot be
    // confused.
    engine.clocks().fixedDeltaTime = 0.005;
    engine.RunFrame(kFrame);
    EXPECT_DOUBLE_EQ(p->seen, 0.005);
}

}  // namespace
}  // namespace engine
