#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// Shared input and movement helpers of the first-person test rig; every member is static.
class PlayerMotor : public engine::Behaviour {
public:
    static inline bool isMoving = false;
    static inline float horizontal = 0;
    static inline float vertical = 0;
    static inline float lookVertical = 0;
    static inline float lookHorizontal = 0;
    static inline bool actionKey = false;
    static inline bool flashlightKey = false;
    static inline bool jumpKey = false;
    static inline bool runKey = false;
    static inline bool crouchKey = false;
    static inline bool lookRightKey = false;
    static inline bool lookLeftKey = false;
    static inline float rotationX = 0;
    static inline float rotationY = 0;
    static inline float mouseSen = 2;

    static void SetMouseSensitivity(float newSen) { mouseSen = newSen; }
    static void UpdateKeys();
    static void UpdateAxis();
    // Moves along the transform's forward by inpMov.z and its right by inpMov.x, per second; the
    // speed is already in inpMov.
    static void MovePlayer(engine::Transform* rb, float speed, const engine::Vector3& inpMov);
    static float ClampAngle(float angle, float min, float max);
    // Yaw on t from the horizontal look input, pitch on t2 (limited to -60..40 degrees) from the vertical.
    static void RotateTransform(engine::Transform* t, engine::Transform* t2);
    // Ground under the feet: a 0.3 m sphere swept 0.9 m down from 1 m above, ignoring layer 9.
    static bool GroundCheck(engine::Transform* t);

    // Back to the first values (tests; the statics outlive worlds).
    static void ResetStatics();
};
