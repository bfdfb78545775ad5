/*
 * Checks the box, rectangle and colour types with small values that can be worked out by hand. The
 * two shapes treat their borders differently: a Bounds includes its faces, while a Rect leaves out
 * its far edges, so touching boxes intersect but touching rectangles do not overlap. The mutation
 * test changes one box step by step, so each expectation there builds on the calls before it.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

using test::Near;

TEST(BoundsQueries, ClosestPointSqrDistanceAndContains) {
    // The second argument is the full size, so the box reaches half of it to either side of the
    // centre.
    const Bounds b({0, 0, 0}, {2, 4, 6});  // extents (1, 2, 3)
    EXPECT_TRUE(Near(b.extents, {1, 2, 3}));
    EXPECT_TRUE(Near(b.min(), {-1, -2, -3}));
    EXPECT_TRUE(Near(b.max(), {1, 2, 3}));

    struct Case {
        Vector3 point, closest;
        float sqrDistance;
        bool contains;
    };
    // A point outside is clamped to the box on each axis. For (-5, -5, -5) the closest point is
    // (-1, -2, -3), which gives 4*4 + 3*3 + 2*2 = 29.
    const Case cases[] = {
        {{0.5f, -1, 2}, {0.5f, -1, 2}, 0.0f, true},
        {{1, 2, 3}, {1, 2, 3}, 0.0f, true},  // corners are inside
        {{5, 0, 0}, {1, 0, 0}, 16.0f, false},
        {{-5, -5, -5}, {-1, -2, -3}, 29.0f, false},
        {{0.5f, 10, -1}, {0.5f, 2, -1}, 64.0f, false},
        {{1.01f, 0, 0}, {1, 0, 0}, 0.0001f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.point));
        EXPECT_TRUE(Near(b.ClosestPoint(c.point), c.closest));
        EXPECT_NEAR(b.SqrDistance(c.point), c.sqrDistance, 1e-4f);
        EXPECT_EQ(b.Contains(c.point), c.contains);
    }
}

TEST(BoundsQueries, IntersectsIsInclusive) {
    const Bounds b({0, 0, 0}, {2, 2, 2});
    struct Case {
        Bounds other;
        bool expected;
    };
    // The tested box spans -1 to 1. A box of size 2 at x = 2 begins at exactly 1 and touches it,
    // while at 2.01 it begins at 1.01 and misses. Full containment counts as intersecting too.
    const Case cases[] = {
        {Bounds({0.5f, 0.5f, 0.5f}, {1, 1, 1}), true},
        {Bounds({2, 0, 0}, {2, 2, 2}), true},  // sharing a face
        {Bounds({2.01f, 0, 0}, {2, 2, 2}), false},
        {Bounds({0, 0, -3}, {2, 2, 2}), false},
        {Bounds({0, 0, 0}, {10, 10, 10}), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b.Intersects(c.other), c.expected) << ToString(c.other);
        // The answer may not depend on which box is asked.
        EXPECT_EQ(c.other.Intersects(b), c.expected) << ToString(c.other);
    }
}

TEST(BoundsMutation, EncapsulateExpandAndSetMinMax) {
    Bounds b({0, 0, 0}, {2, 4, 6});
    // Only the upper x side has to move. The box then spans -1 to 3 in x, which shifts its centre
    // to 1.
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_TRUE(Near(b.min(), {-1, -2, -3}));
    EXPECT_TRUE(Near(b.max(), {3, 2, 3}));
    EXPECT_TRUE(Near(b.center, {1, 0, 0}));

    // This box spans 9 to 11 in y, so it raises the top and leaves the minimum alone.
    b.Encapsulate(Bounds({0, 10, 0}, {2, 2, 2}));
    EXPECT_TRUE(Near(b.max(), {3, 11, 3}));
    EXPECT_TRUE(Near(b.min(), {-1, -2, -3}));

    b.SetMinMax({0, 0, 0}, {4, 2, 2});
    // The amount is added to the whole size, not to each side: 4 becomes 6, each face moves out by
    // 1 and the centre stays.
    b.Expand(2.0f);
    EXPECT_TRUE(Near(b.size(), {6, 4, 4}));
    EXPECT_TRUE(Near(b.center, {2, 1, 1}));
    b.Expand(Vector3(0, 2, 0));
    EXPECT_TRUE(Near(b.size(), {6, 6, 4}));
}

TEST(RectQueries, ContainsIsHalfOpenAndTouchingRectsDoNotOverlap) {
    const Rect r(0, 0, 10, 5);
    EXPECT_TRUE(Near(r.center(), {5, 2.5f}));
    EXPECT_EQ(r.xMax(), 10.0f);
    EXPECT_EQ(r.yMax(), 5.0f);
    // The factory takes two corners, the constructor a corner and a size: 4 - 1 = 3 wide and 6 - 2
    // = 4 high.
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));

    struct PointCase {
        Vector2 point;
        bool expected;
    };
    const PointCase points[] = {
        {{0, 0}, true}, {{9.9f, 4.9f}, true}, {{10, 2}, false}, {{5, 5}, false}, {{-0.1f, 1}, false}};
    for (const auto& c : points) EXPECT_EQ(r.Contains(c.point), c.expected) << ToString(c.point);

    struct RectCase {
        Rect other;
        bool expected;
    };
    const RectCase rects[] = {{Rect(9, 4, 2, 2), true},
                              {Rect(10, 0, 5, 5), false},
                              {Rect(-1, -1, 0.5f, 0.5f), false},
                              {Rect(2, 1, 1, 1), true},
                              {Rect(-5, -5, 20, 20), true}};
    for (const auto& c : rects) EXPECT_EQ(r.Overlaps(c.other), c.expected) << ToString(c.other);
}

TEST(ColorOps, LerpAndArithmetic) {
    const Color quarter = Color::Lerp(Color::black(), Color::white(), 0.25f);
    EXPECT_FLOAT_EQ(quarter.r, 0.25f);
    EXPECT_FLOAT_EQ(quarter.a, 1.0f);
    // The factor is limited to 1, so 2 gives the end colour instead of going past it.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), 0.5f), Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(Color::red() * Color::gray(), Color(0.5f, 0, 0, 1));
    // Sums are not clamped: the two opaque alphas add up to 2.
    EXPECT_EQ(Color::red() + Color::blue(), Color(1, 0, 1, 2));
    EXPECT_EQ(0.5f * Color::white(), Color(0.5f, 0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace engine
