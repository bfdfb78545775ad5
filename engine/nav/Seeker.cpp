/*
 * Holds one current path and its callback from StartPath to Deliver. Starting another path,
 * disabling or destroying the component cancels a pending request first, while a finished path
 * stays in current_ until the next start replaces it.
 */
#include "engine/nav/Seeker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"

namespace engine {

void Seeker::Awake() {
    // The system must exist before the scene finishes loading, so that it loads the scene's mesh.
    World::Get().System<NavSystem>();
}

NavPathPtr Seeker::StartPath(const Vector3& start, const Vector3& end, OnPathDelegate callback) {
    NavPathPtr path = NavPath::Construct(start, end);
    StartPath(path, std::move(callback));
    return path;
}

bool Seeker::StartPath(const NavPathPtr& path, OnPathDelegate callback) {
    if (!path || path->state() != PathState::Created) {
        Log::Error("{0}: a path request must be new to be started",
                   gameObject() ? gameObject()->name() : "Seeker");
        return false;
    }
    // Comes after the state check, so a refused path leaves the current request running.
    CancelCurrentPathRequest();
    current_ = path;
    currentCallback_ = std::move(callback);
    path->MarkCalculating();
    World::Get().System<NavSystem>().Enqueue(this, path);
    return true;
}

void Seeker::CancelCurrentPathRequest() {
    if (!current_ || current_->state() != PathState::Calculating) return;
    if (World* world = World::Current())
        if (NavSystem* system = world->FindSystem<NavSystem>()) system->Cancel(current_.get());
    // Failing the path moves it out of Calculating, so a queue pass that already holds it skips
    // it.
    current_->Fail("cancelled");
    currentCallback_ = nullptr;
}

bool Seeker::IsDone() const {
    return !current_ || current_->IsDone();
}

void Seeker::Deliver(const NavPathPtr& path) {
    if (path != current_) return;  // superseded meanwhile
    // Emptied before the call, because the callback may start another request, whose own callback
    // must not be wiped afterwards.
    OnPathDelegate callback = std::move(currentCallback_);
    currentCallback_ = nullptr;
    if (callback) callback(path);
    pathCallback.Raise(path);
}

void Seeker::OnDisable() {
    CancelCurrentPathRequest();
}

void Seeker::OnDestroy() {
    CancelCurrentPathRequest();
    pathCallback.Clear();
}

}  // namespace engine
