/*
 * Bends a bone chain step by step until an axis carried by aimTransform points at a world
 * position. UpdateSolver hands the bones to TurnTowards from first to last, and each turn starts
 * from the pose the previous one left.
 */
#include "engine/ik/AimSolver.h"

#include <algorithm>

#include "engine/ik/IkMath.h"

namespace engine {

Transform* AimSolver::FirstBone() const {
    for (const auto& b : bones)
        if (b) return b.get();
    return nullptr;
}

void AimSolver::UpdateSolver() {
    if (target) IKPosition = target->position();
    Transform* pointer = aimTransform.get();
    if (!pointer || bones.empty()) return;
    float weight = std::clamp(IKPositionWeight, 0.0f, 1.0f);
    int passes = std::clamp(iterations, 1, 16);
    const float n = static_cast<float>(bones.size());
    // With four bones and weight 1 the shares are 0.25, 0.5, 0.75 and 1. A null bone is skipped by
    // TurnTowards but still counts in n.
    for (int pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < bones.size(); ++i)
            TurnTowards(bones[i].get(), pointer, axis, IKPosition, weight * static_cast<float>(i + 1) / n);
}

void AimSolver::LateUpdate() {
    UpdateSolver();
}

void AimSolver::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v("bones", bones);
    v("aimTransform", aimTransform);
    v("axis", axis);
    v("target", target);
    v("IKPosition", IKPosition);
    v("IKPositionWeight", IKPositionWeight);
    v("iterations", iterations);
}

}  // namespace engine
