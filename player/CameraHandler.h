#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

class CharacterManger;
class PlayerManager;

// The player's third-person rig: root (yaw) > pivot (pitch) > camera (slides along the pivot's z for
// collisions). Follows the player, turns under the look axes, keeps out of walls and locks on.
class CameraHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> noTargetLockOnTransform;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::Transform> cameraPivotTransformX;
    engine::Ref<engine::Transform> myTransformY;
    engine::Vector3 cameraTransformPosition;
    int ignoreLayers = 1;
    float lookSpeed = 0.05f;
    float followSpeed = 0.025f;
    float pivotSpeed = 0.05f;
    float minimumPivot = -35, maximumPivot = 35;
    float lookAngle = 0, pivotAngle = 0;
    float lookSpeedInMove = 0;
    float lookSpeed_Lockon = 0.05f, pivotSpeed_Lockon = 0.05f;
    float minimumPivotLock = 10, maxmumPivotLock = 10;
    float tiltSpeed = 1;           // pitch degrees lost per metre to the target
    float lockTrackMaxHeight = 1;  // largest height difference for the distance-based pitch, metres
    float targetPosition = 0, defaultPosition = 0;
    engine::Vector3 currentVelocity;
    float cameraSphereRadius = 0.2f;
    float cameraCollisionOffset = 0.2f;
    float minimumCollisionOffset = 0.2f;
    bool IsLockCamera = false;
    engine::Ref<PlayerManager> _PlayerManager;
    float releaseLockOnMinDic = 50;
    bool isNoTargetLockOn = false;
    engine::Quaternion noTargetLockOnTransformRo = engine::Quaternion::identity();
    engine::Vector3 refpos;
    float bufferTime = 0.3f, currentBuffTime = 0;
    float maxLockOnDictance = 30;
    std::vector<engine::Ref<CharacterManger>> AvailbleTarget;
    engine::Ref<engine::Transform> nearestLockOnTarget;
    engine::Ref<engine::Transform> curLockOnTarget;
    engine::Vector3 aimOffset;
    bool isHanleNoTargetLockOn = false;
    // The view used for the viewport test (there is no rendering camera in a headless run).
    float fieldOfView = 60;
    float aspect = 16.0f / 9.0f;

    CameraHandler() { AvailbleTarget.reserve(30); }

    void Awake() override;
    void OnDestroy() override;

    void SetFollow(engine::Transform* tf);
    void InitPos();
    void FollowTarget(float delta);
    void HandleCameraRotation(float delta, float mouseX, float mouseY,
                              const engine::Vector3& characterForward, float moveAmount);
    void LockCamera(bool state) { IsLockCamera = state; }
    void DoLockOn();
    engine::Task<bool> CheckTarget();
    void HandleCameraLookWhenNoTarget(engine::Transform* t);
    void ClearLockTarget();
    void WhenLockOnTargetIsDie(engine::Transform* dead);
    void SetNextLockOn(bool isNext);
    engine::Vector3 GetAimPos() const;
    engine::Quaternion GetCameraRotate() const;
    // (x, y) in [0, 1] inside the view, z the depth along the camera's forward.
    engine::Vector3 WorldToViewportPoint(const engine::Vector3& p) const;
    // The ray from the camera through a screen point (pixels from the bottom left of a screen
    // kScreenHeight high at the view's aspect).
    void ScreenPointToRay(const engine::Vector2& screen, engine::Vector3& origin,
                          engine::Vector3& direction) const;
    static constexpr float kScreenHeight = 1080;

    void Fields(engine::FieldVisitor& v) override;

private:
    void HandleCamearCollisions();
    void HandleLockTarget();
    void FreeLook(float delta, float mouseX, float mouseY, const engine::Vector3& characterForward,
                  float moveAmount);
    void TurnToCharacterFacing();
    // Characters other than the player, of another faction, within `radius` of the followed character
    // and within maxLockOnDictance of `from`, in overlap order.
    std::vector<CharacterManger*> FindCandidates(float radius, const engine::Vector3& from) const;
    CharacterManger* PlayerCharacter() const;
    engine::Transform* GetNextOrLastCharacter(bool isNext);
    engine::Transform* GetNearestCharacter(engine::Transform* dead);
    bool subscribed_ = false;
    engine::TweenHandle turnTween_, pitchTween_;
};
