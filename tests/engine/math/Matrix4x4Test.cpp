/*
 * Checks the storage, transforms, inverse and determinant of Matrix4x4, either against hand-worked
 * values or against a second route to the same result, such as multiplying the factors of a TRS.
 * General matrices are written row by row and go through FromRows, because the class stores them
 * by column. Near and SameRotation absorb the float error that rotations and inverses bring.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Matrix4x4.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

// Builds a matrix from rows as written on paper. It assigns through m(r, c), so it does not depend
// on the storage order; copying the 16 floats straight into the array would give the transpose.
Matrix4x4 FromRows(const float (&rows)[4][4]) {
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) m(r, c) = rows[r][c];
    }
    return m;
}

TEST(Matrix4x4Layout, ColumnMajorStorageAndRowColumnAccess) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // Row r of column c sits at index c * 4 + r, so the translation in column 3 starts at 12.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_TRUE(Near(t.GetPosition(), {1, 2, 3}));

    Matrix4x4 m = Matrix4x4::identity();
    m.SetRow(1, {5, 6, 7, 8});
    // Column 2 picks up the 7 of the new row 1, next to the 1 the identity keeps in row 2.
    EXPECT_EQ(m.GetColumn(2), Vector4(0, 7, 1, 0));
    EXPECT_EQ(m.transpose().GetColumn(1), Vector4(5, 6, 7, 8));
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_FALSE(t.isIdentity());
}

TEST(Matrix4x4Transform, TRSAppliesScaleThenRotationThenTranslation) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Forward is scaled to (0, 0, 2), turned to (2, 0, 0), then moved to (3, 2, 3).
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward()), {3, 2, 3}));
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::forward()), {3, 2, 3}));
    // A vector has no position, so the translation is left out.
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), {2, 0, 0}));

    // The rightmost factor acts first, so scale stands last.
    const Matrix4x4 composed = Matrix4x4::Translate({1, 2, 3}) *
                               Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) * Matrix4x4::Scale({2, 2, 2});
    EXPECT_TRUE(Near(composed, m));

    const Quaternion q = Quaternion::Euler(10, 20, 30);
    const Vector3 p(0.5f, -1, 2);
    EXPECT_TRUE(Near(Matrix4x4::Rotate(q).MultiplyVector(p), q * p));

    const Matrix4x4 trs = Matrix4x4::TRS({4, 5, 6}, q, {2, 3, 4});
    // Rotation and scale are recovered from the finished matrix; the uneven scale must not leak
    // into the rotation.
    EXPECT_TRUE(SameRotation(trs.rotation(), q));
    EXPECT_TRUE(Near(trs.lossyScale(), {2, 3, 4}));
}

TEST(Matrix4x4Transform, MultiplyPointDividesByW) {
    // The last row copies z into w, so (2, 4, 2) gets w = 2 and is halved. MultiplyPoint3x4
    // ignores that row.
    const float rows[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 1, 0}};
    const Matrix4x4 projective = FromRows(rows);
    EXPECT_TRUE(Near(projective.MultiplyPoint({2, 4, 2}), {1, 2, 1}));
    EXPECT_TRUE(Near(projective.MultiplyPoint3x4({2, 4, 2}), {2, 4, 2}));
}

TEST(Matrix4x4Inverse, TRSTimesInverseIsIdentity) {
    struct Case {
        Vector3 pos, euler, scale;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
        {{-5, 0.5f, 10}, {30, 45, 60}, {2, 3, 0.5f}},
        {{100, -200, 3}, {-80, 170, 10}, {0.1f, 10, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.pos) + ToString(c.euler) + ToString(c.scale));
        const Matrix4x4 m = Matrix4x4::TRS(c.pos, Quaternion::Euler(c.euler), c.scale);
        EXPECT_TRUE(Near(m * m.inverse(), Matrix4x4::identity(), 1e-4f));
        EXPECT_TRUE(Near(m.inverse() * m, Matrix4x4::identity(), 1e-4f));
        const Vector3 p(1, -2, 3);
        // The looser tolerance leaves room for the row with an offset of 200 and a scale of 0.1,
        // whose inverse magnifies rounding error by ten.
        EXPECT_TRUE(Near(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f));
    }
}

TEST(Matrix4x4Inverse, GeneralAndSingularMatrices) {
    // Mixes x and w, so the inverse is not affine.
    const float rows[4][4] = {{2, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 1}};
    // Only x and w are coupled: their block {2, 1; 1, 1} has determinant 1 and inverse {1, -1; -1,
    // 2}.
    const float inverseRows[4][4] = {{1, 0, 0, -1}, {0, 1, 0, 0}, {0, 0, 1, 0}, {-1, 0, 0, 2}};
    EXPECT_TRUE(Near(FromRows(rows).inverse(), FromRows(inverseRows)));
    EXPECT_FLOAT_EQ(FromRows(rows).determinant(), 1.0f);

    const float dense[4][4] = {{4, 7, 2, 3}, {0, 5, 1, 8}, {6, 2, 9, 1}, {3, 3, 0, 7}};
    const Matrix4x4 d = FromRows(dense);
    EXPECT_TRUE(Near(d * d.inverse(), Matrix4x4::identity(), 1e-5f));
    EXPECT_TRUE(Near((d * d).transpose(), d.transpose() * d.transpose()));

    const float singular[4][4] = {{1, 2, 3, 4}, {2, 4, 6, 8}, {0, 1, 0, 1}, {1, 0, 0, 1}};
    EXPECT_FLOAT_EQ(FromRows(singular).determinant(), 0.0f);
    // Row 1 of the input is twice row 0, so no inverse exists. The zero matrix comes back in place
    // of infinities, and a caller has to test for it.
    EXPECT_EQ(FromRows(singular).inverse(), Matrix4x4::zero());
}

}  // namespace
}  // namespace engine
