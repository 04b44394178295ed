/*
 * Pins down the conventions of the quaternion and matrix types: which way Euler angles turn, where
 * LookRotation points, and how transforms and projections map points. Comparisons mostly use a
 * tolerance, since the results come from floating-point trigonometry.
 */
#include <gtest/gtest.h>

#include "platform/math/Matrix4x4.h"

namespace sw {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quaternion, EulerRotatesTheWayTheSceneFilesMean) {
    // Left-handed, Y up: a quarter turn about Y takes forward (+Z) to right (+X).
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    // A quarter turn about X tips forward down.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), -Vector3::Up());
    // A quarter turn about Z lifts right (+X) to up (+Y).
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0},      {10, 20, 30}, {45, 180, 0},
                             {300, 15, 270}, {0, 359, 0},  {80, 100, 5}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        // Different Euler triples can mean the same rotation (300 about X equals -60), so the
        // rotations are compared, not the angles.
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Quaternion, LookRotationFacesTheTarget) {
    // Straight up is the awkward case, being parallel to the usual up reference; {1, 1, 1} is not
    // unit length, hence the Normalized() below.
    for (Vector3 dir : {Vector3{1, 0, 0}, Vector3{0, 0, -1}, Vector3{1, 1, 1}, Vector3{0, 1, 0}}) {
        ExpectNear(Quaternion::LookRotation(dir) * Vector3::Forward(), dir.Normalized());
    }
}

TEST(Quaternion, SlerpAndRotateTowardsStopAtTheTarget) {
    Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)), 0,
                0.05f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(a, b, 30), a), 30, 0.05f);
    // The target is 90 degrees away, so a step of 120 must stop exactly on b and not overshoot.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 120), b);
}

TEST(Matrix4x4, TrsAndInverseAgree) {
    // Unequal scales catch an inverse that undoes scale and rotation in the wrong order.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 70, -20), {2, 3, 0.5f});
    Vector3 p{0.3f, -4, 7};
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
    ExpectNear(m.MultiplyPoint({0, 0, 0}), {1, 2, 3});
    Matrix4x4 id = m * m.Inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(id.At(r, c), r == c ? 1 : 0, 1e-4f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToClipSpace) {
    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 100);
    // The far plane at z 100 maps to 1 and the near plane at 0.1 to -1, so depth covers -1..1.
    ExpectNear(o.MultiplyPoint({2, 1, 100}), {1, 1, 1});
    ExpectNear(o.MultiplyPoint({-2, -1, 0.1f}), {-1, -1, -1});
}

}  // namespace
}  // namespace sw
