/*
 * Scrolls by shifting the content's anchored position after comparing its canvas rectangle with
 * the view's. Drags go through MoveContent, which limits the shift, while the position setters go
 * through SetNormalized. Neither notifies anyone: LateUpdate compares the normalised position with
 * the last one it saw, so several moves in a frame give one report.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Rect ViewRect(const ScrollRect& s) {
    const RectTransform* view = s.viewport.get();
    return RectTransform::CanvasRectOf(view ? view->gameObject() : s.gameObject());
}

// How far the content may move on one axis so that, being larger than the view, it still covers it.
float Clamp1(float delta, float contentMin, float contentSize, float viewMin, float viewSize) {
    // With content 300 wide and a view 100 wide, both starting at 0, slack is 200 and the shift is
    // held to -200..0: a drag of 50 gives 0 and one of -250 gives -200.
    float slack = contentSize - viewSize;
    // Content that fits does not move. This also keeps lo below hi, which std::clamp requires.
    if (slack <= 0) return 0;
    float lo = viewMin - slack - contentMin;  // content's minimum edge may go down to view min - slack
    float hi = viewMin - contentMin;          // and up to view min
    // When the content has left a gap, even a zero delta is clamped to a shift that closes it:
    // contentMin 20 with viewMin 0 gives -20.
    return std::clamp(delta, lo, hi);
}

float Normalized(float contentMin, float contentSize, float viewMin, float viewSize) {
    float slack = contentSize - viewSize;
    if (slack <= 0) return 0;
    // Content at -50 with a slack of 200 gives 0.25.
    return (viewMin - contentMin) / slack;
}

}  // namespace

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.get();
    if (!c) return {};
    Rect cr = c->CanvasRect(), vr = ViewRect(*this);
    return {Normalized(cr.x, cr.width, vr.x, vr.width), Normalized(cr.y, cr.height, vr.y, vr.height)};
}

void ScrollRect::SetNormalized(bool verticalAxis, float value) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect cr = c->CanvasRect(), vr = ViewRect(*this);
    float contentMin = verticalAxis ? cr.y : cr.x, contentSize = verticalAxis ? cr.height : cr.width;
    float viewMin = verticalAxis ? vr.y : vr.x, viewSize = verticalAxis ? vr.height : vr.width;
    // Inverse of Normalized: 0.25 with a slack of 200 puts the content's minimum edge 50 below the
    // view's. Without slack the two minimum edges are lined up, whatever the value. The horizontal
    // and vertical switches limit drags, not this.
    float shift =
        viewMin - std::clamp(value, 0.0f, 1.0f) * std::max(0.0f, contentSize - viewSize) - contentMin;
    Vector2 p = c->anchoredPosition();
    (verticalAxis ? p.y : p.x) += shift;
    c->set_anchoredPosition(p);
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect cr = c->CanvasRect(), vr = ViewRect(*this);
    float dx = horizontal ? Clamp1(delta.x, cr.x, cr.width, vr.x, vr.width) : 0;
    float dy = vertical ? Clamp1(delta.y, cr.y, cr.height, vr.y, vr.height) : 0;
    if (dx == 0 && dy == 0) return;
    Vector2 p = c->anchoredPosition();
    c->set_anchoredPosition({p.x + dx, p.y + dy});
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    if (isActiveAndEnabled()) dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (dragging_) MoveContent(e.delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // Cleared without an enabled check, so a drag that ends after the component was disabled does
    // not stay open.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    Vector2 now = normalizedPosition();
    // The first pass only records where the content starts, so the initial layout is not reported
    // as a scroll.
    if (reported_ && now == lastPosition_) return;
    bool first = !reported_;
    reported_ = true;
    // Stored before the listeners run, so if one of them moves the content, the next frame sees
    // the difference and reports it.
    lastPosition_ = now;
    if (first) return;
    // Content calls receive the vertical position alone; the delegate gets both axes.
    MessageArg arg(now.y);
    PersistentCall::InvokeAll(onValueChangedCalls, arg);
    onValueChanged.Raise(now);
}

void ScrollRect::Fields(FieldVisitor& v) {
    v("content", content);
    v("viewport", viewport);
    v("horizontal", horizontal);
    v("vertical", vertical);
    v("onValueChanged", onValueChangedCalls);
}

}  // namespace engine
