/*
 * Turns pointer events into a stick offset from the joystick's centre, which the other methods
 * read. Press and drag place the stick and then raise their events; release only marks it for
 * return, and FixedUpdate eases it back and applies the visibility. Coordinates scales the offset
 * by dragRadius, and MoveInput and Rotate build on that.
 */
#include "player/EasyJoystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using engine::Vector2;
using engine::Vector3;

void EasyJoystick::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_canvas)
        if (auto* canvas = GetComponentInParent<engine::Canvas>())
            _canvas = canvas->GetComponent<engine::RectTransform>();
}

Vector2 EasyJoystick::Coordinates() const {
    // Written as a negation so that a NaN radius is caught along with zero and negative ones,
    // before the division.
    if (!(dragRadius > 0)) return Vector2::zero();
    // With radius 65, an offset of (39, 52) becomes (0.6, 0.8), which has length 1. The clamp
    // keeps that limit if the radius is reduced while an offset is held.
    return Vector2::ClampMagnitude(stickOffset / dragRadius, 1.0f);
}

Vector3 EasyJoystick::MoveInput() const {
    Vector2 c = Coordinates();
    return {c.x, 0, c.y};
}

void EasyJoystick::Rotate(engine::Transform* t, float speed) const {
    if (!t) return;
    Vector3 direction = MoveInput();
    // Near the centre there is no usable direction, so the target keeps its rotation.
    if (direction.sqrMagnitude() < 1e-8f) return;
    t->set_rotation(engine::Quaternion::Slerp(t->rotation(), engine::Quaternion::LookRotation(direction),
                                              speed * engine::Time::deltaTime()));
}

void EasyJoystick::PlaceStick(const Vector2& pointer) {
    // Pointer positions are canvas units already; the offset is taken from the joystick's centre.
    Vector2 centre = engine::RectTransform::CanvasRectOf(gameObject()).center();
    // A pointer 130 units to the right with radius 65 gives an offset of 65. A negative radius
    // counts as zero and pins the stick to the centre.
    stickOffset = Vector2::ClampMagnitude(pointer - centre, std::max(dragRadius, 0.0f));
    globalStickPos = Vector3(centre.x + stickOffset.x, centre.y + stickOffset.y, 0);
    ShowStick();
}

void EasyJoystick::ShowStick() {
    if (stick) stick->set_anchoredPosition(stickOffset);
}

void EasyJoystick::OnPointerDown(engine::PointerEventData& e) {
    pressed = true;
    // Stops a return still in progress, which would otherwise pull the stick away from the new
    // press.
    _returnHandle = false;
    PlaceStick(e.position);
    // Raised after PlaceStick so that listeners get the offset of this press.
    OnStartJoystickMovement.Raise(this, Coordinates());
}

void EasyJoystick::OnDrag(engine::PointerEventData& e) {
    if (!pressed) return;
    PlaceStick(e.position);
    OnJoystickMovement.Raise(this, Coordinates());
}

void EasyJoystick::OnPointerUp(engine::PointerEventData&) {
    pressed = false;
    // The offset is left as it is, so Coordinates fades to zero over the following fixed steps
    // instead of dropping at once.
    _returnHandle = true;
    OnEndJoystickMovement.Raise(this);
}

void EasyJoystick::FixedUpdate() {
    if (_returnHandle) {
        // With returnRate 15 and a step of 0.02 s, each step removes 30% of what remains: 65,
        // 45.5, 31.85.
        stickOffset = Vector2::Lerp(stickOffset, Vector2::zero(), returnRate * engine::Time::deltaTime());
        // The easing only approaches zero, so an offset shorter than 0.01 units is snapped to the
        // centre to end the return.
        if (stickOffset.sqrMagnitude() < 1e-4f) {
            stickOffset = Vector2::zero();
            _returnHandle = false;
        }
        ShowStick();
    }
    if (!canvasGroup) return;
    // Enable only sets the flag; its effect on the canvas group appears at the next fixed step.
    if (isEnabled) {
        canvasGroup->alpha = pressed ? colorAlpha.pressedAlpha : colorAlpha.idleAlpha;
        canvasGroup->blocksRaycasts = true;
        canvasGroup->interactable = true;
    } else {
        canvasGroup->alpha = 0;
        canvasGroup->blocksRaycasts = false;
        canvasGroup->interactable = false;
    }
}

void EasyJoystick::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("stick", stick);
    v("returnRate", returnRate);
    v(
        "dragRadius", dragRadius, [](float r) { return r > 0; }, "expected a radius above zero");
    v("colorAlpha", colorAlpha);
    v("_returnHandle", _returnHandle);
    v("pressed", pressed);
    v("isEnabled", isEnabled);
    v("_canvas", _canvas);
    v("globalStickPos", globalStickPos);
    v("stickOffset", stickOffset);
    v("canvasGroup", canvasGroup);
}
