#pragma once
#include <array>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along the slider's rectangle
// (left to right, or bottom to top). The fill rectangle's right (top) anchor follows the value.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, BottomToTop = 2 };
    friend constexpr std::array<Direction, 2> EnumValues(Direction) {
        return {Direction::LeftToRight, Direction::BottomToTop};
    }

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    std::vector<PersistentCall> onValueChangedCalls;
    Delegate<float> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); listeners hear a change only.
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    void set_minValue(float v);
    void set_maxValue(float v);
    float normalizedValue() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void Fields(FieldVisitor& v) override;

private:
    void Set(float v, bool notify);
    void SetFromPointer(const Vector2& position);
    void ShowValue();
    float value_ = 0;
};

}  // namespace engine
