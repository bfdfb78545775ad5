/*
 * Aims a chain of spine bones and then the head at a point, which is taken again from the target
 * on each update while one is set.
 */
#include "engine/ik/LookAtSolver.h"

#include <algorithm>

#include "engine/ik/IkMath.h"

namespace engine {

void LookAtSolver::UpdateSolver() {
    if (target) IKPosition = target->position();
    if (!head) return;
    float weight = std::clamp(IKPositionWeight, 0.0f, 1.0f);
    float body = weight * std::clamp(bodyWeight, 0.0f, 1.0f);
    const float n = static_cast<float>(spine.size());
    // The share grows along the list and the last spine bone takes the full body weight: two bones
    // with a body weight of 0.5 get 0.25 and 0.5. An empty spine skips the loop, so nothing is
    // divided by n = 0.
    for (size_t i = 0; i < spine.size(); ++i)
        TurnTowards(spine[i].get(), head.get(), Vector3::forward(), IKPosition,
                    body * static_cast<float>(i + 1) / n);
    TurnTowards(head.get(), head.get(), Vector3::forward(), IKPosition,
                weight * std::clamp(headWeight, 0.0f, 1.0f));
}

void LookAtSolver::LateUpdate() {
    UpdateSolver();
}

void LookAtSolver::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v("spine", spine);
    v("head", head);
    v("target", target);
    v("IKPosition", IKPosition);
    v("IKPositionWeight", IKPositionWeight);
    v("bodyWeight", bodyWeight);
    v("headWeight", headWeight);
}

}  // namespace engine
