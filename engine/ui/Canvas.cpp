/*
 * Describes a canvas's fields with their accepted ranges, and works out the scale that fits its
 * reference resolution to a given size.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

void Canvas::Fields(FieldVisitor& v) {
    v(
        "referenceResolution", referenceResolution, [](const Vector2& r) { return r.x > 0 && r.y > 0; },
        "expected a width and a height above zero");
    v("sortingOrder", sortingOrder);
    v("scaleInParent", scaleInParent);
    v(
        "matchWidthOrHeight", matchWidthOrHeight, [](float m) { return m >= 0 && m <= 1; },
        "expected a value from 0 (width) to 1 (height)");
}

float Canvas::ScaleFor(const Vector2& size) const {
    // The logarithms below need positive ratios; without them the scale falls back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || size.x <= 0 || size.y <= 0) return 1;
    // Blended in log space, so a blend of half halves the difference in doublings.
    const float byWidth = std::log2(size.x / referenceResolution.x);
    const float byHeight = std::log2(size.y / referenceResolution.y);
    // For a 1920x1080 reference and a size of 3840x1080, byWidth is 1 and byHeight is 0. A match
    // of 0 gives 2, 1 gives 1, and 0.5 gives about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

}  // namespace engine
