#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// The ground under the character as found by this step's probe.
struct CharacterGroundingReport {
    bool FoundAnyGround = false;
    bool IsStableOnGround = false;
    bool SnappingPrevented = false;
    Vector3 GroundNormal;
    Vector3 InnerGroundNormal;  // the surface's own normal where the probe met an edge
    Vector3 OuterGroundNormal;  // the normal the capsule touched
    Vector3 GroundPoint;
    Collider* GroundCollider = nullptr;  // valid during the frame of the step
};

}  // namespace engine
