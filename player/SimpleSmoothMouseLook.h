#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

// Smoothed mouse or touch look. Each frame the look input (AxisDirection, set by whoever reads the
// device) is scaled, smoothed and summed into a yaw (x) and a pitch (y), both in degrees from the
// start orientation. The pitch turns this transform; the yaw turns the character body when there is
// one, else this transform too.
class SimpleSmoothMouseLook : public engine::Behaviour {
public:
    engine::Vector2 AxisDirection;
    engine::Vector2 _mouseAbsolute;
    engine::Vector2 _smoothMouse;
    bool X = true;  // apply the yaw
    bool Y = true;  // apply the pitch
    // Full range of yaw and pitch in degrees; 360 or more leaves the axis free.
    engine::Vector2 clampInDegrees{360, 180};
    bool lockCursor = false;
    engine::Vector2 sensitivity{2, 2};
    engine::Vector2 smoothing{3, 3};
    // Start orientations as Euler angles (x, y) of this transform and of the body.
    engine::Vector2 targetDirection;
    engine::Vector2 targetCharacterDirection;
    engine::Ref<engine::GameObject> characterBody;

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};
