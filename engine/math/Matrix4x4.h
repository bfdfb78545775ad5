#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// 4x4 float matrix stored column-major: element (row, col) lives at m[col * 4 + row].
// Vectors are columns and are multiplied on the right (M * v), so A * B applies B first.
// Default-constructs to zero.
struct Matrix4x4 {
    float m[16] = {};

    constexpr Matrix4x4() = default;
    // Builds a matrix from four columns.
    Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3);

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity();
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    // Translate(pos) * Rotate(rot) * Scale(scale).
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale);

    float& operator()(int row, int col) { return m[col * 4 + row]; }
    float operator()(int row, int col) const { return m[col * 4 + row]; }

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    // General inverse; the zero matrix when the determinant is 0.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // Translation part (column 3).
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // Rotation of an affine matrix (from its z and y columns).
    Quaternion rotation() const;
    // Lengths of the first three columns.
    Vector3 lossyScale() const;

    // Full transform with perspective divide by the resulting w.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform: ignores the bottom row.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Direction transform: upper-left 3x3 only.
    Vector3 MultiplyVector(const Vector3& v) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
// Exact element-wise comparison.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

}  // namespace engine
