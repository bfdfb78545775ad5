#pragma once
#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/RepathPolicy.h"

namespace engine {

class Seeker;

// Base of agents that follow navigation paths. Each frame, while `canSearch` holds and the re-path
// policy says so, it asks its sibling Seeker for a path from its feet to `destination`. While the
// agent is enabled every path its Seeker finishes goes to OnPathComplete, whoever asked for it. While
// `canMove` holds it asks MovementUpdateInternal for the next pose and applies it (kept on the mesh by
// ClampToNavmesh). What following a path means is up to the derived agent.
class AIMovementBase : public Behaviour {
public:
    float radius = 0.5f;
    float height = 2.0f;
    bool canMove = true;
    float maxSpeed = 1.0f;
    // Off: poses are simulated but not written to the transform.
    bool updatePosition = true;
    bool updateRotation = true;
    RepathPolicy autoRepath;
    // Where to go; +infinity in x means nowhere (no path is asked for).
    Vector3 destination{std::numeric_limits<float>::infinity(), 0, 0};
    Ref<Seeker> seeker;

    virtual bool canSearch() const { return canSearch_; }
    virtual void set_canSearch(bool value) { canSearch_ = value; }

    // The agent's pose: the transform's, or the simulated one when position updates are off.
    Vector3 position() const;
    Quaternion rotation() const;
    // Horizontal velocity (x, z) of the last applied movement.
    const Vector2& velocity2D() const { return velocity2D_; }
    // Waiting for a requested path.
    bool pathPending() const { return waitingForPathCalculation_; }

    virtual float remainingDistance() const { return std::numeric_limits<float>::infinity(); }
    virtual bool reachedDestination() const { return false; }
    virtual bool hasPath() const { return false; }
    virtual Vector3 steeringTarget() const { return position(); }
    // The rest of the way, starting at the agent; `stale` when there is no path to tell it.
    virtual void GetRemainingPath(std::vector<Vector3>& buffer, bool& stale) const;

    // Places the agent at once. With `clearPath` the current path goes and a new one is asked for.
    virtual void Teleport(const Vector3& newPosition, bool clearPath = true);
    // Asks for a path to the destination now (nothing without a destination or a Seeker).
    virtual void SearchPath();
    // Forgets the current request.
    virtual void ClearPath();
    virtual Vector3 GetFeetPosition() const { return position(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Fields(FieldVisitor& v) override;

protected:
    // The next pose after `deltaTime`; false when the agent cannot move (nothing is applied).
    virtual bool MovementUpdateInternal(float deltaTime, Vector3& nextPosition, Quaternion& nextRotation) = 0;
    virtual void OnPathComplete(const NavPathPtr& path) = 0;
    // `position` moved onto the navigation mesh when the agent keeps to it.
    virtual Vector3 ClampToNavmesh(const Vector3& position, bool& positionChanged);
    virtual void OnTargetReached() {}
    void FinalizeMovement(const Vector3& nextPosition, const Quaternion& nextRotation, float deltaTime);

    Vector3 simulatedPosition;
    Quaternion simulatedRotation;
    Vector3 prevPosition1, prevPosition2;
    Vector2 velocity2D_;
    bool waitingForPathCalculation_ = false;

private:
    void PathFinished(NavPathPtr path);
    bool canSearch_ = true;
    Ref<Seeker> listenedTo_;
};

}  // namespace engine
