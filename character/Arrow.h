#pragma once
#include <utility>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/IInitable.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class Transform;
}  // namespace engine
class CharacterManger;
class RangeDetection;
class SetRangeDetection;

// What a pooled projectile offers its shooter.
class IFlightObjects {
public:
    virtual ~IFlightObjects() = default;
    virtual void Shot(CharacterManger* user, float _power) = 0;
    virtual void SetLaunchPos(engine::Transform* handOverride) = 0;
    virtual void StopFly() = 0;
};

// A bow's projectile: held in the hand while aiming, shot with an impulse, turns its nose along its
// velocity in flight, damages through its own hit volume and goes back to the pool after stayTime.
// Its hits reach the shooter's hit dealer.
class Arrow : public engine::Behaviour, public IInitable, public IFlightObjects {
public:
    enum class ArrowState : int { Aim = 0, Fly = 1, Stop = 2 };
    friend constexpr std::pair<ArrowState, ArrowState> EnumRange(ArrowState) {
        return {ArrowState::Aim, ArrowState::Stop};
    }

    ArrowState currentArrowState = ArrowState::Aim;
    engine::Ref<engine::BoxCollider> boxCollider;
    float power = 0;
    float angle = 0;
    float gravity = -9.8f;
    float stayTime = 10;
    float rotateSpness = 1;
    float PowerMul = 1;
    float currStayTime = 0;
    engine::Vector3 MoveSpeed, GritySpeed, CombineSpeed;
    engine::Ref<engine::Transform> mytranTransform;
    engine::Ref<::SetRangeDetection> SetRangeDetection;
    engine::Ref<engine::Transform> launchTf;
    engine::Ref<engine::Rigidbody> rb;
    engine::Vector3 startVecticy;

    void SetLaunchPos(engine::Transform* handOverride) override;
    void Shot(CharacterManger* user, float _power) override;
    void StopFly() override;
    // Back to the state of an arrow fresh from the pool.
    void Clear() { ResetArrow(); }
    void Init() override { ResetArrow(); }
    void DeInit() override { ResetArrow(); }

    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void ResetArrow();
};
