/*
 * Keeps a config and a list of idle copies per pool name, plus records of the copies out on loan.
 * The component and template overloads hold no pool state of their own: they turn a component into
 * its GameObject, call the GameObject version, and look the component up again on the copy where a
 * typed result is wanted. A null component goes on as a null GameObject or comes back as a null
 * result. Fill requests point straight at an idle list and a config, so both must keep their
 * addresses while a request waits.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "foundation/MonoSingleton.h"
#include "foundation/PoolEventProcessor.h"
#include "foundation/SlowUpdateProc.h"

// Pools of idle copies of template objects, keyed by the template's name. Copies are lent last in,
// first out and taken back; emptied pools are topped up in the background, one copy per 0.6 s.
class PoolManager : public MonoSingleton<PoolManager> {
public:
    class PoolConfig {
    public:
        engine::Ref<engine::GameObject> Prefab;
        int InitialCount = 2;
        int MaximumCount = 100;
        std::vector<std::type_index> InitableComponents;
        engine::Ref<engine::GameObject> wrapper;
        int itemsInUse = 0;

        engine::GameObject* Wrapper() const { return wrapper.get(); }
        int ItemsInUse() const { return itemsInUse; }
        void SetItemsInUse(int v) { itemsInUse = v; }
    };

    // Owns nothing: both pointers refer to objects held elsewhere, so copies of a request share
    // one list and one config.
    class PoolFillRequest {
    public:
        // The pool's idle list itself (pools are never removed, so it stays valid).
        std::vector<engine::Ref<engine::GameObject>>* VacantObjects = nullptr;
        PoolConfig* Config = nullptr;
        int ToFillCount = 0;
    };

    bool IsDebug = false;
    std::vector<engine::Ref<engine::GameObject>> DebugArray;
    int TotalItemsCount = 0;
    int ItemInUseCount = 0;

    engine::GameObject* GetFromPool(engine::GameObject* prefab);
    engine::GameObject* GetFromPool(engine::GameObject* prefab, const engine::Vector3& position,
                                    const engine::Quaternion& rotation);
    template <class T>
    T* GetFromPool(T* prefabComponent) {
        return GetFromPool<T>(prefabComponent, engine::Vector3::zero(), engine::Quaternion::identity());
    }
    template <class T>
    T* GetFromPool(T* prefabComponent, const engine::Vector3& position, const engine::Quaternion& rotation) {
        if (!prefabComponent) return nullptr;
        engine::GameObject* copy = GetFromPool(prefabComponent->gameObject(), position, rotation);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* GetFromPool(engine::GameObject* prefab) {
        // Goes through the template's own T component, so a template without T yields null at the
        // component overload's first check, before a copy is taken.
        return prefab ? GetFromPool<T>(prefab->GetComponent<T>()) : nullptr;
    }
    engine::GameObject* GetFromPoolNotInitable(const std::string& poolName, const engine::Vector3& position,
                                               const engine::Quaternion& rotation);
    template <class T>
    T* GetFromPoolNotInitable(const std::string& poolName, const engine::Vector3& position,
                              const engine::Quaternion& rotation) {
        engine::GameObject* copy = GetFromPoolNotInitable(poolName, position, rotation);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    void InitPoolingPrefab(engine::GameObject* prefab, int initialCount = 2);
    void InitPoolingPrefab(engine::Component* prefabComponent, int initialCount = 2) {
        InitPoolingPrefab(prefabComponent ? prefabComponent->gameObject() : nullptr, initialCount);
    }
    bool ReturnToPool(engine::GameObject* pooledObject);
    bool ReturnToPool(engine::Component* pooledComponent) {
        return ReturnToPool(pooledComponent ? pooledComponent->gameObject() : nullptr);
    }
    bool ReturnToPoolWithDelay(engine::GameObject* pooledObject, float timeDelay);
    bool ReturnToPoolWithDelay(engine::Component* pooledComponent, float timeDelay) {
        return ReturnToPoolWithDelay(pooledComponent ? pooledComponent->gameObject() : nullptr, timeDelay);
    }
    bool AddBeforeReturnEvent(engine::GameObject* pooledObject, PoolEventProcessor::PoolEvent poolEvent);
    bool AddBeforeReturnEvent(engine::Component* pooledComponent, PoolEventProcessor::PoolEvent poolEvent) {
        return AddBeforeReturnEvent(pooledComponent ? pooledComponent->gameObject() : nullptr,
                                    std::move(poolEvent));
    }
    engine::GameObject* PrefabOf(engine::GameObject* pooledObject);
    PoolConfig* GetConfig(const std::string& poolName);
    // The name is the whole key, so two templates with the same name get the same config.
    PoolConfig* GetConfig(engine::GameObject* prefab) { return prefab ? GetConfig(prefab->name()) : nullptr; }
    // The size of items is the limit and is never changed, so an empty vector gives 0. Empty refs
    // and objects without T use up no slot: with items of size 4 and three active objects, one of
    // them lacking T, the result is 2 and items[2] and items[3] keep their old values. Read only
    // up to the returned count.
    template <class T>
    int GetItemInUse(std::vector<T*>& items) {
        size_t stored = 0;
        for (auto& ref : activeItems) {
            if (stored >= items.size()) break;
            if (!ref) continue;
            if (T* t = ref->GetComponent<T>()) items[stored++] = t;
        }
        return static_cast<int>(stored);
    }

    size_t IdleCount(const std::string& poolName) const;
    size_t FillRequestCount() const { return fillRequests.size(); }

    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnStart() override;

private:
    struct Lent {
        engine::Ref<engine::GameObject> object;
        std::string pool;
        uint64_t lease = 0;  // which lending this is, so a late delayed return cannot take a re-lent copy
    };

    engine::GameObject* CreateCopy(PoolConfig& config);
    int CompleteFillRequest(PoolFillRequest& request);
    void AutoFill();
    void DebugRefresh();
    void ReleaseDestroyed();
    void CallInitables(engine::GameObject* go, const PoolConfig& config, bool init);
    // Takes its arguments by value, so they outlive the caller during the wait. The lease tells
    // lendings of one object apart: if it went out under lease 5, came back and went out again
    // under 6, a delayed return still holding 5 no longer matches.
    engine::Task<> ReturnLater(engine::Ref<engine::GameObject> object, uint64_t lease, float timeDelay);

    // A std::map leaves its values in place when other keys are added, which keeps
    // PoolFillRequest's list pointers valid; a container that moves its values would break them.
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> storage;
    std::map<int, Lent> itemsInUse;
    std::vector<engine::Ref<engine::GameObject>> activeItems;
    std::map<int, float> debugItemsInUse;
    // Each config is a separate heap object, so a raw pointer to it holds for as long as its entry
    // does.
    std::map<std::string, std::unique_ptr<PoolConfig>> poolConfigsByName;
    std::vector<PoolFillRequest> fillRequests;
    PoolEventProcessor eventProcessor;
    std::unique_ptr<SlowUpdateProc> slowUpdateProc;
    std::unique_ptr<SlowUpdateProc> autoFillUpdateProc;
    // Starts at 1 because a default Lent carries 0.
    uint64_t nextLease_ = 1;
};
