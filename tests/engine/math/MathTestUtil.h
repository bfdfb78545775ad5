/*
 * Gives the math tests comparisons that allow for rounding errors. Each returns an assertion
 * result instead of a bare bool, so a failing EXPECT_TRUE prints the values involved.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathFormat.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::test {

// Component-wise closeness with a readable failure message.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tol = 1e-5f) {
    // The tolerance is inclusive and applies to each component by itself. A NaN component fails,
    // since comparisons with NaN are false.
    if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol &&
        std::fabs(actual.z - expected.z) <= tol) {
        return ::testing::AssertionSuccess();
    }
    // The raw components are printed as well, because the formatted text has two decimals and
    // would show 1.001 and 1.002 as equal.
    return ::testing::AssertionFailure()
           << "actual " << ToString(actual) << " [" << actual.x << ", " << actual.y << ", " << actual.z
           << "] expected " << ToString(expected);
}

inline ::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected, float tol = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "actual " << ToString(actual) << " expected " << ToString(expected);
}

// Same rotation (q and -q are the same rotation) within tolDegrees.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tolDegrees = 0.01f) {
    // Angle from the chord length, which stays accurate for nearly equal rotations.
    const Quaternion a = actual.normalized();
    // Both are brought to unit length first, as the angle formula below holds only for unit
    // quaternions.
    const Quaternion b = expected.normalized();
    // Distance between the two as points in four dimensions, computed in double to keep small
    // differences exact.
    const double minus = std::sqrt(double(a.x - b.x) * (a.x - b.x) + double(a.y - b.y) * (a.y - b.y) +
                                   double(a.z - b.z) * (a.z - b.z) + double(a.w - b.w) * (a.w - b.w));
    // Distance to the negated quaternion, which stands for the same rotation.
    const double plus = std::sqrt(double(a.x + b.x) * (a.x + b.x) + double(a.y + b.y) * (a.y + b.y) +
                                  double(a.z + b.z) * (a.z + b.z) + double(a.w + b.w) * (a.w + b.w));
    // The shorter distance belongs to the smaller angle. The cap keeps the argument of asin at 1
    // or below, and since fmin passes over NaN, a NaN distance ends up as 2, which fails as 360
    // degrees.
    const double chord = std::fmin(std::fmin(minus, plus), 2.0);
    // A chord c spans an angle of 2 * asin(c / 2) between the quaternions, and the rotation turns
    // by twice that. For a quarter turn against identity the chord is about 0.765, giving 4 * 22.5
    // = 90 degrees.
    const double angle = 4.0 * std::asin(chord / 2.0) * 180.0 / 3.14159265358979323846;
    if (angle <= tolDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << ToString(actual) << " expected "
                                         << ToString(expected) << " differ by " << angle << " degrees";
}

inline ::testing::AssertionResult Near(const Matrix4x4& actual, const Matrix4x4& expected,
                                       float tol = 1e-5f) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Stops at the first element that is off, so the message names one position even if
            // several differ.
            if (std::fabs(actual(row, col) - expected(row, col)) > tol) {
                return ::testing::AssertionFailure()
                       << "element (" << row << ", " << col << ") is " << actual(row, col) << ", expected "
                       << expected(row, col);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine::test
