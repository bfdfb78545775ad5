/*
 * Pins down the conventions of Quaternion: a left-handed frame, angles in degrees, and products in
 * which the right operand acts first. The first tests fix these with basis vectors, and later ones
 * use Euler and AngleAxis as the reference for look, from-to and interpolated rotations. Because q
 * and -q are the same rotation, comparisons go through SameRotation or a rotated vector where the
 * sign of the components could differ.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

TEST(QuaternionEuler, RotatesBasisVectorsInTheLeftHandedFrame) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // The order rows work because one axis leaves the vector alone. For {90, 90, 0}, X takes
    // forward to down and Y then has nothing to turn; with Y first, forward would go to right and
    // X would leave it there.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},  // positive pitch looks down
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 0, 90}, Vector3::up(), Vector3::left()},
        {{0, 180, 0}, {1, 2, 3}, {-1, 2, -3}},
        // Order checks: Z is applied first, then X, then Y.
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("Euler" + ToString(c.euler) + " * " + ToString(c.input));
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
    }
}

TEST(QuaternionEuler, EulerEqualsYTimesXTimesZAndCompositionAppliesRightOperandFirst) {
    const Quaternion qx = Quaternion::AngleAxis(30, Vector3::right());
    const Quaternion qy = Quaternion::AngleAxis(40, Vector3::up());
    const Quaternion qz = Quaternion::AngleAxis(50, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 40, 50), qy * qx * qz));

    const Vector3 v(0.3f, -1.2f, 2.0f);
    EXPECT_TRUE(Near((qy * qx) * v, qy * (qx * v)));
    // Shows that the order matters for this v, so the check above cannot pass with the operands
    // swapped.
    EXPECT_FALSE(Near((qy * qx) * v, qx * (qy * v)));
}

TEST(QuaternionEuler, EulerAnglesRoundTripAndStayInRange) {
    struct Case {
        Vector3 input, expected;
    };
    // Negative angles come back wrapped, -10 as 350. A pitch of 100 is reported as 80 with yaw and
    // roll turned by 180. At a pitch of 90, yaw and roll turn about the same line, so many triples
    // describe one rotation; the expected row puts the whole turn in yaw.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
        {{80, 200, 310}, {80, 200, 310}}, {{45, 359, 1}, {45, 359, 1}}, {{300, 90, 180}, {300, 90, 180}},
        {{100, 0, 0}, {80, 180, 180}},  // pitch past vertical is expressed with x in [-90, 90]
        {{90, 30, 0}, {90, 30, 0}},     // gimbal lock
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("Euler" + ToString(c.input));
        const Quaternion q = Quaternion::Euler(c.input);
        const Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The bound is strict: a tiny negative angle wrapped by adding 360 can round to 360
            // itself, which would be out of range.
            EXPECT_LT(e[i], 360.0f);
        }
        // The tolerance is wide because near vertical pitch a small error in the quaternion
        // becomes a much larger one in the angles.
        EXPECT_TRUE(Near(e, c.expected, 2e-2f)) << ToString(e);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.05f));
    }
    // In gimbal lock only the rotation, not the triple, is preserved.
    const Quaternion locked = Quaternion::Euler(-90, 30, 40);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(locked.eulerAngles()), locked, 0.05f));
}

TEST(QuaternionConstruction, LookRotation) {
    struct Case {
        Vector3 forward, up;
        Vector3 expectedEuler;
    };
    // The length of forward does not matter. Where up is parallel to forward it gives no roll, yet
    // the result still has to be a plain pitch of 90 or -90. A zero forward gives the identity.
    // With right as up, the roll is -90, since +90 would take up to left.
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), {0, 0, 0}},
        {Vector3::right(), Vector3::up(), {0, 90, 0}},
        {Vector3::back(), Vector3::up(), {0, 180, 0}},
        {Vector3::left() * 4.0f, Vector3::up(), {0, 270, 0}},
        {{1, 0, 1}, Vector3::up(), {0, 45, 0}},
        {Vector3::down(), Vector3::up(), {90, 0, 0}},  // up parallel to forward
        {Vector3::up(), Vector3::up(), {-90, 0, 0}},
        {Vector3::forward(), Vector3::right(), {0, 0, -90}},
        {Vector3::forward(), {0, 1, 1}, {0, 0, 0}},  // up need not be perpendicular
        {Vector3::zero(), Vector3::up(), {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("forward " + ToString(c.forward) + " up " + ToString(c.up));
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(q, Quaternion::Euler(c.expectedEuler)));
        // A zero forward has no direction to compare: its normalized() is zero, while q still
        // turns forward into a unit vector.
        if (c.forward.sqrMagnitude() > 0.0f) {
            EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized()));
        }
    }
}

TEST(QuaternionConstruction, FromToRotationIncludingOppositeVectors) {
    struct Case {
        Vector3 from, to;
        float expectedAngle;
    };
    // For opposite vectors the cross product is zero and gives no axis, and a half turn about
    // whichever perpendicular axis is picked is correct. The loop therefore checks the turned
    // vector and the angle, not the axis. Lengths do not matter either.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 90.0f},
        {Vector3::forward(), Vector3::forward(), 0.0f},
        {{1, 1, 0}, {0, 0, 3}, 90.0f},
        {{1, 0, 0}, {1, 1, 0}, 45.0f},
        {Vector3::forward(), Vector3::back(), 180.0f},
        {Vector3::up(), Vector3::down(), 180.0f},
        {Vector3::right(), Vector3::left(), 180.0f},
        {{1, 2, 3}, {-2, -4, -6}, 180.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.from) + " -> " + ToString(c.to));
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()));
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), c.expectedAngle, 0.05f);
    }
    // Here the axis is fixed by the two vectors, so the whole rotation can be compared, which
    // rules out an added twist about the target.
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()),
                             Quaternion::Euler(0, 90, 0)));
}

TEST(QuaternionConstruction, AngleAxisAndToAngleAxisRoundTrip) {
    struct Case {
        float angle;
        Vector3 axis;
    };
    // Axes need not have unit length. For 300 degrees w is cos(150) and thus negative; flipping
    // the quaternion to a positive w would report 60 degrees about the opposite axis and fail the
    // round trip.
    const Case cases[] = {{120.0f, {1, 1, 1}}, {90.0f, {0, 2, 0}}, {10.0f, {-1, 0, 0}}, {300.0f, {0, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        float angle = 0.0f;
        Vector3 axis;
        Quaternion::AngleAxis(c.angle, c.axis).ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, c.angle, 1e-2f);
        EXPECT_TRUE(Near(axis, c.axis.normalized(), 1e-4f));
    }
    // A zero axis gives no direction to turn about, so the result is the identity whatever the
    // angle.
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionInterpolation, SlerpLerpAndRotateTowards) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    // Without the clamp, t = 2 carries on along the same arc to 180 degrees, where Slerp stops at
    // b.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // A linear blend of the components meets the arc's midpoint by symmetry. At t = 0.25 it would
    // give about 21.6 degrees rather than 22.5.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));

    // -b is the same rotation as b; interpolation must still take the short arc.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // The dot product of a and negB is negative. Without flipping one of them the path would go
    // 270 degrees the other way and be at -135 halfway.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));

    // The step is in degrees; 120 is more than the 90 between a and b, so the next check expects
    // to stop at b.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 120.0f), b));
}

TEST(QuaternionAlgebra, InverseAngleAndEquality) {
    const Quaternion q = Quaternion::Euler(25, 70, -40);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity(), 1e-3f));
    const Vector3 v(1, -2, 0.5f);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(
        Near(Quaternion::Inverse(Quaternion::Euler(0, 90, 0)) * Vector3::right(), Vector3::forward()));

    struct Case {
        Quaternion a, b;
        float expected;
    };
    const Case angles[] = {
        {Quaternion::identity(), Quaternion::Euler(0, 90, 0), 90.0f},
        {Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 20.0f},
        {Quaternion::identity(), Quaternion::Euler(0, 0, 180), 180.0f},
        {q, Quaternion(-q.x, -q.y, -q.z, -q.w), 0.0f},
    };
    // An angle taken from a float dot product is coarse near zero: one float step below 1 already
    // stands for about 0.04 degrees, hence the tolerance of 0.05.
    for (const auto& c : angles) EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.expected, 0.05f);

    // Equality compares rotations, not components, so q equals its negation. It still has to tell
    // a single degree from the identity.
    EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    EXPECT_NE(Quaternion::Euler(0, 1, 0), Quaternion::identity());
    EXPECT_EQ(Quaternion(0, 0, 0, 2).normalized(), Quaternion::identity());
    // A zero quaternion cannot be scaled to unit length, so the identity takes its place and no
    // NaN gets out.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
}

}  // namespace
}  // namespace engine
