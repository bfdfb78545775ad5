/*
 * Moves and turns the player's camera rig. FollowTarget draws the root towards the followed
 * transform and pulls the camera in front of obstacles; HandleCameraRotation chooses between
 * tracking a lock-on target, free look and a short turn to the character's facing. DoLockOn
 * collects the enemies in view and takes the nearest, and CheckTarget confirms that find or
 * requests the turn. lookAngle and pivotAngle are shared by the modes: code that turns the rig by
 * other means writes them back, so that free look carries on without a jump.
 */
#include "player/CameraHandler.h"

#include <algorithm>
#include <cmath>

#include "data/OdinDataCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/EventCenter.h"
#include "foundation/GameCommon.h"
#include "player/InputHandler.h"
#include "player/PlayerManager.h"

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {
float Blend(float rate, float delta) {
    return std::clamp(1.0f - std::exp(-rate * delta), 0.0f, 1.0f);
}

// Transforms read angles back in [0, 360); pitches are compared and clamped in [-180, 180), so that
// looking up 20 degrees is -20 and not 340.
float SignedAngle(float degrees) {
    // 340 becomes 520, then 160, then -20. fmod keeps the sign of its input, so -200 leaves -20
    // here and needs the extra 360 to end at 160.
    float a = std::fmod(degrees + 180.0f, 360.0f);
    if (a < 0) a += 360.0f;
    return a - 180.0f;
}
}  // namespace

void CameraHandler::Awake() {
    myTransformY = transform();
    // The camera's placed depth is its rest distance, to which the collision code returns when
    // nothing is in the way.
    if (cameraTransform) defaultPosition = cameraTransform->localPosition().z;
    EventCenter::Event_LockCamera.Add(this, &CameraHandler::LockCamera);
    EventCenter::WhenEnemyDie.Add(this, &CameraHandler::WhenLockOnTargetIsDie);
    subscribed_ = true;
    IsLockCamera = false;
}

void CameraHandler::OnDestroy() {
    // The hub outlives the rig; a destroyed rig must not stay subscribed.
    if (!subscribed_) return;
    EventCenter::Event_LockCamera.Remove(this, &CameraHandler::LockCamera);
    EventCenter::WhenEnemyDie.Remove(this, &CameraHandler::WhenLockOnTargetIsDie);
    subscribed_ = false;
    // The tweens write to the rig's transforms, so they have to end with it.
    if (turnTween_) turnTween_->Kill();
    if (pitchTween_) pitchTween_->Kill();
}

// Jumps to the new target at once instead of blending towards it. Null stops the following and
// leaves the position and _PlayerManager as they were.
void CameraHandler::SetFollow(Transform* tf) {
    noTargetLockOnTransform = tf;
    if (!tf) return;
    transform()->set_position(tf->position());
    _PlayerManager = tf->gameObject()->GetComponent<PlayerManager>();
}

void CameraHandler::InitPos() {
    if (!noTargetLockOnTransform) return;
    transform()->set_position(noTargetLockOnTransform->position());
    _PlayerManager = noTargetLockOnTransform->gameObject()->GetComponent<PlayerManager>();
}

void CameraHandler::FollowTarget(float delta) {
    if (!noTargetLockOnTransform) return;
    float t = Blend(followSpeed, delta);
    transform()->set_position(Vector3::Lerp(transform()->position(), noTargetLockOnTransform->position(), t));
    // Runs after the move, because the cast starts at the pivot, which travels with the root.
    HandleCamearCollisions();
}

void CameraHandler::HandleCamearCollisions() {
    if (!cameraTransform || !cameraPivotTransformX) return;
    // Starts from the rest distance on each call, so the camera moves back out as soon as the way
    // is clear.
    targetPosition = defaultPosition;
    Vector3 pivot = cameraPivotTransformX->position();
    Vector3 offset = cameraTransform->position() - pivot;
    float length = offset.magnitude();
    // A camera sitting on the pivot gives no direction to cast in; the cast is then skipped and
    // the rest distance used.
    Vector3 direction = length > 1e-5f ? offset / length : Vector3::zero();
    engine::RaycastHit hit;
    if (direction != Vector3::zero() &&
        engine::Physics::SphereCast(pivot, cameraSphereRadius, direction, hit, std::fabs(targetPosition),
                                    ignoreLayers)) {
        float dis = Vector3::Distance(pivot, hit.point);
        // The camera lies on the negative z side of the pivot. A hit 1.5 away with an offset of
        // 0.2 puts it at -1.3.
        targetPosition = -(dis - cameraCollisionOffset);
    }
    // Keeps the camera from reaching the pivot: a hit at 0.3 gives -0.1, which becomes -0.2 with
    // the default minimum.
    if (std::fabs(targetPosition) < minimumCollisionOffset) targetPosition = -minimumCollisionOffset;
    // Only z is computed; x and y come from the cameraTransformPosition field, not from where the
    // camera is now.
    cameraTransformPosition.z = targetPosition;
    cameraTransform->set_localPosition(cameraTransformPosition);
}

// The lock needs both lockOnFlag and a target; with the flag alone the player still looks freely.
// With the flag off, free look also needs curLockOnTarget cleared and no turn requested.
void CameraHandler::HandleCameraRotation(float delta, float mouseX, float mouseY,
                                         const Vector3& characterForward, float moveAmount) {
    PlayerManager* player = _PlayerManager.get();
    bool locked = player && player->lockOnFlag;
    if (locked && curLockOnTarget) {
        isNoTargetLockOn = false;
        Vector3 d = curLockOnTarget->position() - player->transform()->position();
        float dist = d.magnitude();
        // With the defaults a target is picked up within 30 and let go at 50, so a lock does not
        // flicker at the edge of the range. The rig keeps its rotation in this call.
        if (dist >= releaseLockOnMinDic) {
            if (player->inputHandler) player->inputHandler->ClearLockState();
            return;
        }
        Quaternion look = Quaternion::LookRotation(d);
        Vector3 euler = look.eulerAngles();
        // lookAngle, like pivotAngle below, stores the goal and not the blended angle on the rig;
        // ClearLockTarget replaces both with measured angles.
        lookAngle = euler.y;
        transform()->set_localRotation(Quaternion::Slerp(
            transform()->localRotation(), Quaternion::Euler(0, euler.y, 0), Blend(lookSpeed_Lockon, delta)));
        float pitch;
        // At a similar height the pitch depends on distance alone. With limits 10 and 30 and
        // tiltSpeed 1, a target 12 away gives 18, one 25 away gives 5, which the clamp raises to
        // 10, and from 30 on the minimum is taken directly.
        if (std::fabs(d.y) <= lockTrackMaxHeight)
            pitch = dist >= maxmumPivotLock ? minimumPivotLock : maxmumPivotLock - dist * tiltSpeed;
        else
            pitch = -SignedAngle(euler.x);
        pitch = std::clamp(pitch, minimumPivotLock, maxmumPivotLock);
        pivotAngle = pitch;
        if (cameraPivotTransformX)
            cameraPivotTransformX->set_localRotation(Quaternion::Slerp(cameraPivotTransformX->localRotation(),
                                                                       Quaternion::Euler(pitch, 0, 0),
                                                                       Blend(pivotSpeed_Lockon, delta)));
        return;
    }
    if (locked) {
        FreeLook(delta, mouseX, mouseY, characterForward, moveAmount);
        return;
    }
    if (!curLockOnTarget && !isNoTargetLockOn) {
        FreeLook(delta, mouseX, mouseY, characterForward, moveAmount);
        return;
    }
    // isHanleNoTargetLockOn is set while the turn runs, so the tweens are not started again on
    // each call; look input has no effect until they finish.
    if (!(isNoTargetLockOn && !isHanleNoTargetLockOn)) return;
    TurnToCharacterFacing();
}

void CameraHandler::TurnToCharacterFacing() {
    if (!noTargetLockOnTransform) return;
    isHanleNoTargetLockOn = true;
    // Level again, the short way: a pitch read as 340 (looking up) goes to 360, i.e. from -20 to 0.
    // Started first, it has written its last value when the turn's completion reads the pitch back.
    if (cameraPivotTransformX) {
        // The setter holds its own reference and checks it, since the pivot may be destroyed
        // before the tween ends.
        engine::Ref<Transform> pivot = cameraPivotTransformX;
        float from = SignedAngle(pivot->localEulerAngles().x);
        float to = 0.0f;
        pitchTween_ = engine::Tween::To([from] { return from; },
                                        [pivot](float x) {
                                            if (pivot) pivot->set_localRotation(Quaternion::Euler(x, 0, 0));
                                        },
                                        to, 0.3f);
        pitchTween_->SetOwner(this);
    }
    Quaternion target = Quaternion::Euler(noTargetLockOnTransform->eulerAngles());
    turnTween_ = engine::Tween::LocalRotate(transform(), target, 0.3f);
    turnTween_->SetOwner(this);
    engine::Ref<CameraHandler> self(this);
    turnTween_->OnComplete([self] {
        if (!self) return;
        // Both flags drop together on completion, which hands control back to free look. The
        // angles are read back from the rig, or the next look input would snap it to where it
        // pointed before the turn.
        self->isNoTargetLockOn = false;
        self->isHanleNoTargetLockOn = false;
        self->lookAngle = self->transform()->localEulerAngles().y;
        if (self->cameraPivotTransformX)
            self->pivotAngle = SignedAngle(self->cameraPivotTransformX->localEulerAngles().x);
    });
}

void CameraHandler::FreeLook(float delta, float mouseX, float mouseY, const Vector3& characterForward,
                             float moveAmount) {
    // Without look input the rig swings round behind a moving character and stays put behind a
    // standing one.
    if (std::fabs(mouseX) < 0.001f && std::fabs(mouseY) < 0.001f) {
        if (moveAmount <= 0.001f) return;
        Vector3 flat(characterForward.x, 0, characterForward.z);
        // A forward that points almost straight up or down has no usable yaw.
        if (flat.sqrMagnitude() < 1e-8f) return;
        float yaw = Quaternion::LookRotation(flat).eulerAngles().y;
        transform()->set_localRotation(Quaternion::Slerp(
            transform()->localRotation(), Quaternion::Euler(0, yaw, 0), Blend(lookSpeedInMove, delta)));
        // Keeps the stored yaw in step with the blended one, so the next look input continues from
        // the view as it is.
        lookAngle = transform()->localEulerAngles().y;
        return;
    }
    lookAngle += lookSpeed * mouseX * delta;
    // The stored pitch may come from a scene or a read-back; the look input itself is not wrapped.
    pivotAngle = SignedAngle(pivotAngle) - pivotSpeed * mouseY * delta;
    transform()->set_localRotation(Quaternion::Euler(0, lookAngle, 0));
    // The limits only work on a signed pitch: a stored 340 would be clamped to 35 and tip the view
    // down, while as -20 it lies within the default range.
    pivotAngle = std::clamp(pivotAngle, minimumPivot, maximumPivot);
    if (cameraPivotTransformX) cameraPivotTransformX->set_localRotation(Quaternion::Euler(pivotAngle, 0, 0));
}

CharacterManger* CameraHandler::PlayerCharacter() const {
    return _PlayerManager.get();
}

std::vector<CharacterManger*> CameraHandler::FindCandidates(float radius, const Vector3& from) const {
    std::vector<CharacterManger*> out;
    if (!noTargetLockOnTransform) return out;
    CharacterManger* player = PlayerCharacter();
    // A player without a config counts as Faction::Player.
    auto playerFaction =
        player && player->characterConfig ? player->characterConfig->CharacterFaction : Faction::Player;
    Vector3 center = noTargetLockOnTransform->position();
    for (engine::Collider* c : engine::Physics::OverlapSphere(center, radius, GameCommon::CharacterLayer)) {
        auto* character = c->gameObject()->GetComponent<CharacterManger>();
        if (!character || character == player) continue;
        // A character without a config passes this test and remains a candidate.
        if (character->characterConfig && character->characterConfig->CharacterFaction == playerFaction)
            continue;
        if (character->transform() == noTargetLockOnTransform.get()) continue;
        // A second limit beside the sphere, which is centred on the followed character; `from` may
        // be another place, such as where an enemy died.
        if (Vector3::Distance(character->transform()->position(), from) > maxLockOnDictance) continue;
        // The overlap returns colliders, so a character with several of them can turn up more than
        // once.
        if (std::find(out.begin(), out.end(), character) != out.end()) continue;
        out.push_back(character);
    }
    return out;
}

namespace {
// Lock targets are stored as this transform, not as the character, so comparisons with
// curLockOnTarget have to go through the same function.
Transform* LockPoint(CharacterManger* c) {
    return c->lockOnTarget ? c->lockOnTarget.get() : c->transform();
}
}  // namespace

// Appends to AvailbleTarget and sets nearestLockOnTarget only when something is in view, so
// DoLockOn clears both first.
void CameraHandler::HandleLockTarget() {
    if (!noTargetLockOnTransform) return;
    Vector3 center = noTargetLockOnTransform->position();
    float best = std::numeric_limits<float>::infinity();
    for (CharacterManger* c : FindCandidates(maxLockOnDictance, center)) {
        Vector3 vp = WorldToViewportPoint(c->transform()->position());
        // The z test is what rejects characters behind the camera, because WorldToViewportPoint
        // reports those at the centre of the view.
        if (!(vp.z > 0 && vp.x >= 0 && vp.x <= 1 && vp.y >= 0 && vp.y <= 1)) continue;
        AvailbleTarget.push_back(c);
        float d = Vector3::Distance(center, c->transform()->position());
        if (d < best) {
            best = d;
            nearestLockOnTarget = LockPoint(c);
        }
    }
}

void CameraHandler::DoLockOn() {
    ClearLockTarget();
    HandleLockTarget();
    curLockOnTarget = nearestLockOnTarget;
}

// Relies on the result of an earlier HandleLockTarget and does not search again; it finishes
// without waiting for anything.
engine::Task<bool> CameraHandler::CheckTarget() {
    if (!nearestLockOnTarget) {
        HandleCameraLookWhenNoTarget(noTargetLockOnTransform.get());
        co_return false;
    }
    curLockOnTarget = nearestLockOnTarget;
    co_return true;
}

void CameraHandler::HandleCameraLookWhenNoTarget(Transform* t) {
    if (t) noTargetLockOnTransformRo = t->rotation();
    // Only a request: the turn starts in the next HandleCameraRotation call made with lockOnFlag
    // off.
    isNoTargetLockOn = true;
}

void CameraHandler::ClearLockTarget() {
    AvailbleTarget.clear();
    nearestLockOnTarget = nullptr;
    curLockOnTarget = nullptr;
    // Takes the angles from the rig as it stands, so free look resumes from the current view even
    // if the lock was still blending. lockOnFlag is not touched.
    lookAngle = transform()->eulerAngles().y;
    if (cameraPivotTransformX) pivotAngle = SignedAngle(cameraPivotTransformX->localEulerAngles().x);
}

void CameraHandler::SetNextLockOn(bool isNext) {
    // The old target is still needed to find its neighbour, so it is overwritten only with the
    // result. Null ends the lock.
    curLockOnTarget = GetNextOrLastCharacter(isNext);
    if (!curLockOnTarget && _PlayerManager && _PlayerManager->inputHandler)
        _PlayerManager->inputHandler->ClearLockState();
}

Transform* CameraHandler::GetNextOrLastCharacter(bool isNext) {
    if (!noTargetLockOnTransform) return nullptr;
    // Drop candidates destroyed since they were listed.
    std::erase_if(AvailbleTarget, [](const engine::Ref<CharacterManger>& r) { return !r; });
    // New characters go to the end, which keeps the order stable from one switch to the next.
    // Unlike the first search, this one does not ask whether they are in view.
    for (CharacterManger* c : FindCandidates(20, noTargetLockOnTransform->position())) {
        bool listed = std::any_of(AvailbleTarget.begin(), AvailbleTarget.end(),
                                  [c](const engine::Ref<CharacterManger>& r) { return r.get() == c; });
        if (!listed) AvailbleTarget.push_back(c);
    }
    int n = static_cast<int>(AvailbleTarget.size());
    // With a single entry there is nothing to switch to, and the caller drops the lock.
    if (n <= 1) return nullptr;
    for (int i = 0; i < n; ++i) {
        if (LockPoint(AvailbleTarget[i].get()) != curLockOnTarget.get()) continue;
        // Wraps at both ends: with three entries, next from 2 is 0 and previous from 0 is 2.
        // Adding n keeps the left side of % from going negative.
        int j = isNext ? (i + 1) % n : (i - 1 + n) % n;
        return LockPoint(AvailbleTarget[j].get());
    }
    return nullptr;
}

Transform* CameraHandler::GetNearestCharacter(Transform* dead) {
    if (!noTargetLockOnTransform || !dead) return nullptr;
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Looks around the followed character but ranks by distance to the dead one, so the lock moves
    // to its closest neighbour.
    for (CharacterManger* c : FindCandidates(20, dead->position())) {
        // The dead character may still have colliders in the scene.
        if (c->transform() == dead) continue;
        float d = Vector3::Distance(dead->position(), c->transform()->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = LockPoint(c);
        }
    }
    return best;
}

// Does nothing without a lock; otherwise the lock moves to the neighbour found, or ends when there
// is none.
void CameraHandler::WhenLockOnTargetIsDie(Transform* dead) {
    if (!_PlayerManager || !_PlayerManager->lockOnFlag) return;
    Transform* next = GetNearestCharacter(dead);
    if (next)
        curLockOnTarget = next;
    else if (_PlayerManager->inputHandler)
        _PlayerManager->inputHandler->ClearLockState();
}

Vector3 CameraHandler::GetAimPos() const {
    const Transform* cam = cameraTransform ? cameraTransform.get() : transform();
    // A point 30 units ahead of the camera; aimOffset is added in world axes and does not turn
    // with the view.
    return cam->position() + cam->forward() * 30.0f + aimOffset;
}

Quaternion CameraHandler::GetCameraRotate() const {
    return cameraTransform ? cameraTransform->rotation() : transform()->rotation();
}

Vector3 CameraHandler::WorldToViewportPoint(const Vector3& p) const {
    const Transform* cam = cameraTransform ? cameraTransform.get() : transform();
    Vector3 local = cam->InverseTransformDirection(p - cam->position());
    // A point level with or behind the camera has no projection: the division would fail or mirror
    // it. Callers have to check z before using x and y.
    if (local.z <= 0) return {0.5f, 0.5f, local.z};
    // Half the view's height at depth 1: about 0.577 for 60 degrees, and 1.026 for the width at
    // 16:9. A point 10 ahead and 5.77 up lands at y = 1, the top edge.
    float halfH = std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    float halfW = halfH * aspect;
    return {0.5f + 0.5f * local.x / (local.z * halfW), 0.5f + 0.5f * local.y / (local.z * halfH), local.z};
}

void CameraHandler::ScreenPointToRay(const engine::Vector2& screen, Vector3& origin,
                                     Vector3& direction) const {
    const Transform* cam = cameraTransform ? cameraTransform.get() : transform();
    const float halfH = std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    const float halfW = halfH * aspect;
    // Undoes the projection above. At 16:9 the screen is 1920 wide, so (960, 540) gives 0.5 and
    // 0.5, a ray straight along the camera's forward.
    const float vx = screen.x / (kScreenHeight * aspect), vy = screen.y / kScreenHeight;
    origin = cam->position();
    direction = cam->TransformDirection(Vector3((2 * vx - 1) * halfW, (2 * vy - 1) * halfH, 1).normalized());
}

void CameraHandler::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("noTargetLockOnTransform", noTargetLockOnTransform);
    v("cameraTransform", cameraTransform);
    v("cameraPivotTransformX", cameraPivotTransformX);
    v("cameraTransformPosition", cameraTransformPosition);
    v("ignoreLayers", ignoreLayers);
    v("lookSpeed", lookSpeed);
    v("followSpeed", followSpeed);
    v("pivotSpeed", pivotSpeed);
    v("minimumPivot", minimumPivot);
    v("maximumPivot", maximumPivot);
    v("lookAngle", lookAngle);
    v("pivotAngle", pivotAngle);
    v("lookSpeedInMove", lookSpeedInMove);
    v("lookSpeed_Lockon", lookSpeed_Lockon);
    v("pivotSpeed_Lockon", pivotSpeed_Lockon);
    v("minimumPivotLock", minimumPivotLock);
    v("maxmumPivotLock", maxmumPivotLock);
    // This key and the next differ from their members' names; the visitor receives the string.
    v("倾斜速度", tiltSpeed);
    v("锁定开始跟踪的最大Y轴差值", lockTrackMaxHeight);
    v("targetPosition", targetPosition);
    v("defaultPosition", defaultPosition);
    v("cameraSphereRadius", cameraSphereRadius);
    v("cameraCollisionOffset", cameraCollisionOffset);
    v("minimumCollisionOffset", minimumCollisionOffset);
    v("IsLockCamera", IsLockCamera);
    v("releaseLockOnMinDic", releaseLockOnMinDic);
    v("isNoTargetLockOn", isNoTargetLockOn);
    v("maxLockOnDictance", maxLockOnDictance);
    v("curLockOnTarget", curLockOnTarget);
    v("aimOffset", aimOffset);
    v("isHanleNoTargetLockOn", isHanleNoTargetLockOn);
    v("fieldOfView", fieldOfView);
    v("aspect", aspect);
}
