#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A limb of up to three bones, root first. Solving turns the first two so the last reaches
// IKPosition (by IKPositionWeight), bending the middle joint towards the bend normal, then turns the
// last towards IKRotation (by IKRotationWeight). The bend normal is the normal of the plane the limb
// bends in. A chain of fewer than three bones takes only the
// rotation goal. The bones' default local state, stored when set up, is what FixTransforms restores.
class LimbSolver {
public:
    enum class BendModifier {
        Animation,  // the joint keeps bending the way it bends now
        Target,     // the bend normal turns with the goal rotation
    };

    Vector3 IKPosition;
    Quaternion IKRotation = Quaternion::identity();
    float IKPositionWeight = 1;
    float IKRotationWeight = 1;
    BendModifier bendModifier = BendModifier::Target;
    float bendModifierWeight = 1;
    Vector3 bendNormal;  // normal of the bend plane, in the goal's space for the Target mode
    Ref<Transform> target;

    // False (and not set up) without bones, with more than three, or with a missing one.
    bool Initiate(Transform* root, const std::vector<Transform*>& bones);
    bool initiated() const { return initiated_; }
    const std::vector<Ref<Transform>>& bones() const { return bones_; }
    Transform* root() const { return root_.get(); }

    void StoreDefaultLocalState();
    // Puts the bones from `first` on back to their stored local state.
    void FixTransforms(size_t first = 0);
    void Update();

private:
    struct LocalState {
        Vector3 position;
        Quaternion rotation = Quaternion::identity();
    };
    Ref<Transform> root_;
    std::vector<Ref<Transform>> bones_;
    std::vector<LocalState> defaults_;
    bool initiated_ = false;
};

}  // namespace engine
