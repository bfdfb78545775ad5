/*
 * Turns the maths types into short readable text, each through a bounded snprintf into a stack
 * buffer that is then copied into the returned string. Values are rounded, so unequal inputs can
 * print alike.
 */
#pragma once

#include <cstdio>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Vectors use two decimals, quaternions five, colours three: "(1.00, 2.00, 3.00)".
inline std::string ToString(const Vector2& v) {
    // Even the largest finite float needs only 39 digits before the point, so the 256 bytes used
    // throughout hold four such values plus labels.
    char buf[256];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", v.x, v.y);
    return buf;
}

inline std::string ToString(const Vector3& v) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}

inline std::string ToString(const Vector4& v) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f, %.2f)", v.x, v.y, v.z, v.w);
    return buf;
}

inline std::string ToString(const Quaternion& q) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", q.x, q.y, q.z, q.w);
    return buf;
}

inline std::string ToString(const Color& c) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
    return buf;
}

inline std::string ToString(const Rect& r) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width, r.height);
    return buf;
}

// Prints half sizes: a box of size (2, 2, 2) shows extents (1.00, 1.00, 1.00). The Vector3
// overload must stay declared above this one.
inline std::string ToString(const Bounds& b) {
    return "Center: " + ToString(b.center) + ", Extents: " + ToString(b.extents);
}

}  // namespace engine
