/*
 * Carries a projectile from the hand through its flight and back to the pool. currentArrowState
 * drives it: SetLaunchPos sets Aim, Shot sets Fly, StopFly and ResetArrow set Stop, and Update
 * acts only in Fly. Shot frees the rigidbody and switches the hit volume on; ResetArrow freezes
 * the body and switches the volume off. In between, detected colliders are passed to the shooter's
 * Attacker, which keeps the list of victims.
 */
#include "character/Arrow.h"

#include "character/Attacker.h"
#include "character/CharacterManger.h"
#include "character/RangeDetection.h"
#include "character/SetRangeDetection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/MathFormat.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/PoolManager.h"

// The lookups must come before ResetArrow, which skips the body and the hit volume while their
// references are empty.
void Arrow::Awake() {
    mytranTransform = transform();
    boxCollider = GetComponent<engine::BoxCollider>();
    rb = GetComponent<engine::Rigidbody>();
    SetRangeDetection = GetComponentInChildren<::SetRangeDetection>(true);
    ResetArrow();
}

// Parenting and then zeroing the local pose snaps the arrow exactly onto the hand. The body is not
// touched here, so it relies on ResetArrow having left it kinematic.
void Arrow::SetLaunchPos(engine::Transform* handOverride) {
    transform()->SetParent(handOverride, false);
    transform()->set_localPosition(engine::Vector3::zero());
    transform()->set_localRotation(engine::Quaternion::identity());
    currentArrowState = ArrowState::Aim;
}

void Arrow::Shot(CharacterManger* user, float _power) {
    currentArrowState = ArrowState::Fly;
    currStayTime = 0;
    // Detaching keeps the world pose, so the forward direction used for the impulse below is still
    // the one aimed from the hand.
    transform()->SetParent(nullptr, true);
    if (rb) {
        // Must precede AddForce, since a kinematic body does not react to forces.
        rb->set_isKinematic(false);
        rb->useGravity = true;
    }
    if (SetRangeDetection) {
        SetRangeDetection->DetectionUser = user;
        // The arrow sweeps its own volume; what it touches is the shooter's hit.
        if (auto* detection = GetComponent<RangeDetection>()) {
            engine::Ref<Attacker> attacker(user ? user->GetComponent<Attacker>() : nullptr);
            // Starts a fresh victim list, otherwise someone hit by the shooter's previous swing
            // would be ignored by this arrow.
            if (attacker) attacker->ClearCurrHitEnemy();
            detection->HandleAfterDetect = [attacker](const DetectResult& r, engine::Transform* t,
                                                      const engine::Vector3& v) {
                if (attacker) attacker->HandleCollider(r, t, v);
            };
        }
        SetRangeDetection->set_enabled(true);
    }
    power = PowerMul * _power;
    engine::Vector3 impulse = transform()->forward() * power;
    if (rb) rb->AddForce(impulse, engine::ForceMode::Impulse);
    engine::Log::Message("{0}射出了一只弓箭:初速度为:{1}", user ? user->gameObject()->name() : std::string(),
                         engine::ToString(impulse));
}

void Arrow::StopFly() {
    currentArrowState = ArrowState::Stop;
    if (rb) rb->useGravity = false;
    if (SetRangeDetection) SetRangeDetection->set_enabled(false);
}

void Arrow::Update() {
    if (currentArrowState != ArrowState::Fly) return;
    const float dt = engine::Time::deltaTime();
    // Near-zero velocity gives no usable direction, so the arrow then keeps its rotation.
    // Otherwise it turns by a fraction of the remaining angle: with dt 0.02 and rotateSpness 1, 2%
    // this frame.
    if (rb && rb->velocity.magnitude() >= 0.01f) {
        engine::Quaternion look = engine::Quaternion::LookRotation(rb->velocity, transform()->up());
        transform()->set_rotation(
            engine::Quaternion::Slerp(transform()->rotation(), look, dt * rotateSpness));
    }
    currStayTime += dt;
    if (currStayTime >= stayTime) {
        PoolManager* pool = PoolManager::Instance();
        // Without a pool, or when the pool refuses the object, the arrow is destroyed instead.
        if (!pool || !pool->ReturnToPool(gameObject())) engine::Object::Destroy(gameObject());
    }
}

void Arrow::ResetArrow() {
    currStayTime = 0;
    launchTf = nullptr;
    MoveSpeed = GritySpeed = CombineSpeed = engine::Vector3::zero();
    power = 0;
    angle = 0;
    if (rb) {
        rb->useGravity = false;
        rb->set_isKinematic(true);
        rb->velocity = engine::Vector3::zero();
    }
    currentArrowState = ArrowState::Stop;
    if (SetRangeDetection) {
        SetRangeDetection->DetectionUser = nullptr;
        SetRangeDetection->set_enabled(false);
    }
}

void Arrow::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("currentArrowState", currentArrowState);
    v("power", power);
    v("angle", angle);
    v("gravity", gravity);
    v("stayTime", stayTime);
    v("rotateSpness", rotateSpness);
    v("PowerMul", PowerMul);
    v("currStayTime", currStayTime);
    v("SetRangeDetection", SetRangeDetection);
}
