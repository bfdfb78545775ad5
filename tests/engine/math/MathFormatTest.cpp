/*
 * Fixes the exact text that ToString gives for each math type: two decimals for vectors,
 * rectangles and bounds, three for colours and five for quaternions.
 */
#include <gtest/gtest.h>

#include "engine/math/MathFormat.h"

namespace engine {
namespace {

TEST(MathFormat, FixedDecimalsPerType) {
    EXPECT_EQ(ToString(Vector3(1, 2, 3)), "(1.00, 2.00, 3.00)");
    // Values are rounded, not cut off: -0.126 becomes -0.13.
    EXPECT_EQ(ToString(Vector3(-0.126f, 1000.5f, 0.004f)), "(-0.13, 1000.50, 0.00)");
    EXPECT_EQ(ToString(Vector2(0.126f, -1)), "(0.13, -1.00)");
    EXPECT_EQ(ToString(Vector4(1, 2, 3, 4)), "(1.00, 2.00, 3.00, 4.00)");
    EXPECT_EQ(ToString(Quaternion::identity()), "(0.00000, 0.00000, 0.00000, 1.00000)");
    EXPECT_EQ(ToString(Quaternion(0.5f, -0.25f, 0.125f, 0.8f)), "(0.50000, -0.25000, 0.12500, 0.80000)");
    EXPECT_EQ(ToString(Color::white()), "RGBA(1.000, 1.000, 1.000, 1.000)");
    EXPECT_EQ(ToString(Color(0.5f, 0.25f, 0, 1)), "RGBA(0.500, 0.250, 0.000, 1.000)");
    EXPECT_EQ(ToString(Rect(1, 2, 3, 4)), "(x:1.00, y:2.00, width:3.00, height:4.00)");
    // The box is built from its full size of 2 but printed with its half size, hence extents of 1.
    EXPECT_EQ(ToString(Bounds({0, 1, 0}, {2, 2, 2})),
              "Center: (0.00, 1.00, 0.00), Extents: (1.00, 1.00, 1.00)");
    // Each number has 39 digits before the point and two after it, so the three alone take 126
    // characters.
    EXPECT_GT(ToString(Vector3(3e38f, -3e38f, 3e38f)).size(), 120u);  // large values are not truncated
}

}  // namespace
}  // namespace engine
