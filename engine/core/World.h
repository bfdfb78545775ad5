#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldSystem.h"

namespace engine {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    // Physics steps one frame may catch up; time beyond them is dropped, so a long frame or a tiny
    // step slows the game down instead of stalling it.
    int maximumFixedStepsPerFrame = 50;
    int frameCount = 0;
    bool inFixedStep = false;
};

// Builds a scene's content by name; installed by the content layer. Returns false when the scene
// does not exist or failed to load (the error is already logged).
using SceneBuilder = std::function<bool(World& world, Scene& scene)>;

// What a world starts with, given when it is created so that nothing has to be set afterwards in
// the right order: the world seeds the random numbers, sets the folders (an empty path keeps the
// current one) and takes the project's build order, physics step and scene builder.
struct WorldSettings {
    uint64_t seed = 0;
    std::string persistentDataPath;
    std::string contentPath;
    std::string streamingAssetsPath;
    std::vector<std::string> buildScenes;
    // Scenes loadable by name outside the build order (test arenas).
    std::vector<std::string> extraScenes;
    float fixedDeltaTime = 0.02f;
    SceneBuilder sceneBuilder;
};

// Thrown by World::Get when no world exists (the error is logged first).
struct NoWorldError : std::logic_error {
    NoWorldError() : std::logic_error("no world exists") {}
};

// Owns scenes, objects and systems, and runs the frame loop. One world is current at a time; game
// code reaches it through the static helpers (Time, GameObject::Find, FindObjectOfType, ...).
class World {
public:
    explicit World(const WorldSettings& settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current_; }
    // The current world; throws NoWorldError (after logging) when there is none.
    static World& Get();

    // One frame of `dt` unscaled seconds.
    void Step(float dt);
    void StepFrames(int frames, float dt = 1.0f / 60.0f);
    // Runs frames until `predicate` holds or `maxFrames` pass; returns whether it held.
    bool StepUntil(const std::function<bool()>& predicate, int maxFrames, float dt = 1.0f / 60.0f);

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }

    // Scenes.
    Scene* CreateScene(const std::string& name, int buildIndex = -1);
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene* keptScene() const { return keptScene_.get(); }
    // Holds template hierarchies: never awake, never found, never stepped.
    Scene* templateScene() const { return templateScene_.get(); }
    Scene* GetSceneByName(const std::string& name) const;

    std::vector<std::string> buildScenes;  // scene names in build order
    // Scenes that may be loaded by name though they are not in the build order (test arenas).
    std::vector<std::string> extraScenes;
    int BuildIndexOf(const std::string& name) const;
    // In the build order or among the extra scenes (anything when there is no build order).
    bool CanLoadScene(const std::string& name) const;
    SceneBuilder sceneBuilder;
    Delegate<Scene*, LoadSceneMode> sceneLoaded;
    Delegate<Scene*> sceneUnloaded;
    // Requests a load; it completes at the end of the frame. An unknown scene logs an error and
    // returns null.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once (outside a frame), for tests and start-up.
    bool LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    // Objects.
    GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr,
                                 Scene* scene = nullptr);
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    // Moves a root object with its hierarchy into `scene` (a loaded scene or the kept one), so that
    // it goes when that scene unloads. Only root objects move.
    void MoveGameObjectToScene(GameObject* object, Scene* scene);
    GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    Object* FindByInstanceId(int id) const;

    // Hooks on creation are held back while building a hierarchy; Awaken then runs Awake and
    // OnEnable over it in order.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild(GameObject* root);
    bool building() const { return buildDepth_ > 0; }

    // The frame hooks a component's class may lack; the frame walks pass by a component once its
    // class is found to lack one.
    static constexpr uint8_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;
    void DropHook(const Component* c, uint8_t hook) {
        if (c->worldSlot_ < components_.size() && components_[c->worldSlot_] == c)
            hooks_[c->worldSlot_] &= ~hook;
    }

    // Every live component in creation order (null entries are destroyed ones not yet removed).
    const std::vector<Component*>& allComponents() const { return components_; }
    // Changes whenever a component joins or leaves the world: a list of components found by a
    // search stays valid while it is unchanged.
    uint64_t componentsVersion() const { return componentsVersion_; }
    std::vector<GameObject*> RootObjectsInOrder() const;  // loaded scenes then kept objects

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        // The type test first: it is cheaper than the activity walk up the hierarchy.
        for (Component* c : components_)
            if (T* t = dynamic_cast<T*>(c))
                if (Findable(c, includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (T* t = dynamic_cast<T*>(c))
                if (Findable(c, includeInactive)) out.push_back(t);
        return out;
    }

    // Systems, created on first use.
    template <class S>
    S& System() {
        auto it = systemIndex_.find(typeid(S));
        if (it != systemIndex_.end()) return *static_cast<S*>(it->second);
        auto system = std::make_unique<S>(*this);
        S* raw = system.get();
        AddSystem(typeid(S), std::move(system));
        return *raw;
    }
    template <class S>
    S* FindSystem() const {
        auto it = systemIndex_.find(typeid(S));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // Application quit: OnApplicationQuit on every component, once.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Component bookkeeping used by GameObject and Behaviour.
    void OnComponentAttached(Component* c);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void ActivateHierarchy(GameObject* go);
    void DeactivateHierarchy(GameObject* go);
    int NextInstanceId() { return nextInstanceId_++; }
    void RegisterObject(Object* o);
    void UnregisterObject(Object* o);
    void OnRootChanged(GameObject* go, Scene* oldScene);

private:
    static bool Findable(const Component* c, bool includeInactive);
    void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
    void RunStarts();
    template <class F>
    void ForEachRunnable(uint8_t hook, F&& f);
    void ProcessDestroyed();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void FinishTeardown();
    bool Registered(const Object* o, int id) const;
    void MarkDestroyed(GameObject* go);
    void ProcessSceneLoads();
    void UnloadScene(Scene* scene);
    bool BuildScene(const std::string& name, LoadSceneMode mode);
    GameObject* InstantiateImpl(const GameObject* original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation);
    GameObject* CloneHierarchy(const GameObject* source, Transform* parent, Scene* scene,
                               std::unordered_map<const Object*, Object*>& map, bool root);

    static World* current_;
    World* previous_ = nullptr;
    TimeState time_;
    double fixedAccumulator_ = 0;
    int nextInstanceId_ = 1000;
    int nextSceneHandle_ = 1;
    int buildDepth_ = 0;
    bool quitRequested_ = false;
    bool quitDone_ = false;
    bool shuttingDown_ = false;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> keptScene_;
    std::unique_ptr<Scene> templateScene_;
    Scene* activeScene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<int, Object*> byId_;
    std::vector<Component*> components_;
    std::vector<uint8_t> hooks_;  // beside each entry of components_: the frame hooks it may have
    uint64_t componentsVersion_ = 0;
    std::vector<Ref<Component>> startQueue_;
    // Entries are checked against the instance registry before use, so an object destroyed some
    // other way meanwhile is skipped without searching the list.
    struct PendingDestroy {
        Object* object;
        int id;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    bool hasNullComponents_ = false;

    // Objects whose destroy hooks ran in the current teardown; they leave their lists in one pass
    // and their memory goes when the outermost teardown ends.
    struct Teardown {
        int depth = 0;
        std::vector<GameObject*> objects;
        std::vector<Transform*> parents;
        std::vector<Scene*> scenes;
    };
    Teardown teardown_;

    struct SceneLoadRequest {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
    };
    std::vector<SceneLoadRequest> sceneLoads_;

    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> orderedSystems_;
    std::unordered_map<std::type_index, WorldSystem*> systemIndex_;
};

// Free lookups over the current world.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Get().FindObjectsOfType<T>(includeInactive);
}
inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr) {
    return World::Get().Instantiate(original, parent);
}
inline GameObject* Instantiate(const GameObject* original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent = nullptr) {
    return World::Get().Instantiate(original, position, rotation, parent);
}

}  // namespace engine
