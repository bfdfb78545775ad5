/*
 * Lends copies of template objects from pools keyed by the template's name. A copy moves between
 * two states: idle in `storage`, inactive under its pool's wrapper, or lent in `itemsInUse`,
 * active in the current scene. Lending makes a copy on the spot if none is idle and queues a
 * refill when it takes the last one; AutoFill works that queue off gradually. Lending, returning
 * and refilling all start with ReleaseDestroyed, so that the lists and counts they rely on leave
 * out copies destroyed elsewhere.
 */
#include "foundation/PoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/RectTransform.h"
#include "foundation/IInitable.h"

using engine::GameObject;
using engine::Log;
using engine::Quaternion;
using engine::Vector3;

void PoolManager::OnStart() {
    slowUpdateProc = std::make_unique<SlowUpdateProc>([this] { DebugRefresh(); }, 10.0f);
    autoFillUpdateProc = std::make_unique<SlowUpdateProc>([this] { AutoFill(); }, 0.6f);
}

void PoolManager::FixedUpdate() {
    // The timers exist only after OnStart, which a duplicate manager never reaches because
    // SingletonAwake returns early for it. Both are created together, so testing one is enough.
    if (!slowUpdateProc) return;
    float dt = engine::Time::deltaTime();
    slowUpdateProc->ProceedOnFixedUpdate(dt);
    autoFillUpdateProc->ProceedOnFixedUpdate(dt);
}

void PoolManager::Fields(engine::FieldVisitor& v) {
    MonoSingleton<PoolManager>::Fields(v);
    v("IsDebug", IsDebug);
    v("TotalItemsCount", TotalItemsCount);
    v("ItemInUseCount", ItemInUseCount);
}

void PoolManager::DebugRefresh() {
    if (!IsDebug) return;
    DebugArray.clear();
    // Lists only copies that were lent while IsDebug was on, as no others get a debug entry.
    for (auto& [id, lent] : itemsInUse)
        if (debugItemsInUse.count(id)) DebugArray.push_back(lent.object);
}

// A lent copy destroyed elsewhere (with its scene, say) gives its place in the pool back.
void PoolManager::ReleaseDestroyed() {
    for (auto it = itemsInUse.begin(); it != itemsInUse.end();) {
        if (it->second.object) {
            ++it;
            continue;
        }
        auto config = poolConfigsByName.find(it->second.pool);
        // The pool's own count has to drop too, or lost copies would keep counting towards
        // MaximumCount.
        if (config != poolConfigsByName.end()) config->second->itemsInUse--;
        ItemInUseCount--;
        debugItemsInUse.erase(it->first);
        it = itemsInUse.erase(it);
    }
    activeItems.erase(std::remove_if(activeItems.begin(), activeItems.end(), [](auto& r) { return !r; }),
                      activeItems.end());
    // Lending dereferences the last idle handle without a check, so dead handles must not stay in
    // these lists.
    for (auto& [name, idle] : storage)
        idle.erase(std::remove_if(idle.begin(), idle.end(), [](auto& r) { return !r; }), idle.end());
    eventProcessor.Purge();
}

namespace {

// A UI element keeps its local layout under its new parent; anything else keeps its world pose.
bool IsUIElement(const GameObject* go) {
    return go->GetComponent<engine::RectTransform>() != nullptr;
}

}  // namespace

// Makes an inactive copy under the pool's wrapper and counts it in the total. The caller has to
// put it in the idle list; null means that the template is gone or could not be instantiated.
GameObject* PoolManager::CreateCopy(PoolConfig& config) {
    GameObject* prefab = config.Prefab.get();
    if (!prefab) return nullptr;
    GameObject* copy =
        engine::Instantiate(prefab, config.wrapper ? config.wrapper->transform() : transform());
    if (!copy) return nullptr;
    if (!IsUIElement(copy)) copy->transform()->set_position(Vector3::zero());
    copy->SetActive(false);
    TotalItemsCount++;
    return copy;
}

void PoolManager::InitPoolingPrefab(GameObject* prefab, int initialCount) {
    if (!prefab) {
        Log::Error("PoolManager: no template to pool");
        return;
    }
    const std::string& name = prefab->name();
    // The first template with a given name defines the pool. A later call with that name returns
    // here, so its `initialCount` has no effect and a different template of the same name shares
    // the existing pool.
    if (storage.count(name)) return;
    if (name.find("(Clone)") != std::string::npos) {
        Log::Error("Prefab based objects are only allowed");
        return;
    }
    auto config = std::make_unique<PoolConfig>();
    config->Prefab = prefab;
    config->InitialCount = initialCount;
    config->MaximumCount = 100;
    // Remembers which component types want Init and DeInit, so that lending and returning need not
    // probe every component type again.
    for (auto& c : prefab->components())
        if (dynamic_cast<IInitable*>(c.get())) config->InitableComponents.emplace_back(typeid(*c));
    GameObject* wrapper = gameObject()->world()->CreateGameObject(name + "_Pool", transform());
    wrapper->transform()->set_position(Vector3::zero());
    config->wrapper = wrapper;
    std::vector<engine::Ref<GameObject>> idle;
    for (int i = 0; i < config->InitialCount; ++i)
        if (GameObject* copy = CreateCopy(*config)) idle.emplace_back(copy);
    // List and config are entered under the same name; other methods look up one and then use the
    // other without a check. The config sits on the heap, so the raw pointers held by fill
    // requests survive the move into the map.
    storage[name] = std::move(idle);
    poolConfigsByName[name] = std::move(config);
}

GameObject* PoolManager::GetFromPool(GameObject* prefab) {
    return GetFromPool(prefab, Vector3::zero(), Quaternion::identity());
}

GameObject* PoolManager::GetFromPool(GameObject* prefab, const Vector3& position,
                                     const Quaternion& rotation) {
    if (!prefab) {
        Log::Error("PoolManager: no template to lend from");
        return nullptr;
    }
    // Creates the pool with two idle copies on first use. If the name is refused, no pool exists
    // and the lookup that follows logs an error and returns null.
    InitPoolingPrefab(prefab, 2);
    return GetFromPoolNotInitable(prefab->name(), position, rotation);
}

void PoolManager::CallInitables(GameObject* go, const PoolConfig& config, bool init) {
    for (const std::type_index& type : config.InitableComponents) {
        // Targets are gathered before any is called, so a callback that adds or removes components
        // does not disturb the walk over the component list.
        std::vector<IInitable*> targets;
        for (auto& c : go->components())
            if (c->IsAlive() && std::type_index(typeid(*c)) == type)
                if (auto* i = dynamic_cast<IInitable*>(c.get())) targets.push_back(i);
        for (IInitable* i : targets) init ? i->Init() : i->DeInit();
    }
}

GameObject* PoolManager::GetFromPoolNotInitable(const std::string& poolName, const Vector3& position,
                                                const Quaternion& rotation) {
    ReleaseDestroyed();
    auto found = storage.find(poolName);
    if (found == storage.end()) {
        Log::Error("No such pool named {0}", poolName);
        return nullptr;
    }
    PoolConfig& config = *poolConfigsByName[poolName];
    auto& idle = found->second;
    if (idle.empty()) {
        // An empty pool is filled by one copy at once, bypassing the queue. At the maximum nothing
        // is made and the lend fails below.
        PoolFillRequest now{&idle, &config, 1};
        CompleteFillRequest(now);
    }
    if (idle.empty()) {
        Log::Error("No such pool named {0}", poolName);
        return nullptr;
    }
    GameObject* copy = idle.back().get();
    copy->transform()->SetParent(nullptr, true);
    // Idle copies live under the kept manager; a lent one belongs to the scene it is used in and
    // goes when that scene unloads instead of outliving it.
    engine::World& world = engine::World::Get();
    world.MoveGameObjectToScene(copy, world.activeScene());
    copy->transform()->SetPositionAndRotation(position, rotation);
    // Each lending gets a fresh number, which lets a delayed return tell this lending from a later
    // one of the same copy.
    uint64_t lease = nextLease_++;
    itemsInUse[copy->GetInstanceID()] = Lent{copy, poolName, lease};
    activeItems.emplace_back(copy);
    if (IsDebug) debugItemsInUse[copy->GetInstanceID()] = engine::Time::time();
    idle.pop_back();
    config.itemsInUse++;
    // One request per pool, and none for a pool that is already at its maximum: such a request
    // could never complete and would only hold up the pools queued behind it.
    if (idle.empty() && config.itemsInUse < config.MaximumCount) {
        bool queued = std::any_of(fillRequests.begin(), fillRequests.end(),
                                  [&config](const PoolFillRequest& r) { return r.Config == &config; });
        // For a new pool of two, the second lend empties the list and asks for three copies, which
        // AutoFill then makes one per call.
        if (!queued) fillRequests.push_back(PoolFillRequest{&idle, &config, 3});
    }
    // Activated only once its pose is set, and before Init, as IInitable promises.
    copy->SetActive(true);
    CallInitables(copy, config, true);
    ItemInUseCount++;
    return copy;
}

// Adds at most one idle copy, whatever ToFillCount says, and returns how many it made (0 or 1);
// lowering the request's count is left to the caller.
int PoolManager::CompleteFillRequest(PoolFillRequest& request) {
    PoolConfig& config = *request.Config;
    if (config.itemsInUse >= config.MaximumCount) {
        GameObject* prefab = config.Prefab.get();
        Log::Warning("PoolManager: pool, named {0} exceed maximum object count {1}",
                     prefab ? prefab->name() : std::string(), config.MaximumCount);
        return 0;
    }
    auto& idle = *request.VacantObjects;
    // Idle copies count towards the limit as well: with a maximum of 100, 97 lent and 3 idle leave
    // no room for another.
    if (config.itemsInUse + static_cast<int>(idle.size()) >= config.MaximumCount) return 0;
    GameObject* copy = CreateCopy(config);
    if (!copy) return 0;
    idle.emplace_back(copy);
    return 1;
}

void PoolManager::AutoFill() {
    ReleaseDestroyed();
    if (fillRequests.empty()) return;
    // Only the oldest request is served, by one copy per call, which spreads the cost of
    // instantiating. A request for 3 goes to 2, 1 and 0 over three calls and is then removed.
    PoolFillRequest& head = fillRequests.front();
    int made = CompleteFillRequest(head);
    head.ToFillCount -= made;
    // A pool that cannot grow now drops its request; its next emptying lend queues a new one.
    if (head.ToFillCount <= 0 || made == 0) fillRequests.erase(fillRequests.begin());
}

bool PoolManager::ReturnToPool(GameObject* pooledObject) {
    ReleaseDestroyed();
    if (!pooledObject || !pooledObject->IsAlive()) return false;
    auto lent = itemsInUse.find(pooledObject->GetInstanceID());
    // Nothing to do for a copy that is not lent: the answer is true if it already sits under the
    // manager, as an idle copy does, and false for a foreign object.
    if (lent == itemsInUse.end()) return pooledObject->transform()->IsChildOf(transform());
    // A callback may destroy the object outright: from here on it is reached through the handle only.
    const int id = pooledObject->GetInstanceID();
    engine::Ref<GameObject> held(pooledObject);
    // Runs while the copy is still active and still recorded as lent, so callbacks see it in its
    // used state.
    eventProcessor.InvokeBeforeReturnToPoolEvents(held);
    if (!held || !held->IsAlive()) {
        ReleaseDestroyed();
        return false;
    }
    // A callback may have returned the object itself already.
    lent = itemsInUse.find(id);
    if (lent == itemsInUse.end()) return true;
    if (pooledObject->activeSelf()) pooledObject->SetActive(false);
    // Copied out because the lent entry holding this name is erased before the name is used for
    // `storage`.
    std::string pool = lent->second.pool;
    PoolConfig& config = *poolConfigsByName[pool];
    config.itemsInUse--;
    // Comes after deactivation, matching the order IInitable describes.
    CallInitables(pooledObject, config, false);
    itemsInUse.erase(pooledObject->GetInstanceID());
    activeItems.erase(
        std::remove(activeItems.begin(), activeItems.end(), engine::Ref<GameObject>(pooledObject)),
        activeItems.end());
    if (IsDebug) debugItemsInUse.erase(pooledObject->GetInstanceID());
    storage[pool].emplace_back(pooledObject);
    const bool ui = IsUIElement(pooledObject);
    // The second argument keeps the world pose for ordinary objects and the local layout for UI
    // elements; only the former are then moved to the origin.
    pooledObject->transform()->SetParent(config.wrapper ? config.wrapper->transform() : transform(), !ui);
    if (!ui) pooledObject->transform()->set_position(Vector3::zero());
    ItemInUseCount--;
    return true;
}

// True means that a return was scheduled, not that it has happened. The lease is read now, so the
// timer is tied to the present lending.
bool PoolManager::ReturnToPoolWithDelay(GameObject* pooledObject, float timeDelay) {
    if (!pooledObject || !pooledObject->IsAlive()) return false;
    auto lent = itemsInUse.find(pooledObject->GetInstanceID());
    if (lent == itemsInUse.end()) return false;
    ReturnLater(pooledObject, lent->second.lease, timeDelay).Forget();
    return true;
}

// The handle is taken by value and lives in the coroutine, so a copy destroyed during the wait
// shows up as empty. Example: scheduled under lease 5, returned by hand and lent again as lease 6,
// the copy is left alone when the timer ends.
engine::Task<> PoolManager::ReturnLater(engine::Ref<GameObject> object, uint64_t lease, float timeDelay) {
    co_await engine::DelaySeconds(timeDelay);
    if (!object) co_return;
    auto lent = itemsInUse.find(object->GetInstanceID());
    // Returned and lent again meanwhile: this return belongs to the earlier lending.
    if (lent == itemsInUse.end() || lent->second.lease != lease) co_return;
    ReturnToPool(object.get());
}

// Accepts only copies that are currently lent. The result is also true when the processor drops
// the event as a duplicate.
bool PoolManager::AddBeforeReturnEvent(GameObject* pooledObject, PoolEventProcessor::PoolEvent poolEvent) {
    if (!pooledObject || !pooledObject->IsAlive()) return false;
    if (!itemsInUse.count(pooledObject->GetInstanceID())) return false;
    eventProcessor.AddBeforeReturnToPoolEvent(pooledObject, std::move(poolEvent));
    return true;
}

// Null for idle copies and foreign objects too, since only lent copies record their pool.
GameObject* PoolManager::PrefabOf(GameObject* pooledObject) {
    if (!pooledObject) return nullptr;
    auto lent = itemsInUse.find(pooledObject->GetInstanceID());
    if (lent == itemsInUse.end()) return nullptr;
    PoolConfig* config = GetConfig(lent->second.pool);
    return config ? config->Prefab.get() : nullptr;
}

PoolManager::PoolConfig* PoolManager::GetConfig(const std::string& poolName) {
    // Uses find because operator[] would insert an empty config for an unknown name.
    auto it = poolConfigsByName.find(poolName);
    return it == poolConfigsByName.end() ? nullptr : it->second.get();
}

size_t PoolManager::IdleCount(const std::string& poolName) const {
    auto it = storage.find(poolName);
    // Zero stands for an unknown pool as well as an empty one. Copies destroyed since the last
    // ReleaseDestroyed are still counted.
    return it == storage.end() ? 0 : it->second.size();
}
