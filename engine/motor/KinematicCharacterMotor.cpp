/*
 * Steps a capsule character through the world with shape queries. Simulate takes over outside
 * moves of the transform, pushes the capsule out of overlaps, probes the ground, asks the
 * controller for rotation and velocity, then sweeps the move and writes the transform. The working
 * pose lives in transientPosition_ and transientRotation_; the written pair remembers what the
 * transform last held, so moves made by other code can be told apart. The ground found early in
 * the step decides later whether steps may be climbed and steep faces act as walls.
 */
#include "engine/motor/KinematicCharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motor/MotorSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Gap kept between the capsule and what it touches, so sweeps start clear of surfaces.
constexpr float kSkin = 0.01f;
// Ground probe length when the character was not on stable ground.
constexpr float kMinGroundProbe = 0.02f;
// How far above and beside an edge contact the surface ray starts.
constexpr float kEdgeRayUp = 0.05f;
constexpr float kEdgeRayInward = 0.01f;

}  // namespace

// ---------------------------------------------------------------- lifecycle

void KinematicCharacterMotor::Awake() {
    Capsule = GetComponent<CapsuleCollider>();
    if (!Capsule) Capsule = gameObject()->AddComponent<CapsuleCollider>();
    // A kinematic body makes the capsule report triggers, as a character should.
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) body = gameObject()->AddComponent<Rigidbody>();
    body->set_isKinematic(true);
    body->useGravity = false;
    // Passes the settings through the same checks as a later change and copies the resulting size
    // to the collider, which may have just been added.
    SetCapsuleDimensions(Settings.CapsuleRadius, Settings.CapsuleHeight, Settings.CapsuleYOffset);
    transientPosition_ = transform()->position();
    SetTransientRotation(transform()->rotation());
    // Matching the written pose to the transform keeps AdoptMovedTransform from taking the
    // starting pose for an outside move.
    writtenPosition_ = transientPosition_;
    writtenRotation_ = transientRotation_;
}

void KinematicCharacterMotor::OnEnable() {
    physics_ = &World::Get().System<PhysicsWorld>();
    World::Get().System<MotorSystem>().Register(this);
    registered_ = true;
    // The object may have been moved while the motor was disabled, so the pose is read afresh and
    // stepping goes on from there.
    transientPosition_ = transform()->position();
    SetTransientRotation(transform()->rotation());
    writtenPosition_ = transientPosition_;
    writtenRotation_ = transientRotation_;
}

void KinematicCharacterMotor::OnDisable() {
    // OnDestroy calls this too, so the flag makes a second call do nothing.
    if (!registered_) return;
    registered_ = false;
    // FindSystem can come back with null, in which case there is nothing to unregister from.
    if (MotorSystem* s = World::Get().FindSystem<MotorSystem>()) s->Unregister(this);
}

void KinematicCharacterMotor::OnDestroy() {
    OnDisable();
}

void KinematicCharacterMotor::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    Settings.Fields(v);
    // Before Awake there is no capsule to resize, and Awake applies the loaded values itself.
    // Later loads have to reach the existing collider here.
    if (v.Loading() && Capsule)
        SetCapsuleDimensions(Settings.CapsuleRadius, Settings.CapsuleHeight, Settings.CapsuleYOffset);
}

// ---------------------------------------------------------------- public operations

void KinematicCharacterMotor::SetPosition(const Vector3& position, bool /*bypassInterpolation*/) {
    transientPosition_ = position;
    // A waiting MoveCharacter target is dropped; otherwise the next step would sweep the character
    // from its new place towards the old target.
    hasMoveRequest_ = false;
    WriteTransform();
}

void KinematicCharacterMotor::SetRotation(const Quaternion& rotation, bool /*bypassInterpolation*/) {
    SetTransientRotation(rotation.normalized());
    hasRotateRequest_ = false;
    WriteTransform();
}

void KinematicCharacterMotor::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation,
                                                     bool /*bypassInterpolation*/) {
    transientPosition_ = position;
    SetTransientRotation(rotation.normalized());
    hasMoveRequest_ = false;
    hasRotateRequest_ = false;
    WriteTransform();
}

void KinematicCharacterMotor::MoveCharacter(const Vector3& position) {
    // Kept until the next Simulate, which turns it into a velocity; a second call before then
    // replaces the target. For a target 0.5 m away and a step of 0.02 s that is 25 m/s, and
    // obstacles can still stop the move short.
    hasMoveRequest_ = true;
    moveTarget_ = position;
}

void KinematicCharacterMotor::RotateCharacter(const Quaternion& rotation) {
    hasRotateRequest_ = true;
    rotateTarget_ = rotation.normalized();
}

void KinematicCharacterMotor::ForceUnground(float time) {
    // Taking the larger value means a short request can't cut a longer one still running. With
    // 0.05 s and steps of 0.02 s, the time reads 0.05, 0.03 and 0.01, so three steps skip the
    // probe and the fourth runs it.
    mustUngroundTime_ = std::max(mustUngroundTime_, time);
}

bool KinematicCharacterMotor::MustUnground() const {
    return mustUngroundTime_ > 0;
}

void KinematicCharacterMotor::SetCapsuleDimensions(float radius, float height, float yOffset) {
    // Written as a negation so that NaN is refused along with zero and negative values. The
    // settings and collider then keep their former size.
    if (!(radius > 0)) {
        Log::Error("KinematicCharacterMotor '{0}': capsule radius {1} is not positive", name(), radius);
        return;
    }
    Settings.CapsuleRadius = radius;
    // A capsule can't be shorter than its two end caps: radius 0.5 with height 0.8 becomes height
    // 1.0.
    Settings.CapsuleHeight = std::max(height, 2.0f * radius);
    Settings.CapsuleYOffset = yOffset;
    // The motor's own queries are built from Settings in CapsuleAt, while the collider carries its
    // own size, so both must change together.
    if (Capsule) {
        Capsule->set_radius(Settings.CapsuleRadius);
        Capsule->set_height(Settings.CapsuleHeight);
        Capsule->set_direction(1);
        Capsule->set_center({0, Settings.CapsuleYOffset, 0});
    }
}

void KinematicCharacterMotor::SetCapsuleCollisionsActivation(bool active) {
    // Simulate reads the trigger flag as well: a trigger capsule is no longer pushed out of
    // overlaps, though its movement sweeps go on.
    if (Capsule) Capsule->set_isTrigger(!active);
}

void KinematicCharacterMotor::SetMovementCollisionsSolvingActivation(bool active) {
    movementSolving_ = active;
}

void KinematicCharacterMotor::SetGroundSolvingActivation(bool active) {
    groundSolving_ = active;
    // Clears the result at once, so a caller asking before the next step no longer sees the old
    // ground.
    if (!active) groundingStatus_ = CharacterGroundingReport{};
}

Vector3 KinematicCharacterMotor::GetDirectionTangentToSurface(const Vector3& direction,
                                                              const Vector3& surfaceNormal) const {
    // Two cross products tilt the direction onto the surface without turning its heading. With up
    // (0,1,0), direction (1,0,0) and normal (-0.6,0.8,0), right is (0,0,1) and the result
    // (0.8,0.6,0), straight uphill. The direction must not be parallel to characterUp_, or right
    // has no length.
    Vector3 right = Vector3::Cross(direction, characterUp_);
    return Vector3::Cross(surfaceNormal, right).normalized();
}

Vector3 KinematicCharacterMotor::GetVelocityForMovePosition(const Vector3& fromPosition,
                                                            const Vector3& toPosition,
                                                            float deltaTime) const {
    // Zero, negative and NaN times all give zero velocity instead of a division that yields
    // infinities or a reversed move.
    if (!(deltaTime > 0)) return Vector3::zero();
    return (toPosition - fromPosition) / deltaTime;
}

bool KinematicCharacterMotor::IsStableOnNormal(const Vector3& normal) const {
    return Vector3::Angle(characterUp_, normal) <= Settings.MaxStableSlopeAngle;
}

int KinematicCharacterMotor::CharacterOverlap(const Vector3& position, const Quaternion& rotation,
                                              std::span<Collider*> results, int layers,
                                              QueryTriggerInteraction qti, float inflate) {
    // Can be called before the motor was first enabled, when physics_ is still null.
    PhysicsWorld& pw = physics_ ? *physics_ : World::Get().System<PhysicsWorld>();
    pw.SyncTransforms();
    QueryFilter f;
    // The caller's mask is used as given; unlike MovementFilter, CollidableLayers and the layer
    // collision mask play no part.
    f.layerMask = layers;
    f.hitTriggers = qti == QueryTriggerInteraction::Collide ||
                    (qti == QueryTriggerInteraction::UseGlobal && pw.queriesHitTriggers);
    f.ignoreHierarchy = transform();
    f.accept = &KinematicCharacterMotor::AcceptCollider;
    f.context = this;
    pw.Overlap(CapsuleAt(position, rotation, inflate), f, overlaps_);
    // Colliders beyond the end of the span are dropped. With five found and three slots the result
    // is 3, so a full span may mean there were more.
    size_t n = std::min(overlaps_.size(), results.size());
    std::copy_n(overlaps_.begin(), n, results.begin());
    return static_cast<int>(n);
}

// ---------------------------------------------------------------- the step

bool KinematicCharacterMotor::SiblingsAlive() {
    const char* lost = !Capsule ? "capsule" : CharacterController.expired() ? "controller" : nullptr;
    if (!lost) {
        stopped_ = false;  // a new sibling was given
        return true;
    }
    // The flag holds the warning back on later steps; it is cleared once both siblings are
    // present, so a new loss is reported again.
    if (!stopped_)
        Log::Warning("KinematicCharacterMotor '{0}': its {1} was destroyed; the motor stops", name(), lost);
    stopped_ = true;
    return false;
}

void KinematicCharacterMotor::Simulate(float dt) {
    if (!SiblingsAlive()) return;
    if (!physics_) physics_ = &World::Get().System<PhysicsWorld>();
    AdoptMovedTransform();
    // The controller is read again before each call: one of its callbacks may destroy it.
    if (ICharacterController* c = CharacterController.get()) c->BeforeCharacterUpdate(dt);

    // Has to be saved before the reset: ProbeGround picks its length by whether the previous step
    // ended on stable ground.
    lastGroundingStatus_ = groundingStatus_;
    groundingStatus_ = CharacterGroundingReport{};
    bool solid = movementSolving_ && Capsule && !Capsule->isTrigger();
    // Other colliders may have moved since the last step, so an earlier clear result can't be
    // reused.
    clearKnown_ = false;
    // Runs before the probe so that the ground is looked for from a position already pushed out of
    // overlaps.
    if (solid) ResolveOverlaps();
    // While the time runs the grounding report stays at its defaults, so nothing snaps the
    // character back down and SolveMovement treats it as airborne.
    if (mustUngroundTime_ > 0) {
        mustUngroundTime_ -= dt;
    } else if (groundSolving_) {
        ProbeGround();
    }
    if (ICharacterController* c = CharacterController.get()) c->PostGroundingUpdate(dt);

    Quaternion rot = transientRotation_;
    if (ICharacterController* c = CharacterController.get()) c->UpdateRotation(rot, dt);
    // The controller has been asked by now, but a RotateCharacter request replaces its answer for
    // this one step.
    if (hasRotateRequest_) {
        rot = rotateTarget_;
        hasRotateRequest_ = false;
    }
    // Applied before UpdateVelocity, so the controller reads the new axes there and the movement
    // sweeps use the new orientation. Normalizing removes the drift of repeated quaternion
    // products.
    SetTransientRotation(rot.normalized());

    // The controller starts from the velocity left by the last step, with the parts lost against
    // surfaces already taken out.
    Vector3 velocity = baseVelocity_;
    if (ICharacterController* c = CharacterController.get()) c->UpdateVelocity(velocity, dt);
    baseVelocity_ = velocity;
    if (hasMoveRequest_) {
        baseVelocity_ = GetVelocityForMovePosition(transientPosition_, moveTarget_, dt);
        hasMoveRequest_ = false;
    }
    if (movementSolving_)
        SolveMovement(baseVelocity_ * dt);
    else
        transientPosition_ += baseVelocity_ * dt;

    if (ICharacterController* c = CharacterController.get()) c->AfterCharacterUpdate(dt, baseVelocity_);
    // Must come before the two notifications below, whose listeners expect the transform to have
    // moved.
    WriteTransform();
    if (ICharacterController* after = CharacterController.get())
        after->AfterCharacterMove(transientPosition_);
    AfterCharacterMoved.Raise(transientPosition_);
}

// ---------------------------------------------------------------- helpers

QueryShape KinematicCharacterMotor::CapsuleAt(const Vector3& position, const Quaternion& rotation,
                                              float inflate) const {
    // The offset is turned with the character, so a tilted capsule still starts from its origin.
    // Inflating by 0.1 takes radius 0.5 and height 2.0 to 0.6 and 2.2, which moves the sides and
    // both ends out by 0.1.
    Vector3 center = position + rotation * Vector3(0, Settings.CapsuleYOffset, 0);
    return QueryShape::Capsule(center, rotation, Settings.CapsuleRadius + inflate,
                               Settings.CapsuleHeight + 2.0f * inflate);
}

bool KinematicCharacterMotor::AcceptCollider(void* self, Collider* collider) {
    // The filter holds a plain function pointer and a context, so whoever sets this callback must
    // also set the context to the motor. Without a controller every collider is accepted.
    auto* motor = static_cast<KinematicCharacterMotor*>(self);
    ICharacterController* c = motor->CharacterController.get();
    return !c || c->IsColliderValidForCollisions(collider);
}

QueryFilter KinematicCharacterMotor::MovementFilter() {
    QueryFilter f;
    // A layer must be in both masks to block the character. physics_ is used unchecked, so it has
    // to be set before any movement query; Simulate sees to that.
    f.layerMask = Settings.CollidableLayers & physics_->LayerCollisionMask(gameObject()->layer());
    f.hitTriggers = false;
    f.ignoreHierarchy = transform();
    f.accept = &KinematicCharacterMotor::AcceptCollider;
    f.context = this;
    return f;
}

bool KinematicCharacterMotor::Sweep(const Vector3& from, const Vector3& direction, float distance,
                                    RaycastHit& hit) {
    // Callers ask for kSkin more than they want to travel and take kSkin off the hit distance,
    // which leaves the gap in front of the surface.
    return physics_->SweepClosest(CapsuleAt(from, transientRotation_), direction, distance, MovementFilter(),
                                  &hit, false);
}

bool KinematicCharacterMotor::IsStableGroundHit(const RaycastHit& hit, Vector3& stableNormal) {
    // Set before any test, so the caller has a normal even when the answer is false.
    stableNormal = hit.normal;
    int layer = hit.collider->gameObject()->layer();
    if (!(Settings.StableGroundLayers & (1 << layer))) return false;
    if (IsStableOnNormal(hit.normal)) return true;
    // A rounded capsule meeting an edge sees a tilted normal; the surface just inside the edge
    // decides.
    Vector3 inward = -Vector3::ProjectOnPlane(hit.normal, characterUp_);
    // Points from the contact towards the surface behind the edge. A normal of (0.96,0.28,0) gives
    // (-1,0,0), so the ray starts 0.05 above the contact and 0.01 in. For a nearly vertical normal
    // it stays close to zero and the ray goes down almost through the contact.
    if (inward.sqrMagnitude() > 1e-8f) inward = inward.normalized();
    Vector3 origin = hit.point + characterUp_ * kEdgeRayUp + inward * kEdgeRayInward;
    RaycastHit ray;
    // Twice the starting height lets the ray reach 0.05 below the contact.
    if (!physics_->RaycastClosest(origin, -characterUp_, kEdgeRayUp * 2, MovementFilter(), &ray))
        return false;
    // The ray may meet another collider than the sweep did, so its layer is tested as well.
    if (!IsStableOnNormal(ray.normal) ||
        !(Settings.StableGroundLayers & (1 << ray.collider->gameObject()->layer())))
        return false;
    stableNormal = ray.normal;
    return true;
}

void KinematicCharacterMotor::SetTransientRotation(const Quaternion& q) {
    transientRotation_ = q;
    // The axes are cached here, and the motor changes transientRotation_ through this method
    // alone, so they can't fall out of step with it.
    characterUp_ = q * Vector3::up();
    characterForward_ = q * Vector3::forward();
    characterRight_ = q * Vector3::right();
}

void KinematicCharacterMotor::AdoptMovedTransform() {
    // Code that moved the transform directly (spawning, a cut-scene) wins over the last step.
    Vector3 p = transform()->position();
    // Compared with the position last written, not the transient one, so a SetTransientPosition
    // made between steps survives. Differences up to about 1e-5 m are ignored.
    if ((p - writtenPosition_).sqrMagnitude() > 1e-10f) transientPosition_ = p;
    Quaternion q = transform()->rotation();
    // Exact: the quaternion operator would swallow small turns made by other code.
    const Quaternion& w = writtenRotation_;
    if (q.x != w.x || q.y != w.y || q.z != w.z || q.w != w.w) SetTransientRotation(q);
}

void KinematicCharacterMotor::WriteTransform() {
    transform()->SetPositionAndRotation(transientPosition_, transientRotation_);
    // Read back because the transform may return slightly other numbers than it was given; the
    // exact rotation comparison in AdoptMovedTransform would take that for an outside turn.
    writtenPosition_ = transform()->position();
    writtenRotation_ = transform()->rotation();
    if (physics_ && Capsule) physics_->SyncCollider(Capsule);
}

void KinematicCharacterMotor::ResolveOverlaps() {
    QueryFilter f = MovementFilter();
    // At least one pass runs even if the setting is zero or negative.
    int iterations = std::max(1, Settings.MaxDecollisionIterations);
    for (int i = 0; i < iterations; ++i) {
        physics_->Penetrations(CapsuleAt(transientPosition_, transientRotation_), f, penetrations_);
        if (penetrations_.empty()) {
            // FastGroundProbe can skip its own overlap test at this spot. If the last allowed pass
            // still had to push, nothing is recorded and that test is made.
            clearAt_ = transientPosition_;
            clearKnown_ = true;
            break;
        }
        for (const Penetration& p : penetrations_) {
            // Asked for in the first pass only, so a collider that still overlaps in later passes
            // isn't reported again.
            if (ICharacterController* c = i == 0 ? CharacterController.get() : nullptr)
                c->OnDiscreteCollisionDetected(p.collider);
            // Half the skin beyond the depth leaves a small gap: a depth of 0.03 moves the capsule
            // by 0.035.
            transientPosition_ += p.normal * (p.depth + kSkin * 0.5f);
        }
    }
}

void KinematicCharacterMotor::ProbeGround() {
    // From stable ground the probe is as long as a step, so walking down stairs keeps contact. In
    // the air it is 0.02, so a falling character isn't pulled down to a floor half a metre below.
    float probe = lastGroundingStatus_.IsStableOnGround ? std::max(Settings.MaxStepHeight, kMinGroundProbe)
                                                        : kMinGroundProbe;
    probe += std::max(Settings.GroundDetectionExtraDistance, 0.0f);
    RaycastHit hit;
    Vector3 stableNormal;
    HitStabilityReport report;
    if (FastGroundProbe(probe, hit)) {
        stableNormal = hit.normal;
        // The fast probe succeeds on stable ground alone, so the slope and layer need no second
        // test.
        report.IsStable = true;
    } else {
        // With no hit the report keeps its defaults, which means no ground at all.
        if (!Sweep(transientPosition_, -characterUp_, probe + kSkin, hit)) return;
        report.IsStable = IsStableGroundHit(hit, stableNormal);
    }
    // The controller may change the report, and the code below goes by its verdict. It is checked
    // again before the second call because the first may destroy it.
    if (CharacterController) CharacterController->OnGroundHit(hit.collider, hit.normal, hit.point, report);
    if (CharacterController) {
        CharacterController->ProcessHitStabilityReport(hit.collider, hit.normal, hit.point,
                                                       transientPosition_, transientRotation_, report);
    }
    // Far unstable ground is not ground: the long probe exists only to keep to stable ground.
    if (!report.IsStable && hit.distance > kMinGroundProbe + kSkin) return;
    // Unstable ground gets here up to a distance of 0.03: the character touches something but
    // isn't held by it. A steep face 0.2 below has already been turned away.
    groundingStatus_.FoundAnyGround = true;
    groundingStatus_.IsStableOnGround = report.IsStable;
    groundingStatus_.GroundCollider = hit.collider;
    groundingStatus_.GroundPoint = hit.point;
    groundingStatus_.OuterGroundNormal = hit.normal;
    groundingStatus_.InnerGroundNormal = stableNormal;
    groundingStatus_.GroundNormal = report.IsStable ? stableNormal : hit.normal;
    // Snaps down but leaves the skin: a distance of 0.21 lowers the character by 0.20. A distance
    // below kSkin moves nothing, as the snap never lifts.
    if (report.IsStable) transientPosition_ -= characterUp_ * std::max(hit.distance - kSkin, 0.0f);
}

bool KinematicCharacterMotor::FastGroundProbe(float probe, RaycastHit& hit) {
    // Most steps stand on a plain surface: a ray from the bottom sphere's centre finds it, and the
    // sphere's travel to touch a plane follows from the ray distance and the slope. It holds only
    // if the capsule, lowered that far, touches nothing; otherwise the full sweep decides.
    float cosMax = std::cos(std::min(Settings.MaxStableSlopeAngle, 89.0f) * 0.0174532925f);
    // With the default sizes this is 1.0 - 1.0 + 0.5, so 0.5 above the origin.
    Vector3 bottom =
        transientPosition_ +
        transientRotation_ *
            Vector3(0, Settings.CapsuleYOffset - Settings.CapsuleHeight * 0.5f + Settings.CapsuleRadius, 0);
    RaycastHit ray;
    QueryFilter f = MovementFilter();
    // Long enough for the steepest slope allowed: radius 0.5 at 60 degrees needs 1.0 to the plane,
    // plus probe and skin.
    if (!physics_->RaycastClosest(bottom, -characterUp_, Settings.CapsuleRadius / cosMax + probe + kSkin, f,
                                  &ray))
        return false;
    float cosSlope = Vector3::Dot(ray.normal, characterUp_);
    if (cosSlope < cosMax || cosSlope <= 0 ||
        !(Settings.StableGroundLayers & (1 << ray.collider->gameObject()->layer())))
        return false;
    // A sphere touches a sloped plane when its centre is radius / cosSlope above it, measured
    // along up. With radius 0.5, a ray of 0.51 on flat ground and one of 1.01 on a 60 degree slope
    // both leave 0.01 to travel.
    float travel = ray.distance - Settings.CapsuleRadius / cosSlope;
    // A negative travel means the sphere already reaches into the plane, which is left to the
    // sweep.
    if (travel > probe + kSkin || travel < 0) return false;
    Vector3 lowered = transientPosition_ - characterUp_ * std::max(travel - kSkin, 0.0f);
    // Resting in place: the start-of-step overlap test already found the capsule clear there.
    bool knownClear = clearKnown_ && (lowered - clearAt_).sqrMagnitude() < 1e-10f;
    // The earlier result still holds because the probe runs before UpdateRotation, so the capsule
    // has the same orientation as in that test.
    if (!knownClear) {
        physics_->Penetrations(CapsuleAt(lowered, transientRotation_), f, penetrations_);
        if (!penetrations_.empty()) return false;
    }
    hit.collider = ray.collider;
    hit.normal = ray.normal;
    // The sphere's contact, not the ray's: the two agree on flat ground, but on a slope the sphere
    // touches further uphill. Together with the distance this lets ProbeGround treat the result
    // like a sweep hit.
    hit.point = bottom - characterUp_ * travel - ray.normal * Settings.CapsuleRadius;
    hit.distance = travel;
    return true;
}

// Tries the move as up, forward and down. transientPosition_ and remaining change only once all
// tests have passed, so after false the caller can slide from where it was.
bool KinematicCharacterMotor::TryStep(const Vector3& direction, Vector3& remaining) {
    Vector3 horizontal = Vector3::ProjectOnPlane(remaining, characterUp_);
    float length = horizontal.magnitude();
    // When the sweep has used up the level part of the move, the direction of travel shows where
    // the step lies. A purely vertical direction has no step ahead of it.
    if (length < 1e-4f) {
        horizontal = Vector3::ProjectOnPlane(direction, characterUp_);
        if (horizontal.sqrMagnitude() < 1e-8f) return false;
        length = 0;
    }
    Vector3 forward = horizontal.normalized();
    // Even a nearly spent move gets a little way onto the step.
    float ahead = std::max(length, 2.0f * kSkin);
    RaycastHit hit;
    float up = Settings.MaxStepHeight;
    // A low ceiling shortens the lift: a hit at 0.31 allows 0.30.
    if (Sweep(transientPosition_, characterUp_, Settings.MaxStepHeight + kSkin, hit))
        up = std::max(hit.distance - kSkin, 0.0f);
    if (up < 1e-4f) return false;
    Vector3 raised = transientPosition_ + characterUp_ * up;
    float travel = ahead;
    if (Sweep(raised, forward, ahead + kSkin, hit)) travel = std::max(hit.distance - kSkin, 0.0f);
    if (travel < 1e-4f) return false;
    Vector3 moved = raised + forward * travel;
    // Goes down no further than it went up, so a step never ends below its start. Finding nothing
    // means there is no surface to stand on.
    if (!Sweep(moved, -characterUp_, up + kSkin, hit)) return false;
    // The capsule's rounded bottom can rest on an edge higher than the step limit; the contact
    // height is what counts.
    if (Vector3::Dot(hit.point - transientPosition_, characterUp_) > Settings.MaxStepHeight + kSkin)
        return false;
    Vector3 stableNormal;
    if (!IsStableGroundHit(hit, stableNormal)) return false;
    transientPosition_ = moved - characterUp_ * std::max(hit.distance - kSkin, 0.0f);
    // The rest goes on level along the step: 0.10 with 0.04 travelled leaves 0.06. The least
    // travel onto a step can exceed a spent move, hence the clamp at zero.
    remaining = forward * std::max(length - travel, 0.0f);
    return true;
}

void KinematicCharacterMotor::SolveMovement(Vector3 move) {
    bool grounded = groundingStatus_.IsStableOnGround;
    Vector3 velocity = baseVelocity_;
    Vector3 previousNormal;
    bool hadHit = false;
    // A pass handles one hit or one step. What is left of the move when the passes run out is
    // dropped.
    int iterations = std::max(1, Settings.MaxMovementIterations);
    for (int i = 0; i < iterations; ++i) {
        float dist = move.magnitude();
        if (dist < 1e-6f) break;
        Vector3 dir = move / dist;
        RaycastHit hit;
        if (!Sweep(transientPosition_, dir, dist + kSkin, hit)) {
            transientPosition_ += move;
            break;
        }
        // A move of 0.1 that hits at 0.06 travels 0.05 and keeps 0.05 to slide with. A hit closer
        // than the skin gives zero rather than a step backwards.
        float travel = std::clamp(hit.distance - kSkin, 0.0f, dist);
        transientPosition_ += dir * travel;
        move = dir * (dist - travel);

        HitStabilityReport report;
        report.IsStable = IsStableOnNormal(hit.normal) &&
                          (Settings.StableGroundLayers & (1 << hit.collider->gameObject()->layer()));
        if (CharacterController)
            CharacterController->OnMovementHit(hit.collider, hit.normal, hit.point, report);
        if (CharacterController) {
            CharacterController->ProcessHitStabilityReport(hit.collider, hit.normal, hit.point,
                                                           transientPosition_, transientRotation_, report);
        }
        // Only an obstacle touched within step height can be a step.
        bool low =
            Vector3::Dot(hit.point - transientPosition_, characterUp_) <= Settings.MaxStepHeight + kSkin;
        // Climbing comes before sliding, since the projection below would remove the push towards
        // the step. On success TryStep has already set the new position and the rest of the move.
        if (grounded && !report.IsStable && Settings.StepHandling && Settings.MaxStepHeight > 0 && low &&
            TryStep(dir, move))
            continue;

        Vector3 normal = hit.normal;
        if (grounded && !report.IsStable) {
            // A grounded character treats steep surfaces as walls: no climbing them by sliding.
            Vector3 flat = Vector3::ProjectOnPlane(normal, characterUp_);
            // Levelling (0.96,0.28,0) to (1,0,0) stops a move of (-0.1,0,0) dead; the original
            // normal would have turned it into a climb of about 0.027.
            if (flat.sqrMagnitude() > 1e-8f) normal = flat.normalized();
        }
        move = Vector3::ProjectOnPlane(move, normal);
        // Takes away just the part heading into the surface: landing on a flat floor turns
        // (3,-2,0) into (3,0,0). A velocity already leading away, such as a jump, is left whole.
        if (Vector3::Dot(velocity, normal) < 0) velocity = Vector3::ProjectOnPlane(velocity, normal);
        // Sliding off this surface has turned the move back into the previous one. Without this
        // the passes would be spent bouncing between the two.
        if (hadHit && Vector3::Dot(move, previousNormal) < -1e-6f) {
            // Between two surfaces: slide along their crease.
            Vector3 crease = Vector3::Cross(previousNormal, normal);
            if (crease.sqrMagnitude() > 1e-8f) {
                crease = crease.normalized();
                // Only motion along the line shared by both surfaces remains. Between two upright
                // walls that line is vertical, so a level move ends there.
                move = crease * Vector3::Dot(move, crease);
                velocity = crease * Vector3::Dot(velocity, crease);
            } else {
                // The surfaces are almost parallel and face each other, so they share no line to
                // follow.
                move = Vector3::zero();
            }
        }
        previousNormal = normal;
        hadHit = true;
    }
    // Stored last, so BaseVelocity read from a hit callback still shows the velocity the move
    // began with, while AfterCharacterUpdate and the next UpdateVelocity get the one left after
    // sliding.
    baseVelocity_ = velocity;
}

}  // namespace engine
