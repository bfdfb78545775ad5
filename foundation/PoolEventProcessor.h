#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Callbacks that run just before a lent object goes back to its pool, once per return.
class PoolEventProcessor {
public:
    // A callback given a key (the same method on the same target, say) is added at most once per
    // object; a callback without a key is always an entry of its own.
    struct PoolEvent {
        const void* target = nullptr;
        const void* key = nullptr;
        std::function<void(engine::GameObject* poolingObject)> call;
        bool SameAs(const PoolEvent& o) const { return key && target == o.target && key == o.key; }
    };

    void AddBeforeReturnToPoolEvent(engine::GameObject* poolingObject, PoolEvent poolEvent);
    // Takes a handle: a callback may destroy the object, and the rest are then skipped.
    void InvokeBeforeReturnToPoolEvents(const engine::Ref<engine::GameObject>& poolingObject);
    // Forget the callbacks of objects that no longer exist.
    void Purge();

private:
    std::map<int, std::pair<engine::Ref<engine::GameObject>, std::vector<PoolEvent>>> beforeReturnToPoolEvent;
};
