/*
 * Plain value with three vectors and seven flags, which Fields offers by name to a visitor.
 */
#pragma once
#include "engine/core/FieldVisitor.h"
#include "engine/math/Vector3.h"

// One step of an AI character's steering as the movement controller reads it.
struct AICharacterInputs {
    engine::Vector3 MoveVector;
    engine::Vector3 LookVector;
    engine::Vector3 CurLockOnTargetPos;
    // The flags start false, so a freshly built value asks for no action.
    bool JumpDown = false;
    bool CrouchDown = false;
    bool CrouchUp = false;
    bool Sprint = false;
    bool Roll = false;
    bool ClimbLadder = false;
    bool isLockOnTarget = false;

    // Passes the members themselves under their own names; a new member needs a line here to be
    // visited.
    void Fields(engine::FieldVisitor& v) {
        v("MoveVector", MoveVector);
        v("LookVector", LookVector);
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
