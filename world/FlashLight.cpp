/*
 * Copies the camera handler's position and eases the rotation towards the camera's.
 */
#include "world/FlashLight.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void FlashLight::LateUpdate() {
    CameraHandler* handler = _CameraHandler.get();
    if (!handler) return;
    transform()->set_position(handler->transform()->position());
    // Exponential smoothing keeps the turning speed nearly independent of frame rate: sharpness 10
    // over 0.1 s gives 1 - e^-1, about 0.63.
    float t = 1 - std::exp(-RotationSharpness * engine::Time::deltaTime());
    transform()->set_rotation(
        engine::Quaternion::Lerp(transform()->rotation(), handler->GetCameraRotate(), t));
}

void FlashLight::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("_CameraHandler", _CameraHandler);
    v("RotationSharpness", RotationSharpness);
}
