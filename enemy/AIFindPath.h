#pragma once
#include <vector>

#include "engine/nav/NavPath.h"
#include "engine/navagent/AIMovementBase.h"
#include "engine/navagent/CloseToDestinationMode.h"
#include "engine/navagent/NearestPointConstraint.h"
#include "engine/navagent/PathInterpolator.h"

// A path-keeping agent that neither moves nor asks for paths by itself: it takes the paths it is
// given (or that Teleport asks for), keeps its place on them and answers distance questions.
class AIFindPath : public engine::AIMovementBase {
public:
    float pickNextWaypointDist = 2;
    float endReachedDistance = 0.2f;
    bool alwaysDrawGizmos = false;
    bool slowWhenNotFacingTarget = true;  // kept for content; nothing moves
    engine::CloseToDestinationMode whenCloseToDestination = engine::CloseToDestinationMode::Stop;
    bool constrainInsideGraph = false;
    engine::NavPathPtr path;
    engine::PathInterpolator interpolator;
    bool reachedEndOfPath = false;
    static inline engine::NearestPointConstraint cachedNNConstraint;

    // Never: the base must not ask for paths on its own. Writing it changes nothing.
    bool canSearch() const override { return false; }
    void set_canSearch(bool) override {}

    float remainingDistance() const override;
    bool reachedDestination() const override;
    bool hasPath() const override { return interpolator.valid(); }
    engine::Vector3 steeringTarget() const override;
    void GetRemainingPath(std::vector<engine::Vector3>& buffer, bool& stale) const override;

    void Teleport(const engine::Vector3& newPosition, bool clearPath = true) override;
    void OnDisable() override;
    void ClearPath() override;
    // Takes a finished path: a failed one is released and clears the current path; otherwise the
    // agent takes its place on it near its feet, looks ahead pickNextWaypointDist and checks arrival.
    void OnPathComplete(const engine::NavPathPtr& p) override;
    engine::Vector3 ClampToNavmesh(const engine::Vector3& position, bool& positionChanged) override;

    void Fields(engine::FieldVisitor& v) override;

protected:
    // This agent cannot drive movement: it says so once in the log and applies nothing.
    bool MovementUpdateInternal(float deltaTime, engine::Vector3& nextPosition,
                                engine::Quaternion& nextRotation) override;
    void OnTargetReached() override {}

private:
    void ReleasePath();
    bool reportedNoMovement_ = false;
};
