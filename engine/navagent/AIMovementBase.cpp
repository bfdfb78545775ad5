/*
 * Runs the per-frame loop shared by path-following agents: decide whether to ask for a path, get
 * the next pose from the derived class, then apply it. Requests leave through SearchPath and
 * answers come back through PathFinished, which hands them to OnPathComplete. The simulated pose
 * is kept up to date by every applied movement, even when the transform is not written, so
 * position and rotation can fall back on it.
 */
#include "engine/navagent/AIMovementBase.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/Seeker.h"

namespace engine {

Vector3 AIMovementBase::position() const {
    return updatePosition ? transform()->position() : simulatedPosition;
}

Quaternion AIMovementBase::rotation() const {
    return updateRotation ? transform()->rotation() : simulatedRotation;
}

void AIMovementBase::GetRemainingPath(std::vector<Vector3>& buffer, bool& stale) const {
    buffer.clear();
    buffer.push_back(position());
    stale = true;
}

void AIMovementBase::Awake() {
    if (!seeker) seeker = GetComponent<Seeker>();
}

void AIMovementBase::OnEnable() {
    simulatedPosition = prevPosition1 = prevPosition2 = transform()->position();
    simulatedRotation = transform()->rotation();
    autoRepath.Reset();
    if (seeker) {
        seeker->pathCallback.Add(this, &AIMovementBase::PathFinished);
        // Remembered apart from `seeker`, which is public and may be reassigned while enabled;
        // OnDisable must unsubscribe from the one subscribed to here.
        listenedTo_ = seeker;
    }
}

void AIMovementBase::OnDisable() {
    ClearPath();
    velocity2D_ = Vector2::zero();
    if (listenedTo_) listenedTo_->pathCallback.Remove(this, &AIMovementBase::PathFinished);
    listenedTo_.Reset();
}

void AIMovementBase::PathFinished(NavPathPtr path) {
    // Cleared before the handler runs, so a handler that calls SearchPath again does not have its
    // new pending flag wiped.
    waitingForPathCalculation_ = false;
    OnPathComplete(path);
}

void AIMovementBase::Teleport(const Vector3& newPosition, bool clearPath) {
    if (clearPath) ClearPath();
    prevPosition1 = prevPosition2 = simulatedPosition = newPosition;
    if (updatePosition) transform()->set_position(newPosition);
    // Comes after the move, because the request starts at GetFeetPosition, which by default reads
    // the position just written.
    if (clearPath) SearchPath();
}

void AIMovementBase::SearchPath() {
    if (!std::isfinite(destination.x)) return;
    if (!seeker) {
        Log::Error("{0}: no Seeker to ask for a path", name());
        return;
    }
    autoRepath.DidRecalculatePath(destination);
    // The answer comes through the Seeker's callback, which holds only enabled agents.
    seeker->StartPath(GetFeetPosition(), destination);
    waitingForPathCalculation_ = isActiveAndEnabled();
}

void AIMovementBase::ClearPath() {
    // Cancels only while this agent is waiting, so an idle agent does not abort a request made on
    // the same Seeker by someone else.
    if (waitingForPathCalculation_ && seeker) seeker->CancelCurrentPathRequest();
    waitingForPathCalculation_ = false;
}

Vector3 AIMovementBase::ClampToNavmesh(const Vector3& position, bool& positionChanged) {
    positionChanged = false;
    return position;
}

void AIMovementBase::Update() {
    if (canSearch() && std::isfinite(destination.x) &&
        autoRepath.ShouldRecalculatePath(position(), radius, destination))
        SearchPath();
    // Checked after the search, so an agent that may not move still refreshes its path.
    if (!canMove) return;
    float dt = Time::deltaTime();
    Vector3 nextPosition;
    Quaternion nextRotation;
    if (MovementUpdateInternal(dt, nextPosition, nextRotation))
        FinalizeMovement(nextPosition, nextRotation, dt);
}

void AIMovementBase::FinalizeMovement(const Vector3& nextPosition, const Quaternion& nextRotation,
                                      float deltaTime) {
    bool clamped = false;
    Vector3 p = ClampToNavmesh(nextPosition, clamped);
    // The history shifts before simulatedPosition is overwritten: prevPosition1 becomes the
    // position being left.
    prevPosition2 = prevPosition1;
    prevPosition1 = simulatedPosition;
    // Uses the clamped position, so velocity is what was really covered: 0.1 along x in 0.02 s
    // gives 5. A zero time step keeps the previous velocity instead of dividing by zero.
    if (deltaTime > 0)
        velocity2D_ = Vector2(p.x - simulatedPosition.x, p.z - simulatedPosition.z) / deltaTime;
    simulatedPosition = p;
    simulatedRotation = nextRotation;
    if (updatePosition) transform()->set_position(p);
    if (updateRotation) transform()->set_rotation(nextRotation);
}

void AIMovementBase::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v(
        "radius", radius, [](float r) { return r >= 0; }, "expected a radius of zero or more");
    v(
        "height", height, [](float h) { return h >= 0; }, "expected a height of zero or more");
    v("canMove", canMove);
    v("maxSpeed", maxSpeed);
    v("updatePosition", updatePosition);
    v("updateRotation", updateRotation);
    v("autoRepath", autoRepath);
    v("seeker", seeker);
}

}  // namespace engine
