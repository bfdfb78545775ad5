#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class HeadEffector;
class Skeleton;

enum class FullBodyEffector { Body = 0, LeftHand = 1, RightHand = 2, LeftFoot = 3, RightFoot = 4 };

// Moves the body and the four limbs of the sibling skeleton after animation: each effector pulls
// its bone towards a position (by its weight) and adds a per-frame offset; each limb's bend
// constraint turns the middle joint towards a bend goal (by its weight). Offsets go back to zero
// once solved.
class FullBodySolver : public Behaviour {
public:
    struct Effector {
        Vector3 position;
        float positionWeight = 0;
        Vector3 positionOffset;
        Quaternion rotation;
        float rotationWeight = 0;
        void Fields(FieldVisitor& v);
    };
    struct BendConstraint {
        Ref<Transform> bendGoal;  // optional; the bend position is used without it
        Vector3 bendPosition;
        float weight = 0;
        void Fields(FieldVisitor& v);
    };

    Ref<Skeleton> skeleton;                                      // the sibling skeleton when not set
    std::vector<Effector> effectors = std::vector<Effector>(5);  // by FullBodyEffector
    std::vector<BendConstraint> bends =
        std::vector<BendConstraint>(4);  // left hand, right hand, left foot, right foot

    Effector& GetEffector(FullBodyEffector effector);
    // The bend constraint of the effector's limb; null for the body.
    BendConstraint* GetBend(FullBodyEffector effector);
    // The bend constraint of the effector's limb goes to weight 1 and its goal to pos.
    void SetIkBendByEffector(FullBodyEffector effector, const Vector3& pos);
    // That limb's bend constraint back to weight 0.
    void ResetIkBendByEffector(FullBodyEffector effector);

    // Head effectors report here while enabled; the solver moves the head before the limbs.
    void AddHeadEffector(HeadEffector* effector);
    void RemoveHeadEffector(HeadEffector* effector);

    void UpdateSolver();

    void Awake() override;
    void LateUpdate() override;
    void Fields(FieldVisitor& v) override;

private:
    void SolveHead(Skeleton& s, const HeadEffector& effector);

    std::vector<Ref<HeadEffector>> heads_;
};

}  // namespace engine
