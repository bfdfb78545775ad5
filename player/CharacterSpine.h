#pragma once
// The player builds on the shared character layer (character manager, animator handler, buff list,
// movement controller and its input record) and on the capsule motor. Where one of those headers is
// not in the tree yet, a stand-in with just the members the player uses takes its place, so the
// player builds and tests on its own; the real header replaces it as soon as it exists.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "character/CharacterProperty.h"
#include "data/OdinDataCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#if __has_include("engine/motor/KinematicCharacterMotor.h")
#include "engine/motor/KinematicCharacterMotor.h"
#else
#define GRIMHOLD_PLAYER_MOTOR_STANDIN 1
namespace engine {
// Stand-in capsule motor: places the character; the movement itself belongs to the real motor.
class KinematicCharacterMotor : public Behaviour {
public:
    Vector3 CharacterForward{0, 0, 1};
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation, bool = true) {
        transform()->SetPositionAndRotation(position, rotation);
        CharacterForward = rotation * Vector3::forward();
    }
    void SetPosition(const Vector3& position, bool = true) { transform()->set_position(position); }
};
}  // namespace engine
#endif

#if __has_include("character/BuffManager.h")
#include "character/BuffManager.h"
#else
#define GRIMHOLD_PLAYER_BUFF_STANDIN 1
// Stand-in buff list: holds ids only.
class BuffManager : public engine::Behaviour {
public:
    std::vector<int> buffIds;
    bool HasBuff(int id) const { return std::find(buffIds.begin(), buffIds.end(), id) != buffIds.end(); }
    void OnUpdate(float) {}
};
#endif

#if __has_include("character/AnimatorHandler.h")
#include "character/AnimatorHandler.h"
#else
#define GRIMHOLD_PLAYER_ANIMATOR_HANDLER_STANDIN 1
// Stand-in animator handler: starts states on the animator and keeps the interaction flags in it.
class AnimatorHandler : public engine::Behaviour {
public:
    int isInAirHash = 0;
    int isInteracting_BaseHash = 0;
    engine::Animator* anim = nullptr;
    std::string currentAniName;
    int currentLayer = 0;

    virtual void Init() {
        isInAirHash = engine::Animator::StringToHash("isInAir");
        isInteracting_BaseHash = engine::Animator::StringToHash("isInteracting_Base");
        if (!anim) anim = GetComponent<engine::Animator>();
    }
    bool isInteracting_Base() const { return anim && anim->GetBool(isInteracting_BaseHash); }
    virtual void PlayTargetAnimation(const std::string& targetAni, bool isInteracting) {
        PlayTargetAnimation(targetAni, 0, isInteracting);
    }
    virtual void PlayTargetAnimation(const std::string& targetAni, int layer, bool isInteracting) {
        currentAniName = targetAni;
        currentLayer = layer;
        if (!anim) return;
        if (layer == 0) anim->SetBool(isInteracting_BaseHash, isInteracting);
        anim->CrossFade(targetAni, 0.2f, layer);
    }
    void BackToLocomotion() {
        if (anim) {
            anim->CrossFade("Empty", 0.2f, 2);
            anim->CrossFade("Empty", 0.2f, 1);
        }
        PlayTargetAnimation("Locomotion", 0, false);
    }
};
#endif

#if __has_include("character/CharacterManger.h")
#include "character/CharacterManger.h"
#else
#define GRIMHOLD_PLAYER_MANAGER_STANDIN 1
struct PlayerCharacterInputs;
// Stand-in character manager base with the fields and operations the player uses.
class CharacterManger : public engine::Behaviour {
public:
    int characterID = 0;
    std::shared_ptr<GrimholdTest::OdinDataCharacter> characterConfig;
    bool isDefense = false;
    bool lockOnFlag = false;
    engine::Ref<BuffManager> _BuffManager;
    engine::Ref<engine::Transform> _AimTarget;
    engine::Ref<engine::Transform> lockOnTarget;
    engine::Ref<engine::Transform> eyesTransform;
    engine::Ref<AnimatorHandler> _AnimatiorHandler;

    virtual void ResetInputHandleState(const PlayerCharacterInputs&) {}
    virtual void ChangeCurrentHP(float count) = 0;
    virtual float GetMaxHp() = 0;
    virtual bool IsDie() = 0;

    bool isInteracting_Base() const { return _AnimatiorHandler && _AnimatiorHandler->isInteracting_Base(); }

    void GetHelp() {
        lockOnTarget = transform()->Find("SupportPos/LockOnTarget");
        eyesTransform = transform()->Find("SupportPos/EyesTransform");
    }

    void Fields(engine::FieldVisitor& v) override {
        Behaviour::Fields(v);
        v("characterID", characterID);
        v("isDefense", isDefense);
        v("lockOnFlag", lockOnFlag);
    }
};
#endif

#if __has_include("character/PlayerCharacterInputs.h")
#include "character/PlayerCharacterInputs.h"
#else
#define GRIMHOLD_PLAYER_INPUTS_STANDIN 1
struct PlayerCharacterInputs {
    float MoveHorizontal = 0;
    float MoveVertical = 0;
    float MoveAmount = 0;
    float Delta = 0;
    engine::Quaternion CameraRotation = engine::Quaternion::identity();
    engine::Vector3 CameraTFForward;
    engine::Vector3 CameraTFRight;
    engine::Vector3 CurLockOnTargetPos;
    bool JumpDown = false;
    bool CrouchDown = false;
    bool CrouchUp = false;
    bool Sprint = false;
    bool Roll = false;
    bool ClimbLadder = false;
    bool isLockOnTarget = false;
};
#endif

#if __has_include("character/GrimholdTestCharacterController.h")
#include "character/GrimholdTestCharacterController.h"
#else
#define GRIMHOLD_PLAYER_CONTROLLER_STANDIN 1
// Stand-in movement controller: keeps the last input record; moves nothing.
class GrimholdTestCharacterController : public engine::Behaviour {
public:
    bool isInAir = false;
    float MoveAmount = 0;
    float MaxStableMoveSpeed = 10;
    float MaxSprintStableMoveSpeed = 1.1f;
    float mass = 80;
    PlayerCharacterInputs currPlayerInputCache;
    void SetInputs(PlayerCharacterInputs& inputs) {
        currPlayerInputCache = inputs;
        MoveAmount = inputs.MoveAmount;
    }
    void Fields(engine::FieldVisitor& v) override {
        Behaviour::Fields(v);
        v("isInAir", isInAir);
        v("MoveAmount", MoveAmount);
        v("MaxStableMoveSpeed", MaxStableMoveSpeed);
        v("MaxSprintStableMoveSpeed", MaxSprintStableMoveSpeed);
        v("mass", mass);
    }
};
#endif

// A scene character that is not the player: lock-on targets and test dummies.
class CharacterTest : public CharacterManger {
public:
    void ChangeCurrentHP(float) override {}
    float GetMaxHp() override { return 0; }
    bool IsDie() override { return false; }
    void Start() override { GetHelp(); }
};

// The player's animator handler; the player's animation-event receivers join it.
class PlayerAnimatorHandler : public AnimatorHandler {
#ifndef GRIMHOLD_PLAYER_ANIMATOR_HANDLER_STANDIN
public:
    void OpenShotFlag() override {}
    void HandleUsingItem() override {}
    void HandleBeExecuteEvent() override {}
    void ResetCanBeParry() override {}
    void HandleAfterShotArrow() override {}
    void HandleAfterParry() override {}
    void ThrowWeapon() override {}
#endif
};
