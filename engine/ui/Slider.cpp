/*
 * Keeps a value in range, mirrors it in the fill rectangle's anchors and tells listeners when it
 * changes. Pointer presses and drags become a fraction of the slider's rectangle, then a value,
 * and join the code setters in Set.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Set(float v, bool notify) {
    // The limits may be given in reverse; std::clamp needs them ordered.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through the clamp, and would then differ from every stored value; infinities
    // also end at the lower limit.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    ShowValue();
    if (!notify) return;
    MessageArg arg(v);
    // The integer form is truncated, so 3.7 is sent as 3.
    arg.intValue = static_cast<int>(v);
    PersistentCall::InvokeAll(onValueChangedCalls, arg);
    onValueChanged.Raise(v);
}

void Slider::set_minValue(float v) {
    minValue = v;
    Set(value_, true);
}

void Slider::set_maxValue(float v) {
    maxValue = v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero on an empty range. A reversed range still works: from 10 to 0, the
    // value 7.5 gives 0.25.
    if (maxValue == minValue) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::ShowValue() {
    RectTransform* fill = fillRect.get();
    if (!fill) return;
    if (direction == Direction::BottomToTop) {
        fill->anchorMin.y = 0;
        // Only the anchors along the slider's direction change; the fill's sizeDelta still adds to
        // its length.
        fill->anchorMax.y = normalizedValue();
    } else {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = normalizedValue();
    }
}

void Slider::SetFromPointer(const Vector2& position) {
    if (!IsInteractable()) return;
    Rect r = RectTransform::CanvasRectOf(gameObject());
    float t = direction == Direction::BottomToTop ? (r.height > 0 ? (position.y - r.y) / r.height : 0)
                                                  : (r.width > 0 ? (position.x - r.x) / r.width : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    // From 0 to 10, a press at 0.37 of the width gives 3.7, which Set rounds to 4 for whole
    // numbers.
    set_value(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    SetFromPointer(e.position);
}
void Slider::OnDrag(PointerEventData& e) {
    SetFromPointer(e.position);
}

void Slider::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("minValue", minValue);
    v("maxValue", maxValue);
    v("wholeNumbers", wholeNumbers);
    v("direction", direction);
    v("value", value_);
    v("fillRect", fillRect);
    v("onValueChanged", onValueChangedCalls);
}

}  // namespace engine
