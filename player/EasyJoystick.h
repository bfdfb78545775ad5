#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerHandlers.h"
#include "foundation/AlphaControll.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// An on-screen joystick: a press or drag puts the stick under the pointer, at most dragRadius from
// the joystick's centre, and a released stick springs back to the centre. The stick is a child
// rectangle anchored at the joystick's centre; pointer positions are canvas units, so `_canvas`
// (the canvas's rectangle) needs no conversion of its own.
class EasyJoystick : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    engine::Ref<engine::RectTransform> stick;
    float returnRate = 15;
    float dragRadius = 65;
    AlphaControll colorAlpha;
    bool _returnHandle = false;
    bool pressed = false;
    bool isEnabled = true;
    engine::Ref<engine::RectTransform> _canvas;
    engine::Vector3 globalStickPos;
    engine::Vector2 stickOffset;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Delegate<EasyJoystick*, engine::Vector2> OnStartJoystickMovement;
    engine::Delegate<EasyJoystick*, engine::Vector2> OnJoystickMovement;
    engine::Delegate<EasyJoystick*> OnEndJoystickMovement;

    // The stick's offset as a fraction of dragRadius (length at most 1).
    engine::Vector2 Coordinates() const;
    // Coordinates on the ground plane: (x, 0, y).
    engine::Vector3 MoveInput() const;
    // Turns `t` toward the stick's direction on the ground plane, by speed x frame time of the way.
    void Rotate(engine::Transform* t, float speed) const;
    bool IsPressed() const { return pressed; }
    void Enable(bool enable) { isEnabled = enable; }

    void Awake() override;
    void FixedUpdate() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void PlaceStick(const engine::Vector2& pointer);
    void ShowStick();
};
