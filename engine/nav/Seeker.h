#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/nav/NavPath.h"

namespace engine {

class NavMesh;

// Asks the navigation mesh of its scene for paths, one request at a time. A request completes on
// the frame loop: the navigation system searches queued requests after Update, in the order they
// were made, so a request made by the end of one frame's Update is answered in that frame and any
// other by the next frame's. The finished path (corners or an error) goes to the request's own
// callback, then to `pathCallback`.
class Seeker : public Behaviour {
public:
    using OnPathDelegate = std::function<void(const NavPathPtr&)>;

    // Raised for every finished path of this requester, after the request's own callback.
    Delegate<NavPathPtr> pathCallback;

    // Starts a new point-to-point request, cancelling the current one.
    NavPathPtr StartPath(const Vector3& start, const Vector3& end, OnPathDelegate callback = {});
    // Starts an unstarted path (state Created), cancelling the current one. A path in any other
    // state is refused with an error in the log and false.
    bool StartPath(const NavPathPtr& path, OnPathDelegate callback = {});
    // Drops the current request; its callbacks never run. Nothing when there is none.
    void CancelCurrentPathRequest();
    // The last path started (pending or finished), or null.
    const NavPathPtr& GetCurrentPath() const { return current_; }
    // True when no request is pending.
    bool IsDone() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called by the navigation system with a finished request.
    void Deliver(const NavPathPtr& path);

private:
    void Forget();
    NavPathPtr current_;
    OnPathDelegate currentCallback_;
};

}  // namespace engine
