/*
 * Turns look input into rotation. Start captures the starting angles; each Update then scales,
 * smooths, sums and clamps the input and builds the rotation afresh from those angles. The
 * transform's current rotation is never read back in Update, so whatever other code set on it is
 * overwritten.
 */
#include "player/SimpleSmoothMouseLook.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// Roll is dropped here, and Update rebuilds the start orientation with a roll of 0.
Vector2 EulerXY(const engine::Transform* t) {
    Vector3 e = t->localRotation().eulerAngles();
    return {e.x, e.y};
}

// Blends toward `target` by 1/smoothing; no smoothing (0 or less) takes the target at once.
float Smooth(float current, float target, float smoothing) {
    return smoothing > 1 ? engine::Mathf::Lerp(current, target, 1.0f / smoothing) : target;
}

}  // namespace

void SimpleSmoothMouseLook::Start() {
    targetDirection = EulerXY(transform());
    if (characterBody) targetCharacterDirection = EulerXY(characterBody->transform());
}

void SimpleSmoothMouseLook::Update() {
    if (lockCursor) engine::Cursor::set_lockState(engine::CursorLockMode::Locked);

    // With input 1, sensitivity 2 and smoothing 3 the target is 6. From rest, the first frame
    // moves a third of the way, to 2, and the next to about 3.33.
    Vector2 delta(AxisDirection.x * sensitivity.x * smoothing.x,
                  AxisDirection.y * sensitivity.y * smoothing.y);
    _smoothMouse.x = Smooth(_smoothMouse.x, delta.x, smoothing.x);
    _smoothMouse.y = Smooth(_smoothMouse.y, delta.y, smoothing.y);
    _mouseAbsolute += _smoothMouse;
    // A range of 180 allows -90 to 90. Clamping the sum itself discards the excess, so it need not
    // be undone when turning back.
    if (clampInDegrees.x < 360)
        _mouseAbsolute.x = std::clamp(_mouseAbsolute.x, -clampInDegrees.x * 0.5f, clampInDegrees.x * 0.5f);
    if (clampInDegrees.y < 360)
        _mouseAbsolute.y = std::clamp(_mouseAbsolute.y, -clampInDegrees.y * 0.5f, clampInDegrees.y * 0.5f);

    Quaternion start = Quaternion::Euler(targetDirection.x, targetDirection.y, 0);
    Quaternion yaw = Quaternion::AngleAxis(X ? _mouseAbsolute.x : 0, Vector3::up());
    // A positive pitch input looks up: a negative turn about the right axis.
    Quaternion pitch = Quaternion::AngleAxis(Y ? -_mouseAbsolute.y : 0, Vector3::right());
    engine::GameObject* body = characterBody.get();
    if (body) {
        Quaternion bodyStart = Quaternion::Euler(targetCharacterDirection.x, targetCharacterDirection.y, 0);
        if (X) body->transform()->set_localRotation(yaw * bodyStart);
        transform()->set_localRotation(start * pitch);
    } else {
        // Yaw stands on the left to turn about the parent's up axis, and pitch on the right to
        // turn about the already rotated right axis.
        transform()->set_localRotation(yaw * start * pitch);
    }
}

void SimpleSmoothMouseLook::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("AxisDirection", AxisDirection);
    v("_mouseAbsolute", _mouseAbsolute);
    v("_smoothMouse", _smoothMouse);
    v("X", X);
    v("Y", Y);
    v("clampInDegrees", clampInDegrees);
    v("lockCursor", lockCursor);
    v("sensitivity", sensitivity);
    v("smoothing", smoothing);
    v("targetDirection", targetDirection);
    v("targetCharacterDirection", targetCharacterDirection);
    v("characterBody", characterBody);
}
