/*
 * Moves a skeleton's hips, then its head, then its four limbs towards weighted goals. Callers fill
 * in effectors and bends, and UpdateSolver reads them once a frame from LateUpdate, using
 * SolveHead and SolveTwoBone to pose the bones. The limbs come last because moving the hips or
 * spine carries along whatever hangs from them and would pull a solved hand or foot off its goal.
 * Effector 0 is the body, and effector limb + 1 belongs with entry limb of bends and kLimbGoal.
 */
#include "engine/ik/FullBodySolver.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ik/HeadEffector.h"
#include "engine/ik/IkMath.h"
#include "engine/ik/Skeleton.h"

namespace engine {

namespace {

// The order has to match FullBodyEffector from 1 to 4 and the order of bends, as one limb index is
// used for all three.
constexpr AvatarIKGoal kLimbGoal[4] = {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand,
                                       AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot};

// LeftHand (1) gives limb 0 and RightFoot (4) gives limb 3. The body and values outside the enum
// give -1.
int LimbOf(FullBodyEffector effector) {
    int i = static_cast<int>(effector);
    return i >= 1 && i <= 4 ? i - 1 : -1;
}

}  // namespace

void FullBodySolver::Effector::Fields(FieldVisitor& v) {
    v("position", position);
    v("positionWeight", positionWeight);
    v("positionOffset", positionOffset);
    v("rotation", rotation);
    v("rotationWeight", rotationWeight);
}

void FullBodySolver::BendConstraint::Fields(FieldVisitor& v) {
    v("bendGoal", bendGoal);
    v("bendPosition", bendPosition);
    v("weight", weight);
}

// A value out of range is clamped and not refused: 7 gives the right foot and -1 the body. The
// reference points into the effectors vector, so it must not be kept across a resize.
FullBodySolver::Effector& FullBodySolver::GetEffector(FullBodyEffector effector) {
    return effectors[std::clamp(static_cast<int>(effector), 0, 4)];
}

FullBodySolver::BendConstraint* FullBodySolver::GetBend(FullBodyEffector effector) {
    int limb = LimbOf(effector);
    return limb < 0 ? nullptr : &bends[limb];
}

void FullBodySolver::SetIkBendByEffector(FullBodyEffector effector, const Vector3& pos) {
    BendConstraint* bend = GetBend(effector);
    if (!bend) {
        Log::Warning("FullBodySolver on {0}: effector {1} has no limb to bend", name(),
                     static_cast<int>(effector));
        return;
    }
    bend->weight = 1;
    bend->bendPosition = pos;
    // A goal transform, when there is one, is itself moved, because UpdateSolver then reads its
    // position and ignores bendPosition.
    if (bend->bendGoal) bend->bendGoal->set_position(pos);
}

void FullBodySolver::ResetIkBendByEffector(FullBodyEffector effector) {
    if (BendConstraint* bend = GetBend(effector)) bend->weight = 0;
}

void FullBodySolver::AddHeadEffector(HeadEffector* effector) {
    // Removing first keeps an effector from being listed twice, and a repeated add moves it to the
    // end, where it is solved last.
    RemoveHeadEffector(effector);
    if (effector) heads_.emplace_back(effector);
}

void FullBodySolver::RemoveHeadEffector(HeadEffector* effector) {
    // References that have become null are cleared out in the same sweep.
    std::erase_if(heads_, [effector](const Ref<HeadEffector>& h) { return !h || h.get() == effector; });
}

void FullBodySolver::SolveHead(Skeleton& s, const HeadEffector& effector) {
    Transform* head = s.head.get();
    if (!head) return;
    const Vector3 goal = effector.transform()->position();
    const float weight = std::clamp(effector.positionWeight, 0.0f, 1.0f);
    // The pull is measured before the hips move. With the goal 0.2 away, weight 1 and bodyWeight
    // 0.5, the hips shift by 0.1 and the spine is left to turn the head towards the goal.
    const Vector3 pull = (goal - head->position()) * weight;
    if (weight > 0 && pull.sqrMagnitude() > 1e-12f) {
        if (Transform* hips = s.hips.get(); hips && effector.bodyWeight > 0)
            hips->set_position(hips->position() + pull * std::clamp(effector.bodyWeight, 0.0f, 1.0f));
        // The spine swings the head along the rest of the way; its length stays.
        if (Transform* spine = s.spine.get(); spine && spine != head) {
            // The line from spine to head, in the spine's own space, serves as the axis to aim.
            // The spine is both the bone turned and the pointer, so the turn brings the head onto
            // the line towards the goal. It is read after the hips have moved.
            Vector3 axis = spine->InverseTransformDirection(head->position() - spine->position());
            TurnTowards(spine, spine, axis, goal, weight);
        }
    }
    if (effector.rotationWeight > 0)
        head->set_rotation(Quaternion::Slerp(head->rotation(), effector.transform()->rotation(),
                                             std::clamp(effector.rotationWeight, 0.0f, 1.0f)));
}

void FullBodySolver::UpdateSolver() {
    Skeleton* s = skeleton.get();
    if (!s) return;
    Effector& body = effectors[0];
    if (Transform* hips = s->hips.get();
        hips && (body.positionWeight > 0 || body.positionOffset != Vector3())) {
        Vector3 p = hips->position();
        if (body.positionWeight > 0) p = Vector3::Lerp(p, body.position, body.positionWeight);
        hips->set_position(p + body.positionOffset);
    }
    // Cleared even when there are no hips, so that unused offsets do not add up over the frames.
    body.positionOffset = Vector3();
    // The loop runs over a copy, so a change to heads_ on the way cannot invalidate it. An
    // effector whose ik now names another solver is passed over.
    for (const Ref<HeadEffector>& h : std::vector<Ref<HeadEffector>>(heads_))
        if (h && h->isActiveAndEnabled() && h->ik.get() == this) SolveHead(*s, *h);
    for (int limb = 0; limb < 4; ++limb) {
        Effector& e = effectors[limb + 1];
        BendConstraint& bend = bends[limb];
        Transform *upper = nullptr, *lower = nullptr, *end = nullptr;
        if (!s->Limb(kLimbGoal[limb], upper, lower, end)) {
            e.positionOffset = Vector3();
            continue;
        }
        // The end bone's position is read after the body and head steps. A positionWeight of 0.25
        // moves the goal a quarter of the way to the effector, and the offset is then added in
        // full, whatever the weight.
        Vector3 goal = end->position();
        if (e.positionWeight > 0) goal = Vector3::Lerp(goal, e.position, e.positionWeight);
        goal = goal + e.positionOffset;
        e.positionOffset = Vector3();
        bool bending = bend.weight > 0;
        Vector3 bendAt;
        if (bending) {
            Vector3 goalPos = bend.bendGoal ? bend.bendGoal->position() : bend.bendPosition;
            bendAt = Vector3::Lerp(lower->position(), goalPos, bend.weight);
        }
        // A limb without a bend whose goal is within a millionth of a unit is left alone. With a
        // bend it is solved even if the goal has not moved, since the middle joint may still have
        // to swing.
        if (bending || (goal - end->position()).sqrMagnitude() > 1e-12f)
            SolveTwoBone(upper, lower, end, goal, 1, bending ? &bendAt : nullptr);
        // Comes after the limb is solved, because turning the upper and lower bones also turns the
        // end bone.
        if (e.rotationWeight > 0)
            end->set_rotation(Quaternion::Slerp(end->rotation(), e.rotation, e.rotationWeight));
    }
}

void FullBodySolver::Awake() {
    if (!skeleton && gameObject()) skeleton = GetComponent<Skeleton>();
}

void FullBodySolver::LateUpdate() {
    UpdateSolver();
}

void FullBodySolver::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v("skeleton", skeleton);
    v("effectors", effectors);
    v("bends", bends);
    // Content may list fewer or more: there is always one a limb.
    if (v.Loading()) {
        // UpdateSolver indexes these vectors without a size check, so loaded data must not leave
        // them short. Added entries have weight 0 and extra ones are cut off.
        effectors.resize(5);
        bends.resize(4);
    }
}

}  // namespace engine
