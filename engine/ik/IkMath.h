#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// Turns the chain upper-mid-end so that end reaches `target` (blended from where it is by
// weight), with the middle joint bending towards `bendGoal`, or towards the side it bends to now
// when there is none. A target out of reach straightens the limb towards it; bone lengths stay.
void SolveTwoBone(Transform* upper, Transform* mid, Transform* end, const Vector3& target, float weight,
                  const Vector3* bendGoal = nullptr);

// Turns `bone` by the share `weight` of the rotation that would point `axis` of `pointer` (in
// pointer's local space) at `target`. pointer may be the bone itself or a bone below it.
void TurnTowards(Transform* bone, const Transform* pointer, const Vector3& axis, const Vector3& target,
                 float weight);

}  // namespace engine
