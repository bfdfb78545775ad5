/*
 * Fixes a number for each receiver name, 0 to 19 without gaps; append new receivers at the end,
 * because renumbering would change the meaning of a number already stored.
 */
#pragma once
#include <cstdint>

// Receivers that the event authoring tool can place on a clip.
enum class AnimatorFunctionName : std::int32_t {
    EnableCollider = 0,
    DisableCollider = 1,
    EnableInvincibility = 2,
    DisableInvincibility = 3,
    CanRotate = 4,
    StopRotate = 5,
    CanMove = 6,
    StopMove = 7,
    EnableCombo = 8,
    DisableCombo = 9,
    OpenTrail = 10,
    CloseTrail = 11,
    SetRotationSharpness = 12,
    ResetRotationSharpness = 13,
    ShotCurrentArrow = 14,
    SetBodyDie = 15,
    PlaySound = 16,
    EndPlaySound = 17,
    HandlerFullRootMotion = 18,
    CancelFullRootMotion = 19,
};
