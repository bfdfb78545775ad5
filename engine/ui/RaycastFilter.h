#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// A component that decides whether the pointer's ray may stop at its object's graphics (and at those
// of the objects under it); a false answer lets the ray go through to what lies beneath.
struct ICanvasRaycastFilter {
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& position) const = 0;
};

}  // namespace engine
