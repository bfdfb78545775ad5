/*
 * Keeps, per object instance ID, the callbacks to run before that object returns to its pool.
 * Adding a callback whose key and target match one already waiting changes nothing. Invoking takes
 * the whole list out and runs it last-added first, so a callback has to be added again for each
 * lending.
 */
#include "foundation/PoolEventProcessor.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

void PoolEventProcessor::AddBeforeReturnToPoolEvent(engine::GameObject* poolingObject, PoolEvent poolEvent) {
    if (!poolingObject) return;
    auto& entry = beforeReturnToPoolEvent[poolingObject->GetInstanceID()];
    entry.first = poolingObject;
    bool known = std::any_of(entry.second.begin(), entry.second.end(),
                             [&poolEvent](const PoolEvent& e) { return e.SameAs(poolEvent); });
    if (!known) entry.second.push_back(std::move(poolEvent));
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(
    const engine::Ref<engine::GameObject>& poolingObject) {
    if (!poolingObject) return;
    auto it = beforeReturnToPoolEvent.find(poolingObject->GetInstanceID());
    if (it == beforeReturnToPoolEvent.end()) return;
    std::vector<PoolEvent> events;
    // Emptied before the first call: a callback that adds another one for this object fills the
    // entry for the next return, while the list being walked stays untouched.
    events.swap(it->second.second);
    for (auto e = events.rbegin(); e != events.rend(); ++e) {
        // An earlier callback may have destroyed the object: the later ones have nothing to prepare.
        if (!poolingObject) return;
        if (!e->call) continue;
        try {
            e->call(poolingObject.get());
        } catch (const std::exception& ex) {
            engine::Log::Error("{0}\n{1}", ex.what(), "(no stack trace)");
        } catch (...) {
            // Whatever was thrown, the other callbacks and the return itself still go on.
            engine::Log::Error("{0}\n{1}", "a before-return callback failed with a non-standard exception",
                               "(no stack trace)");
        }
    }
}

void PoolEventProcessor::Purge() {
    for (auto it = beforeReturnToPoolEvent.begin(); it != beforeReturnToPoolEvent.end();) {
        // erase hands back the following iterator, so only the other branch advances.
        if (!it->second.first)
            it = beforeReturnToPoolEvent.erase(it);
        else
            ++it;
    }
}
