#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class FullBodySolver;

// Steers a character's head towards this object's transform through the full-body solver: the
// body follows by bodyWeight of the pull, the spine turns the head the rest of the way, and the
// head turns to this object's rotation by rotationWeight. The solver applies it before the limbs,
// so hand and foot goals still hold. Acts only while enabled.
class HeadEffector : public Behaviour {
public:
    Ref<FullBodySolver> ik;  // the solver among the parents when not set
    float positionWeight = 1;
    float bodyWeight = 0.5f;
    float rotationWeight = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
