/*
 * Checks the vector types, chiefly Vector3, with hand-worked tables. Much of it pins numeric
 * edges: when two vectors count as equal, how short a vector may be and still have a direction,
 * and what zero vectors give. Turning directions follow the left-handed frame and are
 * cross-checked against Quaternion::AngleAxis. EXPECT_EQ on vectors goes through their own
 * tolerant ==, so it does not prove identical components.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

using test::Near;

TEST(Vector3Basics, CrossFollowsTheLeftHandedBasis) {
    struct Case {
        Vector3 a, b, expected;
    };
    // Swapping the operands flips the sign: up x right is back. The last row works out as 3*7 -
    // 4*6 = -3, 4*5 - 2*7 = 6, 2*6 - 3*5 = -3.
    const Case cases[] = {
        {Vector3::right(), Vector3::up(), Vector3::forward()},
        {Vector3::up(), Vector3::forward(), Vector3::right()},
        {Vector3::forward(), Vector3::right(), Vector3::up()},
        {Vector3::up(), Vector3::right(), Vector3::back()},
        {{2, 3, 4}, {5, 6, 7}, {-3, 6, -3}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Vector3::Cross(c.a, c.b), c.expected)) << ToString(c.a) << " x " << ToString(c.b);
    }
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
}

TEST(Vector3Basics, EqualityUsesSquaredDistanceThreshold) {
    // The threshold lies between the two squared distances given here, so offsets of 5e-6 are
    // equal and 2e-5 are not. Such an equality is not transitive: a chain of equal neighbours can
    // end in unequal vectors.
    EXPECT_EQ(Vector3(1, 0, 0), Vector3(1.000005f, 0, 0));  // squared distance 2.5e-11
    EXPECT_NE(Vector3(1, 0, 0), Vector3(1.00002f, 0, 0));   // squared distance 4e-10
    EXPECT_EQ(Vector2(1, 2), Vector2(1.000005f, 2));
    EXPECT_NE(Vector4(0, 0, 0, 1), Vector4(0, 0, 0, 1.00002f));
    Vector3 v(1, 2, 3);
    v[1] = 5.0f;
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v[1], 5.0f);
    EXPECT_EQ(v[2], 3.0f);
    EXPECT_EQ(2.0f * v - v / 0.5f + (-v), -v);
}

TEST(Vector3Basics, NormalizeCutsOffAtMagnitude1eMinus5) {
    struct Case {
        Vector3 input, expected;
    };
    // A length of exactly 1e-5 still gives zero, and just above it the result is a full unit
    // vector. There is no gradual change in between, so callers have to expect a zero result for
    // very short input.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{1e-5f, 0, 0}, {0, 0, 0}},   {{0, -0.9e-5f, 0}, {0, 0, 0}},
        {{1.1e-5f, 0, 0}, {1, 0, 0}}, {{3, 4, 0}, {0.6f, 0.8f, 0}}, {{0, 0, -7}, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.input));
        EXPECT_TRUE(Near(c.input.normalized(), c.expected));
        // Normalize changes the vector itself, so it runs on a copy; both forms have to agree,
        // including below the cut-off.
        Vector3 inPlace = c.input;
        inPlace.Normalize();
        EXPECT_TRUE(Near(inPlace, c.expected));
    }
    EXPECT_TRUE(Near(Vector2(1e-5f, 0).normalized(), Vector2::zero()));
    EXPECT_TRUE(Near(Vector2(0, 2e-5f).normalized(), Vector2::up()));
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7.0f);
}

TEST(Vector3Angles, AngleIsUnsignedAndZeroForDegenerateVectors) {
    struct Case {
        Vector3 from, to;
        float expected;
    };
    // The cut-off applies to the product of the two lengths, not to each one. Two vectors of
    // length 1e-7 still give 90, although normalized() would turn both into zero.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 90.0f},
        {Vector3::forward(), Vector3::back(), 180.0f},
        {Vector3::forward(), {1, 0, 1}, 45.0f},
        {{2, 0, 0}, {5, 0, 0}, 0.0f},
        {Vector3::zero(), Vector3::forward(), 0.0f},
        {{1e-10f, 0, 0}, {0, 1e-6f, 0}, 0.0f},  // magnitude product 1e-16 is below the cut-off
        {{1e-7f, 0, 0}, {0, 1e-7f, 0}, 90.0f},  // magnitude product 1e-14 is above it
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.expected, 1e-3f)
            << ToString(c.from) << " " << ToString(c.to);
    }
}

TEST(Vector3Angles, SignedAngleIsPositiveForClockwiseTurnsAboutTheAxis) {
    struct Case {
        Vector3 from, to, axis;
        float expected;
    };
    // The sign depends on the axis: turning the axis round, as in the third row, flips it. The
    // last row matches a positive pitch, which looks down.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), Vector3::up(), 90.0f},
        {Vector3::right(), Vector3::forward(), Vector3::up(), -90.0f},
        {Vector3::forward(), Vector3::right(), Vector3::down(), -90.0f},
        {Vector3::forward(), Vector3::down(), Vector3::right(), 90.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f)
            << ToString(c.from) << " -> " << ToString(c.to);
    }
    // Agrees with the rotation direction of AngleAxis.
    for (float degrees : {-170.0f, -45.0f, 10.0f, 120.0f}) {
        const Vector3 turned = Quaternion::AngleAxis(degrees, Vector3::up()) * Vector3::forward();
        // The angles in this loop stay within half a turn, because SignedAngle sees just the two
        // end vectors and could not tell 190 from -170.
        EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), turned, Vector3::up()), degrees, 1e-2f);
    }
    // In two dimensions right to up is positive, so with y pointing up a positive angle runs
    // counter-clockwise.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle({1, 0}, {1, 1}), 45.0f, 1e-3f);
}

TEST(Vector3Projection, ProjectAndProjectOnPlane) {
    struct Case {
        Vector3 vector, normal, onPlane, onNormal;
    };
    // The two parts add up to the input in each row. For (2, 0, 0) and (1, 1, 0) the factor is 2 /
    // 2 = 1, which leaves (1, -1, 0) on the plane. A zero normal defines no plane: the vector
    // stays whole and its projection is zero.
    const Case cases[] = {
        {{1, 2, 3}, Vector3::up(), {1, 0, 3}, {0, 2, 0}},
        {{1, 2, 3}, {0, 5, 0}, {1, 0, 3}, {0, 2, 0}},  // normal need not be unit length
        {{1, 2, 3}, Vector3::zero(), {1, 2, 3}, {0, 0, 0}},
        {{1, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}},
        {{2, 0, 0}, {1, 1, 0}, {1, -1, 0}, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.vector) + " n=" + ToString(c.normal));
        EXPECT_TRUE(Near(Vector3::ProjectOnPlane(c.vector, c.normal), c.onPlane));
        EXPECT_TRUE(Near(Vector3::Project(c.vector, c.normal), c.onNormal));
    }
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
    // The length of 5 is cut to 2.5, which halves the components and keeps the direction.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 10.0f), {3, 4, 0}));
}

TEST(Vector3Interpolation, LerpMoveTowardsAndSlerp) {
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 0.5f), {5, 10, 15}));
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2.0f), {10, 20, 30}));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 2.0f), {20, 40, 60}));

    struct Case {
        Vector3 current, target;
        float maxDelta;
        Vector3 expected;
    };
    // Covers a step that falls short, one larger than the gap, one that fits it exactly, and a gap
    // of zero, where dividing by the distance would give NaN. In the last row 2.5 is half the
    // length of 5.
    const Case moves[] = {
        {{0, 0, 0}, {10, 0, 0}, 3.0f, {3, 0, 0}},   {{0, 0, 0}, {3, 4, 0}, 10.0f, {3, 4, 0}},
        {{3, 4, 0}, {0, 0, 0}, 5.0f, {0, 0, 0}},    {{1, 1, 1}, {1, 1, 1}, 1.0f, {1, 1, 1}},
        {{0, 0, 0}, {0, 3, 4}, 2.5f, {0, 1.5f, 2}},
    };
    for (const auto& c : moves) {
        EXPECT_TRUE(Near(Vector3::MoveTowards(c.current, c.target, c.maxDelta), c.expected))
            << ToString(c.current) << " -> " << ToString(c.target);
    }

    // Direction turns on the great circle while the length interpolates linearly.
    const float r = 2.0f / std::sqrt(2.0f);
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right(), Vector3::forward() * 3.0f, 0.5f), {r, 0, r}));
    const Vector3 halfTurn = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
    // Opposite vectors do not say in which plane to turn, so the checks cover just the length and
    // the right angle to the start.
    EXPECT_NEAR(halfTurn.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(halfTurn, Vector3::right()), 0.0f, 1e-5f);
}

TEST(Vector3SmoothDamp, ConvergesWithoutOvershootAndRespectsMaxSpeed) {
    const Vector3 target(3, -4, 12);
    Vector3 current = Vector3::zero();
    Vector3 velocity = Vector3::zero();
    float previousDistance = Vector3::Distance(current, target);
    for (int i = 0; i < 180; ++i) {
        current = Vector3::SmoothDamp(current, target, velocity, 0.3f, 1.0f / 60.0f);
        const float distance = Vector3::Distance(current, target);
        ASSERT_LE(distance, previousDistance) << "moved away at step " << i;
        // The run starts at the origin, so target is also the direction of travel; a positive dot
        // product would mean the point had gone beyond it.
        ASSERT_LE(Vector3::Dot(current - target, target), 0.0f) << "passed the target at step " << i;
        previousDistance = distance;
    }
    EXPECT_LT(previousDistance, 0.1f);

    // The velocity would carry the point far past z = 10 in one step, so it has to stop there and
    // lose its speed.
    Vector3 fast(0, 0, 1000);
    const Vector3 stopped =
        Vector3::SmoothDamp(Vector3::zero(), {0, 0, 10}, fast, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_TRUE(Near(stopped, {0, 0, 10}));
    EXPECT_TRUE(Near(fast, Vector3::zero()));

    Vector3 limited = Vector3::zero();
    Vector3 limitedVelocity = Vector3::zero();
    for (int i = 0; i < 500; ++i) {
        limited = Vector3::SmoothDamp(limited, {0, 1000, 0}, limitedVelocity, 1.0f, 5.0f, 0.02f);
    }
    // The limit holds for the length of the velocity vector. The target is 1000 away, so the run
    // is still at full speed when it ends.
    EXPECT_NEAR(limitedVelocity.magnitude(), 5.0f, 0.1f);
}

TEST(Vector4Basics, DotMagnitudeAndOperators) {
    const Vector4 a(1, 2, 3, 4);
    EXPECT_FLOAT_EQ(Vector4::Dot(a, {4, 3, 2, 1}), 20.0f);
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
    EXPECT_EQ(a * 2.0f - a, a);
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 4), a);
    EXPECT_EQ(a[3], 4.0f);
}

}  // namespace
}  // namespace engine
