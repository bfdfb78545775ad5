#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray or shape cast. The collider pointer is valid for the duration of the frame in
// which the query ran; hold a Ref<Collider> to keep it longer.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
