/*
 * Runs the life of game objects and components: creation, activation, the frame loop, destruction,
 * cloning and scene loading. Attached components go into one flat list, and Step walks it for the
 * update hooks, then carries out the destructions and scene loads requested meanwhile. Destruction
 * has stages: objects are marked dead, their hooks run, and their memory goes only when the
 * outermost teardown ends. Building delays activation in the same way, so that Awake sees a
 * finished hierarchy. Hooks may call back into nearly all of this, which is why lists are copied,
 * swapped out or walked by index.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/core/Application.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"

namespace engine {

World* World::current_ = nullptr;

// The new world becomes current at once and remembers the one before it. The kept and template
// scenes are held apart from scenes_, so a search by name or a Single load passes them by.
World::World(const WorldSettings& settings) {
    previous_ = current_;
    current_ = this;
    keptScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1, nextSceneHandle_++);
    templateScene_ = std::make_unique<Scene>("Templates", -1, nextSceneHandle_++);
    Random::InitState(settings.seed);
    // An empty path leaves the Application's present value alone.
    if (!settings.persistentDataPath.empty())
        Application::set_persistentDataPath(settings.persistentDataPath);
    if (!settings.contentPath.empty()) Application::set_contentPath(settings.contentPath);
    if (!settings.streamingAssetsPath.empty())
        Application::set_streamingAssetsPath(settings.streamingAssetsPath);
    buildScenes = settings.buildScenes;
    extraScenes = settings.extraScenes;
    time_.fixedDeltaTime = settings.fixedDeltaTime;
    sceneBuilder = settings.sceneBuilder;
}

World::~World() {
    World* saved = current_;
    // Hooks and systems that ask for the current world during the teardown must get this one, even
    // when another is current.
    current_ = this;
    shuttingDown_ = true;
    for (WorldSystem* s : orderedSystems_) s->Shutdown();
    // Objects go before systems, so that components can still unregister from them.
    std::vector<GameObject*> roots;
    for (auto& scene : scenes_)
        for (GameObject* go : scene->roots_) roots.push_back(go);
    for (GameObject* go : keptScene_->roots_) roots.push_back(go);
    for (GameObject* go : templateScene_->roots_) roots.push_back(go);
    // Holding the depth above zero puts off the freeing until the hooks of all the roots have run,
    // so a hook can still reach objects of a root torn down earlier.
    ++teardown_.depth;
    for (GameObject* go : roots) {
        MarkDestroyed(go);
        DestroyNow(go);
    }
    if (--teardown_.depth == 0) FinishTeardown();
    objects_.clear();
    // These two hold plain pointers to the systems, so they are emptied before their owners are
    // released.
    orderedSystems_.clear();
    systemIndex_.clear();
    // Systems may hold resources that refer to each other; release in reverse order of creation.
    while (!systems_.empty()) systems_.pop_back();
    // If this world was current, the one before it takes over; otherwise the current one stays.
    current_ = saved == this ? previous_ : saved;
    // The last world gone: the next one starts without this one's stores, hooks and singletons.
    if (!current_) ProcessState::Reset();
}

World& World::Get() {
    if (!current_) {
        // A call that needs the world made before any exists, or after the last one went, is an
        // ordering mistake of the caller: standing in a hidden world would only hide it.
        Log::Error("No world exists: create an engine::World before using the scene, time or object helpers");
        throw NoWorldError();
    }
    return *current_;
}

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
    WorldSystem* raw = system.get();
    systems_.push_back(std::move(system));
    systemIndex_[type] = raw;
    orderedSystems_.push_back(raw);
    // The sort is stable, so systems of equal Order keep the order in which they were added.
    std::stable_sort(orderedSystems_.begin(), orderedSystems_.end(),
                     [](WorldSystem* a, WorldSystem* b) { return a->Order() < b->Order(); });
}

// ---------------------------------------------------------------- frame loop

template <class F>
void World::ForEachRunnable(uint8_t hook, F&& f) {
    // The length is taken once, so components attached by a hook wait for the next walk. The
    // second bound in the loop covers a list that has become shorter meanwhile.
    size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        // Most components have few of the hooks: the walk reads only the flags of those without.
        if (!(hooks_[i] & hook)) continue;
        Component* c = components_[i];
        // Disabled, dead or not yet started components are passed over. One created during Update
        // therefore gets no LateUpdate in that frame, as its Start comes with the next RunStarts.
        if (c && c->started_ && c->enabledState_ && c->IsAlive()) f(c);
    }
}

void World::RunStarts() {
    while (!startQueue_.empty()) {
        std::vector<Ref<Component>> batch;
        // The queue is swapped out because Start may enable more components; they form the next
        // batch of the same call. A component destroyed while waiting gives a null reference.
        batch.swap(startQueue_);
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared even when the component is disabled by now, so that enabling it later can
            // queue it again.
            c->queuedForStart_ = false;
            if (c->enabledState_ && !c->started_) {
                // Set before the call, so that nothing Start does can run it a second time.
                c->started_ = true;
                c->Start();
            }
        }
    }
}

void World::Step(float dt) {
    World* saved = current_;
    current_ = this;
    TimeState& t = time_;
    t.frameCount++;
    t.unscaledDeltaTime = dt;
    // The frame time is capped first and scaled afterwards. With dt 0.5, a maximum of 0.1 and a
    // scale of 0.5, game time moves by 0.05 while unscaled time moves by the full 0.5.
    t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
    t.unscaledTime += dt;
    t.realtimeSinceStartup += dt;
    t.time += t.deltaTime;

    // Over a copy: a system's turn may create another (a click starting the first task makes the
    // task scheduler), which reorders the list; the new one takes its turns from the next frame.
    const std::vector<WorldSystem*> preFrame = orderedSystems_;
    for (WorldSystem* s : preFrame) s->PreFrame();
    // Components enabled since the last frame get their Start before their first FixedUpdate.
    RunStarts();

    fixedAccumulator_ += t.deltaTime;
    if (t.fixedDeltaTime > 0) {
        int steps = 0;
        // Whole fixed steps are taken from the accumulated time and the rest is carried over: 0.05
        // at a step of 0.02 gives two steps and leaves 0.01. The small tolerance keeps rounding
        // from delaying a step that is due.
        while (fixedAccumulator_ + 1e-7 >= t.fixedDeltaTime) {
            // Past the limit the backlog is dropped. With a limit of 3 and time for 5 steps, three
            // run and the rest is forgotten, so a slow frame does not burden the following ones.
            if (steps++ >= t.maximumFixedStepsPerFrame) {
                fixedAccumulator_ = 0;
                break;
            }
            fixedAccumulator_ -= t.fixedDeltaTime;
            t.fixedTime += t.fixedDeltaTime;
            t.inFixedStep = true;
            ForEachRunnable(kFixedUpdateHook, [](Component* c) { c->FixedUpdate(); });
            // By index, because a system's turn may add another and so reallocate and reorder the
            // list.
            for (size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->FixedStep();
            t.inFixedStep = false;
        }
    }

    // Starts what the fixed steps enabled, so that it takes part in this frame's Update.
    RunStarts();
    ForEachRunnable(kUpdateHook, [](Component* c) { c->Update(); });
    for (size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->AfterUpdate();
    for (size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->Animate();
    ForEachRunnable(kLateUpdateHook, [](Component* c) { c->LateUpdate(); });
    for (size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->EndOfFrame();
    ProcessDestroyed();
    ProcessSceneLoads();
    // Loading a scene runs hooks and handlers that may call Destroy; this second pass carries that
    // out in the same frame.
    ProcessDestroyed();

    // Destroyed components leave null slots during the frame, so that the indexes of running walks
    // hold. Here the gaps are closed: A, null, C becomes A, C and C's slot changes from 2 to 1.
    // hooks_ is parallel to components_ and must be moved in step.
    if (hasNullComponents_) {
        size_t kept = 0;
        for (size_t i = 0; i < components_.size(); ++i)
            if (Component* c = components_[i]) {
                c->worldSlot_ = kept;
                hooks_[kept] = hooks_[i];
                components_[kept++] = c;
            }
        components_.resize(kept);
        hooks_.resize(kept);
        hasNullComponents_ = false;
    }
    // With no world current before the call, this one stays current.
    current_ = saved ? saved : this;
}

void World::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

// The predicate is asked before each step and once after the last, so it is asked even when
// maxFrames is 0, and nothing is stepped if it already holds.
bool World::StepUntil(const std::function<bool()>& predicate, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Step(dt);
    }
    return predicate();
}

// ---------------------------------------------------------------- objects

void World::RegisterObject(Object* o) {
    byId_[o->GetInstanceID()] = o;
}

void World::UnregisterObject(Object* o) {
    byId_.erase(o->GetInstanceID());
}

Object* World::FindByInstanceId(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

// A parent decides the scene and `scene` is then ignored. Without either, the active scene is
// taken, and one named "Untitled" is made if there is none.
GameObject* World::CreateGameObject(const std::string& name, Transform* parent, Scene* scene) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(this, name));
    GameObject* go = owned.get();
    // The object's index in objects_, by which FinishTeardown finds its owner without a search.
    go->worldSlot_ = objects_.size();
    objects_.push_back(std::move(owned));
    RegisterObject(go);
    if (parent) {
        go->scene_ = parent->gameObject()->scene_;
    } else {
        if (!scene) scene = activeScene_;
        if (!scene) scene = activeScene_ = CreateScene("Untitled");
        go->scene_ = scene;
    }
    // Scene and active state are set before the transform is attached, because OnComponentAttached
    // reads both.
    go->activeInHierarchy_ = parent ? parent->gameObject()->activeInHierarchy_ : true;
    auto transform = std::make_unique<Transform>();
    go->transform_ = transform.get();
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    } else {
        go->scene_->roots_.push_back(go);
    }
    go->Attach(std::move(transform));
    return go;
}

void World::OnComponentAttached(Component* c) {
    RegisterObject(c);
    // The component's index in both parallel lists; both must grow together. All three hooks are
    // marked at first, so the frame loop tries each of them.
    c->worldSlot_ = components_.size();
    components_.push_back(c);
    hooks_.push_back(kFixedUpdateHook | kUpdateHook | kLateUpdateHook);
    ++componentsVersion_;
    GameObject* go = c->gameObject();
    // During a build the component only gets listed, and EndBuild or BuildScene activates it
    // later. Components of templates are not activated here at all.
    if (!building() && go->activeInHierarchy_ && go->scene_ != templateScene_.get()) ActivateComponent(c);
}

// Awake runs once, even on a disabled component; OnEnable follows only if the component is
// enabled, and Start is merely queued for RunStarts.
void World::ActivateComponent(Component* c) {
    if (!c->IsAlive()) return;
    GameObject* go = c->gameObject();
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed the component or deactivated its object, and then OnEnable must
        // not follow.
        if (!c->IsAlive() || !go->activeInHierarchy_) return;
    }
    // The flag says what is wanted, enabledState_ whether OnEnable has run without its OnDisable.
    // Comparing the two keeps the hooks paired, and setting the state before the hook stops a
    // nested call from repeating it.
    if (c->IsEnabledFlag() && !c->enabledState_) {
        c->enabledState_ = true;
        c->OnEnable();
        if (!c->started_ && !c->queuedForStart_) {
            c->queuedForStart_ = true;
            startQueue_.emplace_back(c);
        }
    }
}

// started_ is left alone, so a component enabled again gets OnEnable but no second Start.
void World::DeactivateComponent(Component* c) {
    if (c->enabledState_) {
        c->enabledState_ = false;
        c->OnDisable();
    }
}

void World::ActivateHierarchy(GameObject* go) {
    // An inactive object ends the descent, so nothing below it awakes either.
    if (!go || !go->activeInHierarchy_ || !go->IsAlive() || go->scene_ == templateScene_.get()) return;
    // Components and children are copied, since Awake and OnEnable may add to both lists. What
    // they add is activated as it is attached, not by this walk.
    std::vector<Component*> list;
    for (auto& c : go->components_) list.push_back(c.get());
    for (Component* c : list) ActivateComponent(c);
    std::vector<Transform*> children = go->transform_->children();
    for (Transform* child : children) ActivateHierarchy(child->gameObject());
}

void World::DeactivateHierarchy(GameObject* go) {
    if (!go) return;
    for (auto& c : go->components_) DeactivateComponent(c.get());
    for (Transform* child : go->transform_->children()) DeactivateHierarchy(child->gameObject());
}

void World::EndBuild(GameObject* root) {
    if (buildDepth_ > 0) --buildDepth_;
    // Only the outermost build activates. An Instantiate inside a scene's builder ends with the
    // depth still above zero, and its copy awakes when BuildScene activates the scene's roots.
    if (buildDepth_ == 0 && root) ActivateHierarchy(root);
}

// Templates and dead components are never found, not even when inactive ones are asked for.
bool World::Findable(const Component* c, bool includeInactive) {
    if (!c || !c->IsAlive()) return false;
    const GameObject* go = c->gameObject();
    if (go->scene() == go->world()->templateScene()) return false;
    if (includeInactive) return true;
    return go->activeInHierarchy() && c->IsEnabledFlag();
}

std::vector<GameObject*> World::RootObjectsInOrder() const {
    std::vector<GameObject*> out;
    for (auto& scene : scenes_)
        for (GameObject* go : scene->roots_) out.push_back(go);
    for (GameObject* go : keptScene_->roots_) out.push_back(go);
    return out;
}

// Makes the whole subtree count as dead at once, while its hooks and memory wait for DestroyNow.
// pendingDestroy_ keeps a second Destroy from queuing any of it again.
void World::MarkDestroyed(GameObject* go) {
    go->pendingDestroy_ = true;
    for (auto& c : go->components_) c->MarkDead();
    go->MarkDead();
    for (Transform* child : go->transform_->children()) MarkDestroyed(child->gameObject());
}

void World::Destroy(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->pendingDestroy_) return;
        MarkDestroyed(go);
        // The id is kept beside the pointer because the object may be gone when the queue is read;
        // Registered then tells the entry is stale.
        pendingDestroy_.push_back({go, go->GetInstanceID()});
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error(
                "Destroying the transform component is not permitted. Destroy the GameObject instead.");
            return;
        }
        if (!c->IsAlive()) return;
        c->MarkDead();
        pendingDestroy_.push_back({c, c->GetInstanceID()});
    }
}

// Runs the hooks before returning. An object already queued by Destroy may be taken early in this
// way, as its queue entry no longer matches a registered object and is skipped.
void World::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (!go->pendingDestroy_) MarkDestroyed(go);
        DestroyNow(go);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) return;
        c->MarkDead();
        DestroyComponentNow(c);
    }
}

void World::ProcessDestroyed() {
    // Destroy handlers may destroy more; run until nothing is left.
    ++teardown_.depth;
    while (!pendingDestroy_.empty()) {
        std::vector<PendingDestroy> batch;
        batch.swap(pendingDestroy_);
        for (const PendingDestroy& entry : batch) {
            if (!Registered(entry.object, entry.id)) continue;  // already gone with its object
            if (auto* go = dynamic_cast<GameObject*>(entry.object))
                DestroyNow(go);
            else
                DestroyComponentNow(static_cast<Component*>(entry.object));
        }
    }
    if (--teardown_.depth == 0) FinishTeardown();
}

// Looks the id up and compares addresses only, so `o` may point at an object that was already
// freed.
bool World::Registered(const Object* o, int id) const {
    auto it = byId_.find(id);
    return it != byId_.end() && it->second == o;
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (go->tearingDown_) return;  // goes with its object, whose teardown runs its hooks
    if (c->enabledState_) {
        c->enabledState_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    // The slot is emptied rather than erased, so that indexes hold for walks in progress; Step
    // closes the gap.
    if (c->worldSlot_ < components_.size() && components_[c->worldSlot_] == c) {
        components_[c->worldSlot_] = nullptr;
        hooks_[c->worldSlot_] = 0;
        hasNullComponents_ = true;
        ++componentsVersion_;
    }
    UnregisterObject(c);
    auto& list = go->components_;
    auto owned = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    // Erasing the owner deletes the component, so this must stay the last use of `c`.
    if (owned != list.end()) list.erase(owned);
}

// Works in passes over the subtree: collect, run the hooks, unregister, and note which list the
// root must leave. Freeing is left to FinishTeardown, when the outermost depth returns to zero.
void World::DestroyNow(GameObject* go) {
    if (go->tearingDown_) return;
    ++teardown_.depth;
    // The whole subtree, parents before children in hierarchy order.
    std::vector<GameObject*>& gone = teardown_.objects;
    const size_t first = gone.size();
    // Children are pushed in reverse so that they are popped in order. With A holding B and C, and
    // B holding D, the list becomes A, B, D, C. Objects that a surrounding teardown has already
    // taken are passed over.
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->tearingDown_) continue;
        g->tearingDown_ = true;
        gone.push_back(g);
        const auto& children = g->transform_->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    // The range is fixed before any hook runs. An object destroyed by a hook is appended beyond it
    // and handled by that nested call with its own range.
    const size_t last = gone.size();
    // Disable and destroy handlers first; they may destroy more, which joins this teardown. Indexes,
    // because handlers may add components or grow the teardown list.
    for (size_t i = first; i < last; ++i) {
        GameObject* g = gone[i];
        // All components of an object are disabled before the first is destroyed, so an OnDestroy
        // finds its neighbours disabled.
        for (size_t k = 0; k < g->components_.size(); ++k) {
            Component* c = g->components_[k].get();
            if (c->enabledState_) {
                c->enabledState_ = false;
                c->OnDisable();
            }
        }
        for (size_t k = 0; k < g->components_.size(); ++k) {
            Component* c = g->components_[k].get();
            if (c->awoken_) {
                // Cleared first, so that OnDestroy cannot run twice for this component.
                c->awoken_ = false;
                c->OnDestroy();
            }
        }
    }
    // Unregistering waits until all hooks of the subtree have run, so during them its objects can
    // still be found by id.
    for (size_t i = first; i < last; ++i) {
        GameObject* g = gone[i];
        for (auto& c : g->components_) {
            c->MarkDead();
            if (c->worldSlot_ < components_.size() && components_[c->worldSlot_] == c.get()) {
                components_[c->worldSlot_] = nullptr;
                hooks_[c->worldSlot_] = 0;
                hasNullComponents_ = true;
                ++componentsVersion_;
            }
            UnregisterObject(c.get());
        }
        g->MarkDead();
        UnregisterObject(g);
    }
    // The subtree's root leaves its parent's or scene's list when the teardown ends.
    if (Transform* parent = go->transform_->parent_) {
        // Comparing with the last entry avoids most repeats when siblings go one after another;
        // FinishTeardown removes the others.
        if (teardown_.parents.empty() || teardown_.parents.back() != parent)
            teardown_.parents.push_back(parent);
    } else if (go->scene_) {
        if (teardown_.scenes.empty() || teardown_.scenes.back() != go->scene_)
            teardown_.scenes.push_back(go->scene_);
    }
    if (--teardown_.depth == 0) FinishTeardown();
}

// Takes the departing objects out of the lists that held them and frees them. Each list is swept
// once however many leave it, so destroying a thousand children of one parent does not search its
// list a thousand times.
void World::FinishTeardown() {
    Teardown done;
    // The record is moved out first, so a teardown begun while this one is freeing starts with an
    // empty record of its own.
    std::swap(done, teardown_);
    auto leaving = [](auto* item) {
        if constexpr (std::is_same_v<decltype(item), Transform*>)
            return item->gameObject()->tearingDown_;
        else
            return item->tearingDown_;
    };
    // Sorting brings equal pointers together, which std::unique needs in order to drop them.
    std::sort(done.parents.begin(), done.parents.end());
    done.parents.erase(std::unique(done.parents.begin(), done.parents.end()), done.parents.end());
    for (Transform* parent : done.parents) {
        if (parent->gameObject()->tearingDown_) continue;  // goes as a whole
        auto& s = parent->children_;
        s.erase(std::remove_if(s.begin(), s.end(), leaving), s.end());
    }
    std::sort(done.scenes.begin(), done.scenes.end());
    done.scenes.erase(std::unique(done.scenes.begin(), done.scenes.end()), done.scenes.end());
    for (Scene* scene : done.scenes) {
        // A handler may have unloaded the scene meanwhile.
        bool exists =
            scene == keptScene_.get() || scene == templateScene_.get() ||
            std::any_of(scenes_.begin(), scenes_.end(), [scene](auto& p) { return p.get() == scene; });
        if (!exists) continue;
        auto& roots = scene->roots_;
        roots.erase(std::remove_if(roots.begin(), roots.end(), leaving), roots.end());
    }
    // Memory, children before parents.
    for (auto it = done.objects.rbegin(); it != done.objects.rend(); ++it) {
        GameObject* g = *it;
        // Components go while their object still exists, so their destructors can reach it.
        g->components_.clear();
        size_t slot = g->worldSlot_;
        if (slot < objects_.size() && objects_[slot].get() == g) {
            // The last object takes the freed place, which avoids shifting the rest: freeing A
            // from A, B, C leaves C, B, and C's slot becomes 0. objects_ is therefore not in order
            // of creation.
            std::swap(objects_[slot], objects_.back());
            objects_[slot]->worldSlot_ = slot;
            objects_.pop_back();
        }
    }
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->transform_->parent_) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    // The kept scene is not in scenes_, so a Single load, which unloads what is listed there,
    // leaves the object alone.
    MoveGameObjectToScene(go, keptScene_.get());
}

void World::MoveGameObjectToScene(GameObject* go, Scene* scene) {
    if (!go || !scene) return;
    if (go->transform_->parent_) {
        Log::Warning("MoveGameObjectToScene only works for root GameObjects.");
        return;
    }
    if (go->scene_ == scene) return;
    Scene* old = go->scene_;
    if (old) {
        auto& roots = old->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
    scene->roots_.push_back(go);
    // The scene is stored on each object, so the whole subtree has to be marked, not just the root
    // that changes lists.
    std::function<void(GameObject*)> mark = [&](GameObject* g) {
        g->scene_ = scene;
        g->kept_ = scene == keptScene_.get();
        for (Transform* child : g->transform_->children()) mark(child->gameObject());
    };
    mark(go);
}

void World::OnRootChanged(GameObject* go, Scene* oldScene) {
    Transform* parent = go->transform_->parent_;
    // A new parent's scene wins, then the scene the object was in, then the active one. Only the
    // marks on the subtree are updated here, not the scenes' root lists.
    Scene* scene = parent ? parent->gameObject()->scene_ : (oldScene ? oldScene : activeScene_);
    std::function<void(GameObject*)> mark = [&](GameObject* g) {
        g->scene_ = scene;
        g->kept_ = scene == keptScene_.get();
        for (Transform* child : g->transform_->children()) mark(child->gameObject());
    };
    mark(go);
}

// ---------------------------------------------------------------- instantiate

GameObject* World::CloneHierarchy(const GameObject* source, Transform* parent, Scene* scene,
                                  std::unordered_map<const Object*, Object*>& map, bool root) {
    // Copies structure only: objects, local poses and blank components. `map` records the copy of
    // each original, and InstantiateImpl fills in the fields once the whole hierarchy exists,
    // because a field may refer to any part of it.
    GameObject* copy = CreateGameObject(root ? source->name() + "(Clone)" : source->name(), parent, scene);
    copy->tag_ = source->tag_;
    copy->layer_ = source->layer_;
    copy->activeSelf_ = source->activeSelf_;
    // Worked out from the new parent, not taken from the source: an active source copied under an
    // inactive parent gives an inactive copy.
    copy->activeInHierarchy_ =
        (parent ? parent->gameObject()->activeInHierarchy_ : true) && copy->activeSelf_;
    copy->transform_->localPosition_ = source->transform_->localPosition_;
    copy->transform_->localRotation_ = source->transform_->localRotation_;
    copy->transform_->localScale_ = source->transform_->localScale_;
    // The pose was written past the setters, so the change is reported once here.
    copy->transform_->Changed();
    map[source] = copy;
    map[source->transform_] = copy->transform_;
    for (auto& c : source->components_) {
        // CreateGameObject has already made the copy's transform, and dead components are not
        // carried over.
        if (c.get() == source->transform_ || !c->IsAlive()) continue;
        const Component& original = *c;
        const TypeInfo* info = TypeRegistry::Instance().Of(original);
        if (!info || !info->create) {
            Log::Error("Instantiate: component type {0} of {1} is not registered; skipped",
                       TypeRegistry::NameOf(typeid(original)), source->name());
            continue;
        }
        Component* made = copy->Attach(info->create());
        map[c.get()] = made;
    }
    for (Transform* child : source->transform_->children())
        CloneHierarchy(child->gameObject(), copy->transform_, scene, map, false);
    return copy;
}

GameObject* World::Instantiate(const GameObject* original, Transform* parent) {
    return InstantiateImpl(original, parent, nullptr, nullptr);
}

GameObject* World::Instantiate(const GameObject* original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent) {
    return InstantiateImpl(original, parent, &position, &rotation);
}

GameObject* World::InstantiateImpl(const GameObject* original, Transform* parent, const Vector3* position,
                                   const Quaternion* rotation) {
    if (!original) {
        Log::Error("The Object you want to instantiate is null.");
        return nullptr;
    }
    // A parented copy joins its parent's scene, whichever scene is active.
    Scene* scene = parent ? parent->gameObject()->scene_ : activeScene_;
    if (!scene) scene = activeScene_ = CreateScene("Untitled");
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::shared_ptr<Asset>> assets;
    // Keeps Awake and OnEnable from running until the fields and the position are in place.
    BeginBuild();
    GameObject* copy = CloneHierarchy(original, parent, scene, map, true);
    // Fields go through the one declaration; references inside the copied hierarchy point at the copies.
    for (auto& [src, dst] : map) {
        auto* from = dynamic_cast<const Component*>(src);
        auto* to = dynamic_cast<Component*>(dst);
        if (!from || !to || dynamic_cast<const Transform*>(from)) continue;
        JsonFieldWriter writer;
        // References are written as instance ids and assets as positions in `assets`, so both
        // survive the passage through JSON. The asset itself is shared by original and copy, not
        // duplicated.
        writer.refWriter = [](Object* o) -> Json { return o ? Json{{"id", o->GetInstanceID()}} : Json(); };
        writer.assetWriter = [&assets](const std::shared_ptr<Asset>& a) -> Json {
            if (!a) return Json();
            assets.push_back(a);
            return Json(assets.size() - 1);
        };
        // Fields serves reading and writing alike and so is not const; here the writer only
        // collects the original's values.
        const_cast<Component*>(from)->Fields(writer);
        JsonFieldReader reader(writer.result());
        reader.refResolver = [this, &map](const Json& j, std::string&) -> Object* {
            if (!j.is_object() || !j.contains("id")) return nullptr;
            Object* o = FindByInstanceId(j["id"].get<int>());
            // A reference to the original's own child becomes one to the copy's child, while a
            // reference to an object outside the hierarchy stays as it is. An unknown id ends as
            // null.
            auto it = map.find(o);
            return it != map.end() ? it->second : o;
        };
        reader.assetResolver = [&assets](const Json& j, const std::type_info&,
                                         std::string&) -> std::shared_ptr<Asset> {
            if (!j.is_number_unsigned() || j.get<size_t>() >= assets.size()) return nullptr;
            return assets[j.get<size_t>()];
        };
        to->Fields(reader);
        // The enabled flag is carried over separately from the fields.
        if (auto* fb = dynamic_cast<const Behaviour*>(from))
            static_cast<Behaviour*>(to)->set_enabled(fb->enabled());
    }
    // Placed before its hooks run, so Awake sees the final position.
    if (position) copy->transform_->SetPositionAndRotation(*position, *rotation);
    EndBuild(copy);
    return copy;
}

// ---------------------------------------------------------------- scenes

Scene* World::CreateScene(const std::string& name, int buildIndex) {
    // A negative index means look it up by name; it stays -1 for a scene outside the build list.
    if (buildIndex < 0) buildIndex = BuildIndexOf(name);
    scenes_.push_back(std::make_unique<Scene>(name, buildIndex, nextSceneHandle_++));
    Scene* scene = scenes_.back().get();
    // The first scene becomes active, which also covers a Single load after all the old scenes
    // have gone.
    if (!activeScene_) activeScene_ = scene;
    return scene;
}

Scene* World::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

int World::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < buildScenes.size(); ++i)
        if (buildScenes[i] == name) return static_cast<int>(i);
    return -1;
}

// An empty build list permits any name; otherwise the name must be in it or among the extra
// scenes.
bool World::CanLoadScene(const std::string& name) const {
    return buildScenes.empty() || BuildIndexOf(name) >= 0 ||
           std::find(extraScenes.begin(), extraScenes.end(), name) != extraScenes.end();
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!CanLoadScene(name)) {
        Log::Error("Scene '{0}' couldn't be loaded because it has not been added to the build settings",
                   name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->SetProgress(0.0f);
    // Only queued: ProcessSceneLoads builds it near the end of a Step, so the caller's frame
    // finishes with the old scene in place.
    sceneLoads_.push_back({name, mode, op});
    return op;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes.size())) {
        Log::Error(
            "Scene with build index {0} couldn't be loaded because it has not been added to the build "
            "settings",
            buildIndex);
        return nullptr;
    }
    return LoadSceneAsync(buildScenes[static_cast<size_t>(buildIndex)], mode);
}

bool World::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    if (!CanLoadScene(name)) {
        Log::Error("Scene '{0}' couldn't be loaded because it has not been added to the build settings",
                   name);
        return false;
    }
    World* saved = current_;
    current_ = this;
    bool ok = BuildScene(name, mode);
    // Carries out what Destroy queued during the load, as there may be no Step soon to do it.
    ProcessDestroyed();
    current_ = saved ? saved : this;
    return ok;
}

void World::UnloadScene(Scene* scene) {
    // Copied because hooks may create or destroy roots. The raised depth joins all the roots into
    // one teardown, so scene->roots_ is swept a single time.
    std::vector<GameObject*> roots = scene->roots_;
    ++teardown_.depth;
    for (GameObject* go : roots) {
        if (!go->pendingDestroy_) MarkDestroyed(go);
        DestroyNow(go);
    }
    if (--teardown_.depth == 0) FinishTeardown();
    scene->loaded_ = false;
    // Raised while the Scene object still exists; it is erased below, and pointers to it are
    // invalid afterwards.
    sceneUnloaded.Raise(scene);
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](auto& p) { return p.get() == scene; });
    if (activeScene_ == scene) activeScene_ = nullptr;
    if (it != scenes_.end()) scenes_.erase(it);
    // If the active scene was unloaded, the first remaining one takes its place.
    if (!activeScene_ && !scenes_.empty()) activeScene_ = scenes_.front().get();
}

bool World::BuildScene(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // The scenes are listed first because UnloadScene erases from scenes_.
        std::vector<Scene*> old;
        for (auto& s : scenes_) old.push_back(s.get());
        for (Scene* s : old) UnloadScene(s);
    }
    Scene* scene = CreateScene(name, BuildIndexOf(name));
    if (mode == LoadSceneMode::Single) activeScene_ = scene;
    // Taken after CreateScene, so an Additive load into a world without an active scene leaves the
    // new one active.
    Scene* savedActive = activeScene_;
    // While the builder runs, objects created without a parent or scene fall into the new scene.
    activeScene_ = scene;
    bool ok = true;
    BeginBuild();
    if (sceneBuilder) ok = sceneBuilder(*this, *scene);
    // Null, because a scene may have many roots; they are activated one by one below.
    EndBuild(nullptr);
    std::vector<GameObject*> roots = scene->roots_;
    for (GameObject* go : roots) ActivateHierarchy(go);
    if (mode == LoadSceneMode::Additive) activeScene_ = savedActive;
    // When the builder fails, its objects stay and have been activated, but sceneLoaded is not
    // raised.
    if (!ok) return false;
    sceneLoaded.Raise(scene, mode);
    return true;
}

void World::ProcessSceneLoads() {
    while (!sceneLoads_.empty()) {
        std::vector<SceneLoadRequest> batch;
        // Loads requested while a scene is being built form the next batch and run in this same
        // call.
        batch.swap(sceneLoads_);
        for (auto& request : batch) {
            request.operation->SetProgress(0.9f);
            BuildScene(request.name, request.mode);
            request.operation->Finish();
        }
    }
}

// ---------------------------------------------------------------- quit

void World::Quit() {
    // The quit hooks run once, however often this is called, even from inside one of them.
    if (quitDone_) return;
    quitDone_ = true;
    quitRequested_ = true;
    // Collected first, since a hook may change components_. The references turn null for
    // components that an earlier hook destroyed.
    std::vector<Ref<Component>> list;
    for (Component* c : components_)
        if (c && c->IsAlive() && c->enabledState_) list.emplace_back(c);
    for (auto& ref : list)
        if (Component* c = ref.get()) c->OnApplicationQuit();
}

}  // namespace engine
