/*
 * Polls keys and axes into static fields and turns them into movement, rotation and a ground test
 * for the transforms passed in. The state is shared by all callers, so UpdateAxis should run
 * before RotateTransform, which reads the look values it stores.
 */
#include "player/PlayerMotor.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

using engine::Input;
using engine::KeyCode;
using engine::Vector3;

void PlayerMotor::UpdateKeys() {
    // GetKeyDown is true only in the frame of the press, so a skipped poll loses it; GetKey below
    // reports a key for as long as it is held.
    jumpKey = Input::GetKeyDown(KeyCode::Space);
    actionKey = Input::GetButtonDown("Fire1");
    flashlightKey = Input::GetKeyDown(KeyCode::F);
    runKey = Input::GetKey(KeyCode::LeftShift);
    crouchKey = Input::GetKey(KeyCode::LeftControl);
    lookRightKey = Input::GetKey(KeyCode::E);
    lookLeftKey = Input::GetKey(KeyCode::Q);
}

void PlayerMotor::UpdateAxis() {
    horizontal = Input::GetAxisRaw("Horizontal");
    vertical = Input::GetAxisRaw("Vertical");
    lookHorizontal = Input::GetAxis("Mouse X");
    lookVertical = Input::GetAxis("Mouse Y");
    isMoving = horizontal != 0 || vertical != 0;
}

void PlayerMotor::MovePlayer(engine::Transform* rb, float /*speed*/, const Vector3& inpMov) {
    if (!rb) return;
    float dt = engine::Time::deltaTime();
    rb->set_position(rb->position() + rb->forward() * (dt * inpMov.z));
    rb->set_position(rb->position() + rb->right() * (dt * inpMov.x));
}

float PlayerMotor::ClampAngle(float angle, float min, float max) {
    // At most one turn is removed: 370 becomes 10, but 730 becomes 370 and is then clamped to max.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void PlayerMotor::RotateTransform(engine::Transform* t, engine::Transform* t2) {
    rotationY = ClampAngle(rotationY + lookHorizontal * mouseSen, -360, 360);
    if (t) t->set_localRotation(engine::Quaternion::AngleAxis(rotationY, Vector3::up()));
    rotationX = ClampAngle(rotationX + lookVertical * mouseSen, -60, 40);
    // The sign is flipped, so the stored range -60..40 is applied as 60..-40 about the right axis.
    if (t2) t2->set_localRotation(engine::Quaternion::AngleAxis(-rotationX, Vector3::right()));
}

bool PlayerMotor::GroundCheck(engine::Transform* t) {
    if (!t) return false;
    engine::RaycastHit hit;
    // The sphere's lowest point ends 0.2 below the position: 1 - 0.9 - 0.3 = -0.2. Starting higher
    // keeps it from beginning inside the ground.
    return engine::Physics::SphereCast(t->position() + Vector3::up(), 0.3f, Vector3::down(), hit, 0.9f,
                                       ~(1 << 9));
}

void PlayerMotor::ResetStatics() {
    isMoving = false;
    horizontal = vertical = lookVertical = lookHorizontal = 0;
    actionKey = flashlightKey = jumpKey = runKey = crouchKey = lookRightKey = lookLeftKey = false;
    rotationX = rotationY = 0;
    mouseSen = 2;
}
