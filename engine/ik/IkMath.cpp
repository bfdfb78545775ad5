/*
 * Holds the two geometric steps the solvers build on: bending a limb of three joints to reach a
 * point, and swinging a bone so that an axis points at a target. Both work on world positions,
 * change rotations only, and do nothing for a null transform, a target that is not finite or a
 * weight that is not above zero.
 */
#include "engine/ik/IkMath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

constexpr float kEpsilon = 1e-5f;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A unit vector perpendicular to `dir` (unit), chosen the same way every time.
Vector3 AnyPerpendicular(const Vector3& dir) {
    Vector3 p = Vector3::Cross(dir, Vector3::right());
    // The first cross product vanishes when dir runs along the right axis, and forward is then
    // certain to be at an angle to it.
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(dir, Vector3::forward());
    return p.normalized();
}

}  // namespace

void SolveTwoBone(Transform* upper, Transform* mid, Transform* end, const Vector3& target, float weight,
                  const Vector3* bendGoal) {
    if (!upper || !mid || !end || !Finite(target) || !(weight > 0)) return;
    weight = std::min(weight, 1.0f);
    const Vector3 a = upper->position(), b = mid->position(), c = end->position();
    const float l1 = (b - a).magnitude(), l2 = (c - b).magnitude();
    if (l1 < kEpsilon || l2 < kEpsilon) return;

    const Vector3 goal = Vector3::LerpUnclamped(c, target, weight);
    Vector3 toGoal = goal - a;
    float d = toGoal.magnitude();
    // A goal on top of the upper joint gives no direction, so the limb's present one is used, and
    // straight down if that has no length either.
    Vector3 dir = d > kEpsilon ? toGoal / d : (c - a).normalized();
    if (dir.sqrMagnitude() < 0.5f) dir = Vector3::down();
    // Within reach by a hair on both sides, so the triangle below always exists.
    const float reach = std::clamp(d, std::fabs(l1 - l2) + kEpsilon, l1 + l2 - kEpsilon);

    // Without a goal the joint keeps bending the way it bends now: out from the upper-to-end line.
    Vector3 current = Vector3::ProjectOnPlane(b - a, c - a);
    // Only the part of the bend direction at right angles to dir counts, as the joint can only
    // move out sideways from that line.
    Vector3 bend = Vector3::ProjectOnPlane(bendGoal && Finite(*bendGoal) ? *bendGoal - a : current, dir);
    if (bend.sqrMagnitude() < 1e-10f) bend = Vector3::ProjectOnPlane(current, dir);
    bend = bend.sqrMagnitude() < 1e-10f ? AnyPerpendicular(dir) : bend.normalized();

    // The law of cosines gives the angle at the upper joint. Bones of 0.3 and 0.4 with a reach of
    // 0.5 give a cosine of 0.6 and a sine of 0.8, which puts the middle joint 0.18 along dir and
    // 0.24 out along bend.
    const float cosA = std::clamp((l1 * l1 + reach * reach - l2 * l2) / (2 * l1 * reach), -1.0f, 1.0f);
    const float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
    const Vector3 midGoal = a + dir * (l1 * cosA) + bend * (l1 * sinA);

    upper->set_rotation(Quaternion::FromToRotation(b - a, midGoal - a) * upper->rotation());
    // Turning the upper bone has carried the other two joints along, so b and c are out of date
    // and the positions are read again.
    const Vector3 b2 = mid->position(), c2 = end->position();
    const Vector3 endGoal = a + dir * reach;
    mid->set_rotation(Quaternion::FromToRotation(c2 - b2, endGoal - b2) * mid->rotation());
}

void TurnTowards(Transform* bone, const Transform* pointer, const Vector3& axis, const Vector3& target,
                 float weight) {
    if (!bone || !pointer || !Finite(target) || !(weight > 0)) return;
    Vector3 from = pointer->rotation() * axis;
    Vector3 to = target - pointer->position();
    if (from.sqrMagnitude() < 1e-10f || to.sqrMagnitude() < 1e-10f) return;
    Quaternion turn = Quaternion::FromToRotation(from, to);
    // Blending from the identity gives a share of the turn: a quarter of a 90 degree turn is 22.5
    // degrees.
    if (weight < 1) turn = Quaternion::Slerp(Quaternion::identity(), turn, weight);
    bone->set_rotation(turn * bone->rotation());
}

}  // namespace engine
