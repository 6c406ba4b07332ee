/*
 * Drives the game: a frame advances the clocks, runs the physics steps that are due, then
 * behaviour updates, suspended routines, background loading and finally the queued destroys and
 * scene change. Hooks can create and destroy things while lists are being walked, so removal goes
 * in stages: destroy calls queue, the end of the frame runs the hooks and marks what has left, and
 * CompactRegistries frees objects and closes up the lists. Routines live in two parallel arrays,
 * slots and wake conditions, which must stay in step. Scene changes requested by LoadScene or a
 * finished background load meet in pendingSceneLoad_.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// One running routine: its outermost coroutine, the innermost one that is suspended, and why.
struct RoutineSlot {
    RoutineId id = 0;
    size_t index = 0;  // in the engine's routines_ and wakes_
    Ref<Behaviour> owner;
    GameObject* ownerObject = nullptr;
    Routine::Handle top;
    std::coroutine_handle<> leaf;
    RoutineWait wait;
    bool running = false;
    bool cancelled = false;
    bool dead = false;

    void DestroyFrame() {
        if (top)
            top.destroy();
        top = {};
        leaf = {};
        dead = true;
    }

    // A routine stopped from inside itself is only marked; its frame goes once it suspends.
    void Stop() {
        if (running)
            cancelled = true;
        else
            DestroyFrame();
    }
};

namespace {
Engine* g_current = nullptr;
RoutineSlot* g_runningSlot = nullptr;
Engine* g_runningEngine = nullptr;
// Seconds of slack in time comparisons, so a wait or step due now is not put off a frame by
// rounding.
constexpr double kWaitEpsilon = 1e-6;
// Carries the highest possible suspendedFrame, which ResumeRoutines takes as not yet due, so a
// slot is passed by while it runs or once it has ended.
constexpr RoutineWait kNoWake{RoutineWait::Kind::kNextFrame, 0.0,
                              std::numeric_limits<uint64_t>::max()};

// Scene look-ups by name or build index; an unknown one logs its one error line.
bool KnownScene(const ContentRegistry& content, std::string_view name) {
    if (content.FindScene(name))
        return true;
    Log::Error("Unknown scene: " + std::string(name));
    return false;
}
const std::string* SceneAt(const ContentRegistry& content, int buildIndex) {
    const std::string* name = content.SceneName(buildIndex);
    if (!name)
        Log::Error("Unknown scene index: " + std::to_string(buildIndex));
    return name;
}
}  // namespace

namespace detail {
// Records on the running slot which coroutine to resume and when. A 2 second game-time wait begun
// at time 10 gets until = 12; a next-frame wait gets a value too, but ResumeRoutines does not read
// it. The frame number keeps even a zero-second wait from resuming in the same frame.
void SuspendCurrentRoutine(std::coroutine_handle<> leaf, RoutineWait::Kind kind, double seconds) {
    RoutineSlot* slot = g_runningSlot;
    if (!slot) {
        Log::Error("A routine waited outside StartRoutine; it will never resume.");
        return;
    }
    slot->leaf = leaf;
    slot->wait.kind = kind;
    const Clocks& c = g_runningEngine->clocks();
    slot->wait.suspendedFrame = c.frameCount;
    slot->wait.until =
        kind == RoutineWait::Kind::kRealTime ? c.realtime + seconds : c.time + seconds;
}
}  // namespace detail

Engine::Engine(uint64_t seed) : physics_(std::make_unique<PhysicsWorld>(*this)) {
    Random::Global().Seed(seed);
    MakeCurrent();
}

Engine::~Engine() {
    // Tear down in a defined order: routines, then objects (their hooks may still look around).
    for (auto& slot : routines_)
        slot->DestroyFrame();
    routines_.clear();
    wakes_.clear();
    Engine* keep = g_current;
    // Destroy hooks may call Engine::Current() or Time, so this engine is current while they run.
    // The last line then restores the engine that was current, or the one this engine had
    // replaced.
    g_current = this;
    while (!scene_.objects_.empty()) {
        for (auto& o : scene_.objects_)
            if (!o->parent())
                DestroyNow(*o);
        CompactRegistries();
    }
    physics_.reset();
    services_.clear();
    g_current = keep == this ? previousCurrent_ : keep;
}

Engine& Engine::Current() {
    return *g_current;
}
Engine* Engine::CurrentOrNull() {
    return g_current;
}
void Engine::MakeCurrent() {
    // RunFrame calls this each frame; without the test, previousCurrent_ would end up pointing at
    // this engine itself.
    if (g_current != this)
        previousCurrent_ = g_current;
    g_current = this;
}

// ---------------------------------------------------------------- frames

void Engine::RunFrames(int count, double realDeltaSeconds) {
    for (int i = 0; i < count && !quitRequested_; ++i)
        RunFrame(realDeltaSeconds);
}

void Engine::RunFrame(double realDeltaSeconds) {
    MakeCurrent();
    Clocks& c = clocks_;
    ++c.frameCount;
    c.realtime += realDeltaSeconds;
    // The clamp keeps one long stall from causing a burst of physics steps and turns a negative
    // delta into 0. The realtime clock above takes the raw value, so real-time waits are neither
    // capped nor slowed by timeScale.
    c.unscaledDeltaTime = std::min(std::max(realDeltaSeconds, 0.0), Time::kMaximumDeltaTime);
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.time += c.deltaTime;

    input_.BeginFrame();
    for (auto& s : services_)
        s->PollInput(*this);

    // Physics catches up with game time in fixed steps. From zero, a frame of 0.05 with steps of
    // 0.02 runs two; the remaining 0.01 stays for the next frame. The step length is read anew
    // each round, because hooks can change it.
    while (c.fixedDeltaTime > 0.0 && c.fixedTime + c.fixedDeltaTime <= c.time + kWaitEpsilon) {
        RunPhysicsStep();
    }

    RunPendingStarts();
    physics_->BeginQueryPhase();
    for (size_t i = 0; i < updaters_.size(); ++i)
        RunListed<&Behaviour::mayUpdate_, &Behaviour::Update>(updaters_, i);
    for (auto& s : services_)
        s->LateUpdate(*this);

    physics_->BeginQueryPhase();
    // Routines resume after Update and LateUpdate. FinishFrame follows AdvanceBackgroundLoad, so a
    // background load that completes now is applied in this same frame.
    ResumeRoutines();
    AdvanceBackgroundLoad();
    FinishFrame();

    for (auto& s : services_)
        s->Draw(*this);
}

// Calls one hook on entry i, for either behaviour list. The base Update and FixedUpdate clear the
// May flag, so a behaviour without an override is called once and dropped on the next visit; an
// override that calls the base version drops out too. Entries are set to null, not erased, to keep
// indices steady during the walk.
template <bool Behaviour::*May, void (Behaviour::*Call)()>
void Engine::RunListed(std::vector<Behaviour*>& list, size_t i) {
    Behaviour* b = list[i];
    if (!b)
        return;
    if (!(b->*May)) {
        list[i] = nullptr;
        compactBehaviours_ = true;
    } else if (b->started_ && b->isActiveAndEnabled()) {
        (b->*Call)();
    }
}

void Engine::RunPhysicsStep() {
    Clocks& c = clocks_;
    RunPendingStarts();
    const double step = c.fixedDeltaTime;
    c.fixedTime += step;
    ++c.fixedStepCount;
    // Makes Time::deltaTime() return the step length for FixedUpdate and the contact hooks. The
    // Starts above ran before it was set, so they see the frame's delta.
    c.inFixedStep = true;
    physics_->BeginQueryPhase();
    const size_t count = fixedUpdaters_.size();
    for (size_t i = 0; i < count; ++i)
        RunListed<&Behaviour::mayFixedUpdate_, &Behaviour::FixedUpdate>(fixedUpdaters_, i);
    // Hooks may have changed the step length; the Box2D step uses the length this step began with.
    physics_->Step(static_cast<float>(step));
    physics_->BeginQueryPhase();
    DeliverContacts();
    c.inFixedStep = false;
}

// Delivers the step's contacts to both parties in turn: the first pass has ev.a as self, the
// second ev.b. Hooks may destroy or deactivate either side, so validity is checked per side and
// again before each call.
void Engine::DeliverContacts() {
    auto events = physics_->TakeEvents();
    for (const auto& ev : events) {
        const bool stay = ev.kind == ContactEvent::Kind::kCollisionStay ||
                          ev.kind == ContactEvent::Kind::kTriggerStay;
        for (int side = 0; side < 2; ++side) {
            Collider2D* self = (side == 0 ? ev.a : ev.b).get();
            Collider2D* other = (side == 0 ? ev.b : ev.a).get();
            if (!self || !other)
                break;
            if (!self->gameObject().activeInHierarchy() || !other->gameObject().activeInHierarchy())
                break;

            // The collider's own object hears of the contact, and so does its rigidbody's object
            // when that is another one: a collider on a child whose body sits on the parent
            // reports to both. When they are the same, the second target stays null to avoid a
            // double call.
            GameObject* targets[2] = {&self->gameObject(), nullptr};
            if (Rigidbody2D* rb = self->attachedRigidbody(); rb && &rb->gameObject() != targets[0])
                targets[1] = &rb->gameObject();

            Collision2D collision;
            collision.gameObject = &other->gameObject();
            collision.collider = other;
            collision.otherCollider = self;
            collision.rigidbody = other->attachedRigidbody();
            collision.contactCount = ev.pointCount;
            for (int i = 0; i < ev.pointCount; ++i)
                collision.contacts[i] = ev.points[i];

            for (GameObject* target : targets) {
                if (!target)
                    continue;
                Ref<GameObject> targetRef(target);
                // Taken before the first hook runs: hooks may add components.
                const size_t first = contactTargets_.size();
                for (const auto& c : target->components_)
                    if (Behaviour* b = ComponentCast<Behaviour>(c.get()); b && !c->destroyPending_)
                        contactTargets_.push_back(b);
                for (size_t i = first; i < contactTargets_.size(); ++i) {
                    Behaviour* raw = contactTargets_[i];
                    // A stay hook that has shown itself the do-nothing default is passed by.
                    if (stay && !(ev.kind == ContactEvent::Kind::kCollisionStay
                                      ? raw->mayHandleCollisionStay_
                                      : raw->mayHandleTriggerStay_))
                        continue;
                    Ref<Behaviour> b(raw);
                    // Skips behaviours that have not started, or that an earlier hook disabled or
                    // destroyed after the target list was filled.
                    if (!b || !targetRef || !b->started_ || !b->isActiveAndEnabled())
                        continue;
                    if (!ev.a || !ev.b)
                        break;
                    switch (ev.kind) {
                        case ContactEvent::Kind::kCollisionEnter:
                            b->OnCollisionEnter(collision);
                            break;
                        case ContactEvent::Kind::kCollisionStay:
                            b->OnCollisionStay(collision);
                            break;
                        case ContactEvent::Kind::kTriggerEnter:
                            b->OnTriggerEnter(*other);
                            break;
                        case ContactEvent::Kind::kTriggerStay:
                            b->OnTriggerStay(*other);
                            break;
                    }
                }
                contactTargets_.resize(first);
            }
        }
    }
}

void Engine::RunPendingStarts() {
    // Starts may create objects whose Starts then run in the same pass.
    for (int pass = 0; pass < 64 && !pendingStart_.empty(); ++pass) {
        // Moved out first, so Starts queued by these hooks go into a fresh list and do not disturb
        // the walk. After 64 passes any remainder waits for the next call.
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : batch) {
            Behaviour* b = ref.get();
            if (!b)
                continue;
            // Cleared before the checks: a behaviour disabled before its Start leaves the queue
            // here, and OnComponentLive can queue it again when it is next enabled.
            b->startQueued_ = false;
            if (b->started_ || !b->isActiveAndEnabled())
                continue;
            b->started_ = true;
            b->Start();
        }
    }
}

// ---------------------------------------------------------------- components

void Engine::OnComponentAdded(Component& component) {
    if (auto* b = ComponentCast<Behaviour>(&component)) {
        updaters_.push_back(b);
        fixedUpdaters_.push_back(b);
    }
}

void Engine::OnComponentLive(Component& component) {
    if (auto* b = ComponentCast<Behaviour>(&component); b && !b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        pendingStart_.emplace_back(b);
    }
}

void Engine::OnComponentIdle(Component&) {}

void Engine::QueueAwake(Component* component) {
    pendingAwake_.emplace_back(component);
}

void Engine::EndConstruction() {
    if (--constructionDepth_ > 0)
        return;
    // Awake hooks may construct more; those join the queue and run here too.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i].get();
        // A component can be queued twice, or its object can turn inactive while it waits.
        // ApplyActive sets awakened_ before Awake runs, so neither a duplicate entry nor a nested
        // run of this queue wakes it again.
        if (c && !c->awakened_ && !c->destroyPending_ && c->owner_->activeInHierarchy())
            c->ApplyActive(true);
    }
    pendingAwake_.clear();
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = owned.get();
    scene_.Add(std::move(owned));
    if (parent) {
        raw->LinkParent(parent);
        parent->children_.push_back(raw);
        raw->activeInHierarchy_ = parent->activeInHierarchy();
    }
    return raw;
}

void Engine::Destroy(GameObject* object, double delaySeconds) {
    if (!object || object->destroyPending_)
        return;
    // Delays run on game time, so they stretch as timeScale falls and stand still at 0. The object
    // is not marked as pending yet, so an undelayed Destroy can still take it sooner.
    if (delaySeconds > 0.0) {
        delayedDestroys_.push_back({object, clocks_.time + delaySeconds});
        nextDelayedDestroy_ = std::min(nextDelayedDestroy_, delayedDestroys_.back().at);
        return;
    }
    object->destroyPending_ = true;
    destroyQueue_.push_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyPending_)
        return;
    component->destroyPending_ = true;
    componentDestroyQueue_.push_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    // ApplySceneLoad tests the mark on roots only, and children share the fate of their root.
    if (object->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object->name);
        return;
    }
    object->survivesSceneLoad_ = true;
}

void Engine::DestroyComponentNow(Component& component) {
    component.ApplyActive(false);  // OnDisable, if it was live, before OnDestroy
    if (component.awakened_)
        component.OnDestroy();
    // The behaviour lists may be in mid-walk, so entries become null here and are closed up later
    // by CompactRegistries.
    if (auto* b = ComponentCast<Behaviour>(&component)) {
        StopRoutinesOf(*b);
        for (auto* list : {&updaters_, &fixedUpdaters_})
            std::replace(list->begin(), list->end(), b, static_cast<Behaviour*>(nullptr));
        compactBehaviours_ = true;
    }
    component.ExpireHandles();
}

// Takes the object and its subtree out of the scene, but does not free it: inScene_ = false marks
// it for CompactRegistries, so raw pointers still in the destroy queues can be checked. Each child
// erases itself from children_ in its own call, which is what ends the loop.
void Engine::DestroyNow(GameObject& object) {
    // Children first, so a parent's OnDestroy still sees a consistent world.
    while (!object.children_.empty())
        DestroyNow(*object.children_.back());
    // Set before the hooks, so a Destroy call on this object from OnDisable or OnDestroy does
    // nothing.
    object.destroyPending_ = true;
    StopRoutinesOf(object);
    for (auto& c : object.components_)
        DestroyComponentNow(*c);
    if (object.parent_)
        std::erase(object.parent_->children_, &object);
    object.LinkParent(nullptr);
    object.ExpireHandles();
    scene_.Unindex(object);
    object.inScene_ = false;
    compactObjects_ = true;
}

// The order matters: due delayed destroys join the queue first and so go this frame, then the
// queues run, then a pending scene load, and the lists are closed up last.
void Engine::FinishFrame() {
    const double now = clocks_.time;
    // Until the earliest delayed destroy is due the list is left alone; entries whose object is
    // gone meanwhile go with the next visit.
    if (now + kWaitEpsilon >= nextDelayedDestroy_) {
        nextDelayedDestroy_ = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < delayedDestroys_.size();) {
            auto& d = delayedDestroys_[i];
            if (!d.object) {
                delayedDestroys_.erase(delayedDestroys_.begin() + i);
            } else if (now + kWaitEpsilon >= d.at) {
                GameObject* o = d.object.get();
                delayedDestroys_.erase(delayedDestroys_.begin() + i);
                Destroy(o);
            } else {
                nextDelayedDestroy_ = std::min(nextDelayedDestroy_, d.at);
                ++i;
            }
        }
    }
    RunDestroyQueues();
    if (pendingSceneLoad_) {
        std::string name = std::move(*pendingSceneLoad_);
        // Emptied before the load, so a LoadScene call from a hook of the old or new scene is kept
        // for the next frame.
        pendingSceneLoad_.reset();
        ApplySceneLoad(name);
        // Destroys asked for by the old scene's OnDestroy hooks or the new scene's Awake hooks
        // still belong to this frame.
        RunDestroyQueues();
    }
    CompactRegistries();
}

void Engine::RunDestroyQueues() {
    // OnDestroy hooks may destroy more; keep going until the frame is clean.
    for (int pass = 0; pass < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty());
         ++pass) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : components) {
            // An owner destroyed meanwhile has already put its components through
            // DestroyComponentNow; a second call would run OnDestroy twice.
            if (!c->owner_ || !c->owner_->inScene_)
                continue;
            GameObject* owner = c->owner_;
            DestroyComponentNow(*c);
            auto& list = owner->components_;
            list.erase(
                std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }),
                list.end());
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (GameObject* o : objects)
            if (o->inScene_)
                DestroyNow(*o);
    }
}

void Engine::CompactRegistries() {
    // Most frames destroy nothing; the flags spare three scans of the whole registries.
    if (std::exchange(compactBehaviours_, false)) {
        std::erase(updaters_, nullptr);
        std::erase(fixedUpdaters_, nullptr);
    }
    if (std::exchange(compactObjects_, false)) {
        auto& objs = scene_.objects_;
        objs.erase(std::remove_if(objs.begin(), objs.end(), [](auto& o) { return !o->inScene_; }),
                   objs.end());
    }
    // Routines end most frames; the list is walked past ended ones until they are a fair share
    // of it, instead of closing it up after every ending.
    if (deadRoutines_ > 0 && deadRoutines_ * 4 >= routines_.size()) {
        // With 20 routines, closing up starts at 5 dead ones (5 * 4 = 20), not at 4. Slot, index
        // and wake condition move together, and survivors keep their order, so the resume order
        // does not change.
        size_t kept = 0;
        for (size_t i = 0; i < routines_.size(); ++i) {
            if (routines_[i]->dead)
                continue;
            routines_[kept] = std::move(routines_[i]);
            routines_[kept]->index = kept;
            wakes_[kept] = wakes_[i];
            ++kept;
        }
        routines_.resize(kept);
        wakes_.resize(kept);
        deadRoutines_ = 0;
    }
}

// ---------------------------------------------------------------- content

GameObject* Engine::InstantiateRoot(std::string_view path) {
    const auto* builder = content_.FindTemplate(path);
    if (!builder) {
        Log::Error("Unknown template: " + std::string(path));
        return nullptr;
    }
    GameObject* root = (*builder)(*this);
    if (!root)
        return nullptr;
    // "props/Crate" gives "Crate(Clone)"; a path without a slash is used whole. This replaces the
    // name the builder gave.
    auto slash = path.rfind('/');
    root->name =
        std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)) + "(Clone)";
    return root;
}

GameObject* Engine::Instantiate(std::string_view path) {
    ConstructionScope scope(*this);
    return InstantiateRoot(path);
}

GameObject* Engine::Instantiate(std::string_view path, Vec3 position, float rotation,
                                GameObject* parent) {
    ConstructionScope scope(*this);
    GameObject* root = InstantiateRoot(path);
    if (!root)
        return nullptr;
    if (parent)
        root->SetParent(parent, true);
    // Set after parenting, and while the scope still holds Awake back, so the hooks find the
    // object in place.
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    return root;
}

GameObject* Engine::Instantiate(std::string_view path, GameObject* parent) {
    ConstructionScope scope(*this);
    GameObject* root = InstantiateRoot(path);
    if (root && parent)
        root->SetParent(parent, false);
    return root;
}

// ---------------------------------------------------------------- scenes

void Engine::LoadScene(std::string_view name) {
    if (!KnownScene(content_, name))
        return;
    // Carried out by FinishFrame; of several calls before then, the last one wins.
    pendingSceneLoad_ = std::string(name);
}

void Engine::LoadScene(int buildIndex) {
    if (const std::string* name = SceneAt(content_, buildIndex))
        LoadScene(*name);
}

bool Engine::LoadSceneNow(std::string_view name) {
    if (!KnownScene(content_, name))
        return false;
    ApplySceneLoad(std::string(name));
    return true;
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(std::string_view name) {
    if (!KnownScene(content_, name))
        return nullptr;
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName_ = std::string(name);
    if (const auto* preload = content_.ScenePreload(name))
        op->pending_ = *preload;
    // Reversed so that pop_back takes the paths in their listed order.
    std::reverse(op->pending_.begin(), op->pending_.end());
    op->total_ = op->pending_.size();
    // One load at a time: a later call takes this place, and an operation it replaces advances no
    // further.
    backgroundLoad_ = op;
    return op;
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(int buildIndex) {
    const std::string* name = SceneAt(content_, buildIndex);
    return name ? LoadSceneAsync(*name) : nullptr;
}

void Engine::AdvanceBackgroundLoad() {
    auto op = backgroundLoad_;
    if (!op)
        return;
    // A few assets a frame keeps the loading screen animating.
    for (int i = 0; i < 4 && !op->pending_.empty(); ++i) {
        std::string path = std::move(op->pending_.back());
        op->pending_.pop_back();
        // The first service that returns true takes the path. A path that none takes is dropped
        // and still counts as warmed, so it cannot hold up the load.
        for (auto& s : services_)
            if (s->Preload(*this, path.c_str()))
                break;
    }
    const float warmed = op->total_ == 0 ? 1.0f
                                         : static_cast<float>(op->total_ - op->pending_.size()) /
                                               static_cast<float>(op->total_);
    // With 10 paths, the first frame warms 4 and gives 0.9 * 0.4 = 0.36. The last tenth is left
    // for activation, so a load held back by allowSceneActivation rests at 0.9.
    op->progress_ = 0.9f * warmed;
    // A scene already asked for this frame is not overwritten; the operation tries again next
    // frame. FinishFrame applies the name, so done_ turns true shortly before the new scene
    // exists.
    if (op->pending_.empty() && op->allowSceneActivation && !pendingSceneLoad_) {
        pendingSceneLoad_ = op->sceneName_;
        op->progress_ = 1.0f;
        op->done_ = true;
        backgroundLoad_.reset();
    }
}

void Engine::ApplySceneLoad(const std::string& name) {
    const auto* builder = content_.FindScene(name);
    if (!builder)
        return;
    // Everything not kept through loads goes, with its hooks.
    std::vector<GameObject*> doomed;
    // Gathered first, because hooks run by DestroyNow may add objects to the list while it is
    // walked.
    for (auto& o : scene_.objects_)
        if (!o->parent() && !o->survivesSceneLoad_ && o->inScene_)
            doomed.push_back(o.get());
    for (GameObject* o : doomed)
        if (o->inScene_)
            DestroyNow(*o);
    // The doomed objects are freed below; what their hooks destroyed among the survivors stays
    // queued.
    std::erase_if(destroyQueue_, [](GameObject* o) { return !o->inScene_; });
    std::erase_if(componentDestroyQueue_, [](Component* c) { return !c->owner_->inScene_; });
    CompactRegistries();
    scene_.name_ = name;
    {
        ConstructionScope scope(*this);
        (*builder)(*this);
    }
    for (auto& s : services_)
        s->OnSceneLoaded(*this);
}

// ---------------------------------------------------------------- routines

RoutineId Engine::StartRoutine(Behaviour& owner, Routine routine) {
    if (!routine.valid())
        return 0;
    if (!owner.CanStartRoutine()) {
        Log::Warning("Routine not started: " + owner.gameObject().name + " is inactive");
        return 0;
    }
    // Each slot has its own heap allocation, so ref stays good when routines_ grows during the
    // run.
    auto slot = std::make_unique<RoutineSlot>();
    slot->id = nextRoutineId_++;
    slot->owner = &owner;
    slot->ownerObject = &owner.gameObject();
    slot->top = routine.Release();
    slot->leaf = slot->top;
    slot->index = routines_.size();
    RoutineSlot& ref = *slot;
    routines_.push_back(std::move(slot));
    wakes_.push_back(kNoWake);
    RunSlot(ref);
    if (!ref.dead)
        return ref.id;
    // Ended before its first wait (many routines do, every frame): gone at once, unless routines
    // it started came after it in the list.
    if (routines_.back().get() == &ref) {
        routines_.pop_back();
        wakes_.pop_back();
        --deadRoutines_;
    }
    // So 0 can also mean that the routine ran to its end at once.
    return 0;
}

void Engine::RunSlot(RoutineSlot& slot) {
    // Saved and restored because a routine can start another from inside, and its own later waits
    // must land on the outer slot again.
    RoutineSlot* previousSlot = g_runningSlot;
    Engine* previousEngine = g_runningEngine;
    g_runningSlot = &slot;
    g_runningEngine = this;
    slot.running = true;
    wakes_[slot.index] = kNoWake;
    slot.leaf.resume();
    slot.running = false;
    g_runningSlot = previousSlot;
    g_runningEngine = previousEngine;
    // A stop requested during the run takes effect here, once the coroutine is suspended and may
    // be destroyed.
    if (slot.cancelled || slot.top.done())
        slot.DestroyFrame();
    if (slot.dead)
        ++deadRoutines_;
    else
        wakes_[slot.index] = slot.wait;  // the index is read again: the run may have moved it
}

// For a running slot Stop only sets cancelled, and RunSlot counts the ending later; counting it
// here too would make deadRoutines_ too high.
void Engine::StopSlot(RoutineSlot& slot) {
    slot.Stop();
    if (slot.dead) {
        ++deadRoutines_;
        wakes_[slot.index] = kNoWake;
    }
}

void Engine::ResumeRoutines() {
    const Clocks& c = clocks_;
    const size_t count = routines_.size();  // routines started now wait for the next frame
    // (A scene loaded now from inside a routine may have closed the list up.)
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        const RoutineWait wait = wakes_[i];  // a copy: running a routine may grow the list
        // A wait begun in frame 7 is looked at from frame 8 on, whatever its kind.
        if (wait.suspendedFrame >= c.frameCount)
            continue;
        bool due = false;
        switch (wait.kind) {
            case RoutineWait::Kind::kNextFrame:
                due = true;
                break;
            case RoutineWait::Kind::kGameTime:
                due = c.time + kWaitEpsilon >= wait.until;
                break;
            case RoutineWait::Kind::kRealTime:
                due = c.realtime + kWaitEpsilon >= wait.until;
                break;
        }
        if (due)
            RunSlot(*routines_[i]);
    }
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& slot : routines_)
        if (slot->id == id && !slot->dead)
            StopSlot(*slot);
}

void Engine::StopRoutinesOf(Behaviour& owner) {
    for (auto& slot : routines_)
        if (!slot->dead && slot->owner.get() == &owner)
            StopSlot(*slot);
}

void Engine::StopRoutinesOf(GameObject& object) {
    for (auto& slot : routines_)
        if (!slot->dead && slot->ownerObject == &object)
            StopSlot(*slot);
}

size_t Engine::routineCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->dead; }));
}

// ---------------------------------------------------------------- Time facade

double Time::deltaTime() {
    // Time reads whichever engine is current, so one must exist. Inside a physics step the delta
    // is the step length, elsewhere the scaled frame delta.
    const Clocks& c = Engine::Current().clocks();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
double Time::unscaledDeltaTime() {
    return Engine::Current().clocks().unscaledDeltaTime;
}
double Time::time() {
    return Engine::Current().clocks().time;
}
double Time::fixedTime() {
    return Engine::Current().clocks().fixedTime;
}
double Time::realtimeSinceStartup() {
    return Engine::Current().clocks().realtime;
}
double Time::timeScale() {
    return Engine::Current().clocks().timeScale;
}
void Time::SetTimeScale(double scale) {
    // Negative scales become 0, which stops game time. The new value counts from the next frame,
    // as this frame's delta is already worked out.
    Engine::Current().clocks().timeScale = std::max(0.0, scale);
}
double Time::fixedDeltaTime() {
    return Engine::Current().clocks().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(double seconds) {
    // A zero step would never let the physics clock catch up; keep a sane floor.
    Engine::Current().clocks().fixedDeltaTime = std::max(seconds, 1e-5);
}
uint64_t Time::frameCount() {
    return Engine::Current().clocks().frameCount;
}

}  // namespace engine
