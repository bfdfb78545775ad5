#pragma once
#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

// The usable range of a world: positions and sizes within a million metres of the origin. Beyond it
// floats lose the centimetres that physics and the character motor work in, and the navigation
// meshes end there; content that asks for more is refused when it loads.
struct WorldLimits {
    static constexpr float kExtent = 1e6f;

    static bool Within(float v) { return std::isfinite(v) && std::fabs(v) <= kExtent; }
    static bool Within(const Vector3& v) { return Within(v.x) && Within(v.y) && Within(v.z); }
    // A size: above zero and within the range.
    static bool Size(float v) { return v > 0 && Within(v); }
};

}  // namespace engine
