/*
 * Checks the scalar helpers of Mathf against hand-worked values, with angles in degrees. Tests
 * built on a table label the row with a trace or a streamed value, so that a failure names its
 * input. EXPECT_EQ is used where the result has to be exact, and a tolerance where float error is
 * accepted. The damping tests feed position and velocity back into the next call, so their loops
 * check a whole motion rather than single results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct Case3 {
    float a, b, expected;
};

TEST(MathfAngles, DeltaAngleIsShortestSignedDifferenceInHalfOpenRange) {
    // The range is (-180, 180]: a half turn comes back as +180 whichever way it is asked, so 180
    // to 0 gives 180, not -180. From 10 to 350 the raw difference of 340 is more than half a turn
    // and loses 360, giving -20.
    const Case3 cases[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f}, {180.0f, 0.0f, 180.0f},
        {90.0f, -90.0f, 180.0f}, {0.0f, 181.0f, -179.0f}, {0.0f, 540.0f, 180.0f}, {720.0f, 10.0f, 10.0f},
        {0.0f, -190.0f, 170.0f}, {45.0f, 45.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " -> " << c.b);
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f);
    }
}

TEST(MathfAngles, MoveTowardsAngleAndLerpAngleTakeTheShortWayRound) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // The signed gap from 350 to 10 is +20, so a step of 5 gives 355. A maxDelta larger than the
    // gap lands on the target, as 0 to 90 by 100 shows.
    const Case cases[] = {
        {350.0f, 10.0f, 5.0f, 355.0f},
        {10.0f, 350.0f, 5.0f, 5.0f},
        {0.0f, 90.0f, 100.0f, 90.0f},
        {0.0f, -90.0f, 30.0f, -30.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << " -> " << c.target << " by " << c.maxDelta);
        EXPECT_NEAR(Mathf::MoveTowardsAngle(c.current, c.target, c.maxDelta), c.expected, 1e-4f);
    }
    // 350 plus half of the +20 gap is 360, and it has to stay 360: the result is not wrapped to 0,
    // and EXPECT_NEAR compares plain numbers, not angles.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 0.25f), 5.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f, 1e-4f);  // t is clamped
}

TEST(MathfRange, ClampClamp01AndInverseLerp) {
    struct Case {
        float value, lo, hi, expected;
    };
    const Case clamps[] = {{5.0f, 0.0f, 10.0f, 5.0f},
                           {-1.0f, 0.0f, 10.0f, 0.0f},
                           {11.0f, 0.0f, 10.0f, 10.0f},
                           {-3.0f, -5.0f, -2.0f, -3.0f}};
    for (const auto& c : clamps) EXPECT_EQ(Mathf::Clamp(c.value, c.lo, c.hi), c.expected) << c.value;
    // Clamp has to accept ints as well as floats.
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);

    // Rows hold value, lo, hi, while the call takes lo and hi first. The result is clamped, so 30
    // in 10..20 gives 1 instead of 2. A reversed range still works, (15 - 20) / (10 - 20) = 0.5,
    // and an empty range gives 0 instead of dividing by zero.
    const Case inverse[] = {{15.0f, 10.0f, 20.0f, 0.5f},
                            {30.0f, 10.0f, 20.0f, 1.0f},
                            {5.0f, 10.0f, 20.0f, 0.0f},
                            {15.0f, 20.0f, 10.0f, 0.5f},
                            {5.0f, 5.0f, 5.0f, 0.0f}};
    for (const auto& c : inverse)
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.lo, c.hi, c.value), c.expected) << c.value;
}

TEST(MathfRange, LerpClampsButLerpUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    // SmoothStep eases with 3t^2 - 2t^3: for t = 0.25 that is 0.1875 - 0.03125 = 0.15625, times
    // 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfRange, RepeatAndPingPong) {
    const Case3 repeat[] = {{370.0f, 360.0f, 10.0f},
                            {-10.0f, 360.0f, 350.0f},
                            {3.0f, 3.0f, 0.0f},
                            {7.5f, 2.0f, 1.5f},
                            {-1e-6f, 360.0f, 0.0f}};
    for (const auto& c : repeat) {
        const float r = Mathf::Repeat(c.a, c.b);
        EXPECT_NEAR(r, c.expected, 1e-4f) << c.a << " mod " << c.b;
        // Matters for the -1e-6 row: -1e-6 + 360 rounds to 360 in float, which is the length
        // itself and so out of range. The expected result there is 0.
        EXPECT_LT(r, c.b) << "Repeat must stay below length";
    }
    // The value runs up to the length and back down, with a period of twice the length: 1.5 folds
    // to 1 - 0.5, and 2.25 is 0.25 into the second period.
    const Case3 pingPong[] = {
        {0.5f, 1.0f, 0.5f}, {1.5f, 1.0f, 0.5f}, {2.25f, 1.0f, 0.25f}, {3.0f, 1.0f, 1.0f}};
    for (const auto& c : pingPong) EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a;
}

TEST(MathfRounding, RoundHalvesToEvenAndFloorCeilTowardInfinities) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    // Halves go to the even neighbour, so 0.5 gives 0 and 2.5 gives 2, while 1.5 gives 2 and 3.5
    // gives 4. The negative rows tell floor from truncation: -2.6 floors to -3.
    const Case cases[] = {
        {0.5f, 0, 0, 1},   {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3},     {3.5f, 4, 3, 4},
        {-0.5f, 0, -1, 0}, {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.4f, 2, 2, 3},
        {2.6f, 3, 2, 3},   {-2.6f, -3, -3, -2}, {4.0f, 4, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
        // It does not matter whether -0.5 rounds to 0 or to -0, since the two compare equal.
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.round));
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
    }
}

TEST(MathfScalar, MoveTowardsStepsByAtMostMaxDelta) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // maxDelta is a distance without a sign: the step from 10 towards 0 subtracts it.
    const Case cases[] = {{0.0f, 10.0f, 3.0f, 3.0f},
                          {0.0f, 10.0f, 20.0f, 10.0f},
                          {10.0f, 0.0f, 3.0f, 7.0f},
                          {5.0f, 5.0f, 1.0f, 5.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected) << c.current;
    }
}

TEST(MathfScalar, SignApproximatelyAndConstants) {
    // Zero counts as positive, negative zero included, so Sign does not return 0 for it. There is
    // no dead zone either: -1e-30 is already negative.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);

    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // Near zero the tolerance is tiny: Epsilon passes as equal to 0 but 1e-30 does not, so
    // Approximately is no test for a value being merely small.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));

    // Epsilon lies below the smallest normal float, about 1.18e-38, so a floating-point mode that
    // treats subnormals as zero would fail this check.
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_LT(Mathf::Epsilon, 1e-44f);
    EXPECT_FLOAT_EQ(90.0f * Mathf::Deg2Rad, Mathf::PI / 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
}

TEST(MathfSmoothDamp, ConvergesWithoutOvershootingFromEitherSide) {
    const Case3 runs[] = {{0.0f, 10.0f, 0.0f}, {10.0f, -5.0f, 0.0f}, {-3.0f, 100.0f, 0.0f}};
    for (const auto& run : runs) {
        SCOPED_TRACE(::testing::Message() << run.a << " -> " << run.b);
        float current = run.a;
        float velocity = 0.0f;
        // Lets the same two inequalities serve rising and falling runs.
        const float direction = run.b > run.a ? 1.0f : -1.0f;
        float previous = current;
        for (int i = 0; i < 180; ++i) {  // 3 seconds at 60 Hz, smoothTime 0.3
            // velocity is read and updated by the call and has to survive between steps; resetting
            // it would start the easing afresh on each one.
            current = Mathf::SmoothDamp(current, run.b, velocity, 0.3f, 1.0f / 60.0f);
            ASSERT_LE((current - run.b) * direction, 0.0f) << "overshot at step " << i;
            ASSERT_GE((current - previous) * direction, 0.0f) << "moved backwards at step " << i;
            previous = current;
        }
        EXPECT_NEAR(current, run.b, 1e-2f * std::abs(run.b - run.a));
    }
}

TEST(MathfSmoothDamp, LargeVelocityTowardTargetStopsExactlyOnIt) {
    float velocity = 1000.0f;
    // maxSpeed comes before deltaTime here, while the shorter form takes deltaTime right after
    // smoothTime. Infinity switches the limit off, so the overshoot has to be caught by the stop
    // at the target, which also clears the velocity.
    const float result = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(result, 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfSmoothDamp, MaxSpeedLimitsTheSteadyVelocity) {
    float current = 0.0f;
    float velocity = 0.0f;
    float fastest = 0.0f;
    for (int i = 0; i < 500; ++i) {  // 10 seconds at 50 Hz
        // At 5 units a second the run covers at most 50 units, so the target at 1000 stays far
        // away and the limit is still in force at the last step.
        current = Mathf::SmoothDamp(current, 1000.0f, velocity, 1.0f, 5.0f, 0.02f);
        fastest = std::max(fastest, velocity);
    }
    EXPECT_LE(fastest, 5.0f * 1.01f);
    EXPECT_NEAR(velocity, 5.0f, 0.1f);
    EXPECT_LE(current, 5.0f * 10.0f);  // cannot travel further than maxSpeed * elapsed
}

}  // namespace
}  // namespace engine
