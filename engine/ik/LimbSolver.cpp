/*
 * Drives a limb of one to three bones towards a goal position and rotation. Initiate takes the
 * bones and stores their local pose, FixTransforms puts that pose back, and Update bends a limb of
 * three bones through SolveTwoBone before turning the last bone. Until Initiate has succeeded,
 * FixTransforms and Update do nothing.
 */
#include "engine/ik/LimbSolver.h"

#include <algorithm>

#include "engine/ik/IkMath.h"

namespace engine {

bool LimbSolver::Initiate(Transform* root, const std::vector<Transform*>& bones) {
    // Cleared first, so a failed call leaves the solver idle even if an earlier one had succeeded.
    initiated_ = false;
    bones_.clear();
    if (bones.empty() || bones.size() > 3) return false;
    for (Transform* b : bones) {
        if (!b) return false;
        bones_.emplace_back(b);
    }
    root_ = root;
    StoreDefaultLocalState();
    initiated_ = true;
    return true;
}

void LimbSolver::StoreDefaultLocalState() {
    defaults_.clear();
    // A null bone still gets an entry, which keeps the indices of defaults_ and bones_ in line.
    for (const auto& b : bones_)
        defaults_.push_back(b ? LocalState{b->localPosition(), b->localRotation()} : LocalState{});
}

void LimbSolver::FixTransforms(size_t first) {
    if (!initiated_) return;
    // A first of 1 leaves the root bone as it is and resets the ones after it.
    for (size_t i = first; i < bones_.size() && i < defaults_.size(); ++i)
        if (Transform* b = bones_[i].get()) {
            b->set_localPosition(defaults_[i].position);
            b->set_localRotation(defaults_[i].rotation);
        }
}

void LimbSolver::Update() {
    if (!initiated_) return;
    // One lost bone stops the whole update, so the code below can use the bones without checking
    // them.
    for (const auto& b : bones_)
        if (!b) return;
    if (bones_.size() == 3 && IKPositionWeight > 0) {
        Transform* mid = bones_[1].get();
        float bendWeight = std::clamp(bendModifierWeight, 0.0f, 1.0f);
        if (bendModifier == BendModifier::Target && bendWeight > 0 && bendNormal.sqrMagnitude() > 0) {
            // The normal, carried by the goal rotation, is that of the limb's plane: the joint bends
            // out along (root to goal) x normal.
            Vector3 normal = (IKRotation * bendNormal).normalized();
            Vector3 along = (IKPosition - bones_[0]->position()).normalized();
            // With the goal straight down and the normal pointing right, the side is forward. It
            // vanishes when the goal lies along the normal, and the limb then keeps its present
            // bend.
            Vector3 side = Vector3::Cross(along, normal);
            if (side.sqrMagnitude() > 1e-10f) {
                // The weight is the distance from the joint to the bend goal, so a small one
                // leaves more of the present bend in the result.
                Vector3 bendGoal = mid->position() + side.normalized() * bendWeight;
                SolveTwoBone(bones_[0].get(), mid, bones_[2].get(), IKPosition, IKPositionWeight, &bendGoal);
            } else {
                SolveTwoBone(bones_[0].get(), mid, bones_[2].get(), IKPosition, IKPositionWeight);
            }
        } else {
            SolveTwoBone(bones_[0].get(), mid, bones_[2].get(), IKPosition, IKPositionWeight);
        }
    }
    // Applies to limbs of any accepted length, and is the only effect on those of one or two
    // bones. It comes after the bend, which also turns the last bone.
    float w = std::clamp(IKRotationWeight, 0.0f, 1.0f);
    if (w > 0) {
        Transform* last = bones_.back().get();
        last->set_rotation(Quaternion::Slerp(last->rotation(), IKRotation, w));
    }
}

}  // namespace engine
