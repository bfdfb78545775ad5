#pragma once
#include "engine/core/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// One frame of the player's input as the movement controller reads it.
struct PlayerCharacterInputs {
    float MoveHorizontal = 0;
    float MoveVertical = 0;
    float MoveAmount = 0;
    float Delta = 0;  // frame time; the controller does not read it
    engine::Quaternion CameraRotation = engine::Quaternion::identity();
    engine::Vector3 CameraTFForward{0, 0, 1};
    engine::Vector3 CameraTFRight{1, 0, 0};
    engine::Vector3 CurLockOnTargetPos;  // zero when nothing is locked on
    bool JumpDown = false;
    bool CrouchDown = false;
    bool CrouchUp = false;
    bool Sprint = false;
    bool Roll = false;
    bool ClimbLadder = false;
    bool isLockOnTarget = false;

    void Fields(engine::FieldVisitor& v) {
        v("MoveHorizontal", MoveHorizontal);
        v("MoveVertical", MoveVertical);
        v("MoveAmount", MoveAmount);
        v("Delta", Delta);
        v("CameraRotation", CameraRotation);
        v("CameraTFForward", CameraTFForward);
        v("CameraTFRight", CameraTFRight);
        v("CurLockOnTargetPos", CurLockOnTargetPos);
        v("JumpDown", JumpDown);
        v("CrouchDown", CrouchDown);
        v("CrouchUp", CrouchUp);
        v("Sprint", Sprint);
        v("Roll", Roll);
        v("ClimbLadder", ClimbLadder);
        v("isLockOnTarget", isLockOnTarget);
    }
};
