#pragma once
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Scene queries on the current world. Every query first brings the colliders in line with their
// transforms, then tests only colliders whose object's layer is in `layerMask`; triggers are
// reported per `qti`. Directions need not be unit length (a zero direction finds nothing).
//
// Result order: lists of hits (…All, …NonAlloc) are sorted by distance, then by the collider's
// instance id; overlap lists are sorted by the collider's instance id. A buffer receives the first
// hits in that order and the call returns how many it wrote. Casts report each collider once, at
// its first contact. An unlimited distance is capped at kMaxDistance.
//
// Shape casts: the single-hit forms ignore colliders the shape overlaps at its start; the list
// forms report them at distance 0, with the start centre as the point and the reverse direction as
// the normal. A ray that starts inside a collider does not hit it.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr float kMaxDistance = 10000.0f;
    using QTI = QueryTriggerInteraction;

    static Vector3 gravity();
    static void set_gravity(const Vector3& g);
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool value);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static void SyncTransforms();

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers, QTI qti = QTI::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                        QTI qti = QTI::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity,
                                              int layerMask = DefaultRaycastLayers, QTI qti = QTI::UseGlobal);
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                               QTI qti = QTI::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = DefaultRaycastLayers,
                         QTI qti = QTI::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = DefaultRaycastLayers, QTI qti = QTI::UseGlobal);

    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                           QTI qti = QTI::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius,
                                                 const Vector3& direction, float maxDistance = kInfinity,
                                                 int layerMask = DefaultRaycastLayers,
                                                 QTI qti = QTI::UseGlobal);
    static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance = kInfinity,
                                  int layerMask = DefaultRaycastLayers, QTI qti = QTI::UseGlobal);
    // A capsule given by the centres of its two end spheres.
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                            int layerMask = DefaultRaycastLayers, QTI qti = QTI::UseGlobal);
    static std::vector<RaycastHit> CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                  const Vector3& direction, float maxDistance = kInfinity,
                                                  int layerMask = DefaultRaycastLayers,
                                                  QTI qti = QTI::UseGlobal);
    static int CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius,
                                   const Vector3& direction, std::span<RaycastHit> results,
                                   float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                                   QTI qti = QTI::UseGlobal);

    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                                int layerMask = AllLayers, QTI qti = QTI::UseGlobal);
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers, QTI qti = QTI::UseGlobal);
    static std::vector<Collider*> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                                 int layerMask = AllLayers, QTI qti = QTI::UseGlobal);
    static int OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                      std::span<Collider*> results, int layerMask = AllLayers,
                                      QTI qti = QTI::UseGlobal);
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity(),
                                             int layerMask = AllLayers, QTI qti = QTI::UseGlobal);
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                  std::span<Collider*> results,
                                  const Quaternion& orientation = Quaternion::identity(),
                                  int layerMask = AllLayers, QTI qti = QTI::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                            QTI qti = QTI::UseGlobal);
};

}  // namespace engine
