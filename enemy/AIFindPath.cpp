/*
 * Holds one claimed path together with an interpolator placed on it, and answers distance and
 * arrival questions from the two. OnPathComplete installs a path and ReleasePath gives it up; both
 * members must change together, or the answers would describe a path no longer held. Arrival is
 * tested when a path is delivered, not while the agent moves, and reachedDestination builds on
 * that stored result.
 */
#include "enemy/AIFindPath.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"

using engine::Vector3;

namespace {

// Height is ignored: (0, 0, 0) and (3, 9, 4) are 5 apart.
float PlanarDistance(const Vector3& a, const Vector3& b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

// Adds the agent's flat gap to its place on the path to the length still ahead: 6 left on the path
// and a gap of 1.5 give 7.5. Infinity without a path makes a test against endReachedDistance fail.
float AIFindPath::remainingDistance() const {
    if (!interpolator.valid()) return std::numeric_limits<float>::infinity();
    return interpolator.remainingDistance() + PlanarDistance(interpolator.position(), position());
}

bool AIFindPath::reachedDestination() const {
    if (!reachedEndOfPath || !interpolator.valid()) return false;
    // The path may end short of the destination (an unreachable destination).
    float distance = remainingDistance() + PlanarDistance(destination, interpolator.endPoint());
    if (distance > endReachedDistance) return false;
    // PlanarDistance drops the height, so a destination on another floor straight above is ruled
    // out here.
    return std::abs(destination.y - position().y) <= height;
}

Vector3 AIFindPath::steeringTarget() const {
    return interpolator.valid() ? interpolator.position() : position();
}

void AIFindPath::GetRemainingPath(std::vector<Vector3>& buffer, bool& stale) const {
    if (!interpolator.valid()) {
        AIMovementBase::GetRemainingPath(buffer, stale);
        return;
    }
    buffer.clear();
    buffer.push_back(position());
    interpolator.GetRemainingPath(buffer);
    stale = false;
}

void AIFindPath::Teleport(const Vector3& newPosition, bool clearPath) {
    // Reset before the base call, so that an arrival reported by a path completing inside that
    // call is not wiped.
    reachedEndOfPath = false;
    AIMovementBase::Teleport(newPosition, clearPath);
}

void AIFindPath::ReleasePath() {
    // Gives back the claim made in OnPathComplete; the null set below keeps a second call from
    // releasing it twice.
    if (path) path->Release(this);
    path = nullptr;
    interpolator.Clear();
}

void AIFindPath::OnDisable() {
    AIMovementBase::OnDisable();
    ReleasePath();
}

void AIFindPath::ClearPath() {
    AIMovementBase::ClearPath();
    ReleasePath();
    reachedEndOfPath = false;
}

void AIFindPath::OnPathComplete(const engine::NavPathPtr& p) {
    // Every request of the navigation layer is point to point, so there is no other kind to refuse.
    if (!p) {
        engine::Log::Error("{0}: a path completed without a path", name());
        return;
    }
    // Claimed before either branch: a failed path gives the claim back at once, a good one keeps
    // it until ReleasePath.
    p->Claim(this);
    if (p->error()) {
        p->Release(this);
        ReleasePath();
        reachedEndOfPath = false;
        return;
    }
    ReleasePath();
    path = p;
    std::vector<Vector3> corners = p->vectorPath;
    // A single corner is doubled to form a segment of zero length, in a copy that leaves the
    // path's own list alone.
    if (corners.size() == 1) corners.push_back(corners[0]);
    interpolator.SetPath(corners);
    reachedEndOfPath = false;
    if (!interpolator.valid()) return;
    // The place nearest the feet is found first, since the look-ahead then advances from it.
    interpolator.MoveToLocallyClosestPoint(GetFeetPosition());
    interpolator.MoveToCircleIntersection2D(position(), pickNextWaypointDist);
    if (remainingDistance() <= endReachedDistance) {
        reachedEndOfPath = true;
        OnTargetReached();
    }
}

Vector3 AIFindPath::ClampToNavmesh(const Vector3& position, bool& positionChanged) {
    positionChanged = false;
    if (!constrainInsideGraph) return position;
    engine::World* world = engine::World::Current();
    if (!world) return position;
    std::shared_ptr<engine::NavMesh> mesh =
        world->System<engine::NavSystem>().MeshForObjectsOf(gameObject()->scene());
    Vector3 nearest;
    if (!mesh || !mesh->ClosestPoint(position, cachedNNConstraint.maxDistance, nearest)) return position;
    // Only the correction in the movement plane counts; the height is the agent's own.
    engine::Vector2 correction(nearest.x - position.x, nearest.z - position.z);
    float length = correction.magnitude();
    // A correction this small counts as none, which also keeps the division below away from zero.
    if (length < 1e-3f) return position;
    engine::Vector2 normal = correction / length;
    float into = velocity2D_.x * normal.x + velocity2D_.y * normal.y;
    // Removes only the speed directed against the correction: with normal (1, 0) and velocity (-3,
    // 2), into is -3 and (0, 2) remains, so the agent slides along the edge.
    if (into < 0) velocity2D_ -= normal * into;
    positionChanged = true;
    return Vector3(nearest.x, position.y, nearest.z);
}

bool AIFindPath::MovementUpdateInternal(float, Vector3& nextPosition, engine::Quaternion& nextRotation) {
    nextPosition = position();
    nextRotation = rotation();
    if (!reportedNoMovement_) {
        reportedNoMovement_ = true;
        engine::Log::Error(
            "{0}: AIFindPath cannot drive movement (MovementUpdateInternal is not implemented)", name());
    }
    return false;
}

void AIFindPath::Fields(engine::FieldVisitor& v) {
    AIMovementBase::Fields(v);
    v("pickNextWaypointDist", pickNextWaypointDist);
    v("endReachedDistance", endReachedDistance);
    v("alwaysDrawGizmos", alwaysDrawGizmos);
    v("slowWhenNotFacingTarget", slowWhenNotFacingTarget);
    v("whenCloseToDestination", whenCloseToDestination);
    v("constrainInsideGraph", constrainInsideGraph);
    v("reachedEndOfPath", reachedEndOfPath);
}
