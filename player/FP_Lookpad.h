#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class CanvasGroup;
class PointerEventTrigger;
struct PointerEventData;
}  // namespace engine

// An invisible touch pad for looking around: a drag's movement since the last frame becomes the
// frame's look input.
class FP_Lookpad : public engine::Behaviour {
public:
    engine::Vector2 touchInput;  // drag movement gathered since the last frame
    engine::Vector2 prevDelta;   // the pointer's position at the last press or drag
    engine::Vector2 dragInput;   // the look input of this frame
    bool isPressed = false;
    engine::Ref<engine::PointerEventTrigger> eventTrigger;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    engine::Vector2 LookInput() const { return dragInput; }
    bool IsPressed() const { return isPressed; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void PointerDown(engine::PointerEventData& e);
    void PointerUp(engine::PointerEventData& e);
    void Drag(engine::PointerEventData& e);
    engine::Ref<engine::PointerEventTrigger> listenedTo_;
};
