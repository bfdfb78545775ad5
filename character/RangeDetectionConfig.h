#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

enum class DetectionRange : int { Capsle = 0, Sphere = 1 };
constexpr std::pair<DetectionRange, DetectionRange> EnumRange(DetectionRange) {
    return {DetectionRange::Capsle, DetectionRange::Sphere};
}

// One swept capsule of a volume's history.
struct CapsleParms {
    engine::Vector3 sp, ep, t_up, t_right, sp_Loc, ep_Loc;
    bool isHit = false;
};

struct SphereParms {
    engine::Vector3 center;
    float radius = 0;
};

// A collider touched by a sweep.
struct DetectResult {
    engine::GameObject* go = nullptr;
    engine::Collider* collider = nullptr;
};

// What a hit volume is: a sphere at startTf or a capsule between startTf and endTf, and the
// histories of what it swept while on. The histories are shared with the volume's component, so a
// copy of the config appends to the same lists.
struct RangeDetectionConfig {
    bool isNeedRegister = false;
    DetectionRange _DetectionRange = DetectionRange::Sphere;
    std::string dmkey;
    engine::Ref<engine::Transform> startTf;
    engine::Ref<engine::Transform> endTf;
    float radius = 0;
    float damageMul = 0;
    engine::Ref<engine::Transform> _mytransform;
    engine::Vector3 currentVelocity;
    std::shared_ptr<std::vector<CapsleParms>> startPosDebugCapsle;
    std::shared_ptr<std::vector<SphereParms>> startPosDebugSpere;

    engine::Vector3 currentStartPos() const {
        return startTf ? startTf->position() : engine::Vector3::zero();
    }
    engine::Vector3 currentendPos() const { return endTf ? endTf->position() : engine::Vector3::zero(); }

    void Fields(engine::FieldVisitor& v) {
        v("isNeedRegister", isNeedRegister);
        v("_DetectionRange", _DetectionRange);
        v("dmkey", dmkey);
        v("startTf", startTf);
        v("endTf", endTf);
        v("radius", radius);
        v("damageMul", damageMul);
        v("currentVelocity", currentVelocity);
    }
};
