#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/EngineService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

class PhysicsWorld;
struct RoutineSlot;

// The runtime: objects, scenes, templates, clocks, physics, routines and services, stepped one
// frame at a time. One engine is current at a time; the static helpers (Time, Instantiate...)
// act on it.
//
// A frame (RunFrame):
//   1. the input state's frame edges clear; services poll input;
//   2. physics steps while the physics clock is behind the game clock, each: pending Starts,
//      every FixedUpdate, transforms into bodies, one Box2D step, bodies back into transforms,
//      contact and trigger hooks;
//   3. pending Starts; every Update; services' LateUpdate;
//   4. routines whose waits are due resume;
//   5. due delayed destroys, then every destroy of the frame, then a requested scene load;
//   6. services draw.
class Engine {
  public:
    explicit Engine(uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();
    void MakeCurrent();

    // --- frames and clocks
    void RunFrame(double realDeltaSeconds);
    // Runs frames of a fixed length, as headless runs do.
    void RunFrames(int count, double realDeltaSeconds = 1.0 / 60.0);
    Clocks& clocks() { return clocks_; }
    const Clocks& clocks() const { return clocks_; }
    Random& random() { return Random::Global(); }
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- objects
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Marks the object (and its subtree) for destruction at the end of this frame, or after
    // `delaySeconds` of game time.
    void Destroy(GameObject* object, double delaySeconds = 0.0);
    void Destroy(Component* component);
    // Keeps a root object and its subtree through scene loads.
    void DontDestroyOnLoad(GameObject* object);
    Scene& scene() { return scene_; }
    const Scene& scene() const { return scene_; }

    // --- content
    ContentRegistry& content() { return content_; }
    // Creates an instance of the template at `path`, named after the template plus "(Clone)".
    // An unknown path logs one error line and returns nullptr.
    GameObject* Instantiate(std::string_view path);
    // World position and rotation; the parent (if any) keeps them.
    GameObject* Instantiate(std::string_view path, Vec3 position, float rotation,
                            GameObject* parent = nullptr);
    // Under `parent`, keeping the template's local transform.
    GameObject* Instantiate(std::string_view path, GameObject* parent);

    // --- scenes: loads happen at the end of the frame that asks.
    // An unknown name logs one error line; the current scene goes on.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // Builds the scene at once, outside any frame (start-up and tests). False if unknown.
    bool LoadSceneNow(std::string_view name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
    const std::string& sceneName() const { return scene_.name_; }
    // The scene a LoadScene of this frame asked for, if any, and dropping that request (a
    // loading screen that takes over the load).
    const std::optional<std::string>& requestedScene() const { return pendingSceneLoad_; }
    void CancelRequestedScene() { pendingSceneLoad_.reset(); }

    // --- physics
    PhysicsWorld& physics() { return *physics_; }

    // --- input: filled by the device layer in PollInput, read by game code through Input.
    InputState& input() { return input_; }

    // --- services
    template <class T>
    T* GetService() const {
        auto it = serviceIndex_.find(std::type_index(typeid(T)));
        return it == serviceIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T* AddService(std::unique_ptr<T> service) {
        T* raw = service.get();
        serviceIndex_[std::type_index(typeid(T))] = raw;
        services_.push_back(std::move(service));
        return raw;
    }
    const std::vector<std::unique_ptr<EngineService>>& services() const { return services_; }

    // --- routines
    RoutineId StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(Behaviour& owner);
    void StopRoutinesOf(GameObject& object);
    size_t routineCount() const;

    // --- construction: Awake hooks wait until the outermost scope closes.
    class ConstructionScope {
      public:
        explicit ConstructionScope(Engine& e) : engine_(e) { ++engine_.constructionDepth_; }
        ~ConstructionScope() { engine_.EndConstruction(); }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

      private:
        Engine& engine_;
    };
    bool IsConstructing() const { return constructionDepth_ > 0; }

  private:
    friend class Component;
    friend class GameObject;
    friend class PhysicsWorld;

    void QueueAwake(Component* component);
    void EndConstruction();
    void OnComponentAdded(Component& component);
    void OnComponentLive(Component& component);
    void OnComponentIdle(Component& component);

    void RunPendingStarts();
    void RunPhysicsStep();
    // Runs `Call` on the behaviour at `list[i]` if it has started and is active; drops it from
    // the list once its do-nothing default has run (`May` is off).
    template <bool Behaviour::*May, void (Behaviour::*Call)()>
    void RunListed(std::vector<Behaviour*>& list, size_t i);
    void DeliverContacts();
    void ResumeRoutines();
    void RunSlot(RoutineSlot& slot);
    void FinishFrame();
    void RunDestroyQueues();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ApplySceneLoad(const std::string& name);
    void AdvanceBackgroundLoad();
    void CompactRegistries();
    GameObject* InstantiateRoot(std::string_view path);

    Clocks clocks_;
    InputState input_;
    Scene scene_;
    ContentRegistry content_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::vector<std::unique_ptr<EngineService>> services_;
    std::unordered_map<std::type_index, EngineService*> serviceIndex_;

    // Behaviours in creation order, null once destroyed; those found to have no Update (no
    // FixedUpdate) drop out of the first (second) list.
    std::vector<Behaviour*> updaters_;
    std::vector<Behaviour*> fixedUpdaters_;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<Component>> pendingAwake_;
    int constructionDepth_ = 0;

    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    // No entry above is due before this game time.
    double nextDelayedDestroy_ = std::numeric_limits<double>::infinity();

    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    RoutineId nextRoutineId_ = 1;
    // What died in the registries since the last CompactRegistries.
    bool compactBehaviours_ = false;
    bool compactObjects_ = false;
    size_t deadRoutines_ = 0;

    std::optional<std::string> pendingSceneLoad_;
    std::shared_ptr<SceneLoadOperation> backgroundLoad_;
    bool quitRequested_ = false;
    Engine* previousCurrent_ = nullptr;
};

// Shorthands on the current engine, for game code.
inline GameObject* Instantiate(std::string_view path) {
    return Engine::Current().Instantiate(path);
}
inline GameObject* Instantiate(std::string_view path, Vec3 position, float rotation,
                               GameObject* parent = nullptr) {
    return Engine::Current().Instantiate(path, position, rotation, parent);
}
inline GameObject* Instantiate(std::string_view path, GameObject* parent) {
    return Engine::Current().Instantiate(path, parent);
}
inline void Destroy(GameObject* object, double delaySeconds = 0.0) {
    Engine::Current().Destroy(object, delaySeconds);
}
inline void Destroy(Component* component) {
    Engine::Current().Destroy(component);
}
inline GameObject* FindObject(std::string_view name) {
    return Engine::Current().scene().Find(name);
}
inline GameObject* FindWithTag(NameKey tag) {
    return Engine::Current().scene().FindWithTag(tag);
}
inline std::vector<GameObject*> FindGameObjectsWithTag(NameKey tag) {
    return Engine::Current().scene().FindGameObjectsWithTag(tag);
}

}  // namespace engine
