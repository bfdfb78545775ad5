#pragma once
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// Moves its content inside the viewport by dragging, along the enabled axes, and keeps the content
// covering the viewport where it is larger. Once a frame (LateUpdate) it tells onValueChanged the
// normalised position whenever the content moved, whoever moved it.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    std::vector<PersistentCall> onValueChangedCalls;
    Delegate<Vector2> onValueChanged;

    // 0 at the left (bottom), 1 at the right (top); 0 when the content is not larger than the view.
    Vector2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_horizontalNormalizedPosition(float value) { SetNormalized(false, value); }
    void set_verticalNormalizedPosition(float value) { SetNormalized(true, value); }
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void Fields(FieldVisitor& v) override;

private:
    void SetNormalized(bool verticalAxis, float value);
    void MoveContent(Vector2 delta);
    bool dragging_ = false;
    bool reported_ = false;
    Vector2 lastPosition_;
};

}  // namespace engine
