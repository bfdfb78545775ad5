#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// Turns a chain of bones so that an axis of `aimTransform` points at the IK position. Each pass
// turns every bone by a growing share (the last bone fully), a few passes in a row. It runs after
// animation while enabled; a driver that disables it calls UpdateSolver itself.
class AimSolver : public Behaviour {
public:
    std::vector<Ref<Transform>> bones;  // from the chain's root down
    Ref<Transform> aimTransform;        // carries the axis; often the last bone or a child of it
    Vector3 axis = Vector3::forward();  // in aimTransform's local space
    Ref<Transform> target;              // when set, the IK position follows it
    Vector3 IKPosition;
    float IKPositionWeight = 1;
    int iterations = 4;

    void UpdateSolver();
    // The chain's first bone, or null.
    Transform* FirstBone() const;

    void LateUpdate() override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
