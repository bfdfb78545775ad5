#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// One pointer event: where the pointer is, how far it moved since the last event, and the objects
// the press and the drag went to.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Ref<GameObject> pointerEnter;  // the object the pointer hit
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object that took the drag
    bool dragging = false;
};

}  // namespace engine
