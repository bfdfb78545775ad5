#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// Turns the spine (by the body weight, shared over its bones) and then the head (by the head
// weight) so that the head's forward looks at the IK position. Runs after animation while enabled;
// a driver that disables it calls UpdateSolver itself.
class LookAtSolver : public Behaviour {
public:
    std::vector<Ref<Transform>> spine;
    Ref<Transform> head;
    Ref<Transform> target;  // when set, the IK position follows it
    Vector3 IKPosition;
    float IKPositionWeight = 1;
    float bodyWeight = 0.5f;
    float headWeight = 1;

    void UpdateSolver();

    void LateUpdate() override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
