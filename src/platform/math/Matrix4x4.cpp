/*
 * Builds, combines and applies 4x4 transforms on column vectors, so in A * B the right-hand matrix
 * acts first. TRS and the two projections fill the array directly, one column after another, and
 * the products chain them. Points and directions both go through the Vector4 product and differ
 * only in the w they are given. Results of Perspective need MultiplyPointProjective, since the
 * other two helpers drop w. Each method returns a new value and leaves its operands untouched.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

namespace sw {

// Equals translate * rotate * scale, so a point is scaled first and moved last. The first three
// columns are the rotated axes, each times its own scale. With 90 degrees about Y, yy and wy are
// 0.5, so for s.x = 2 the first column is (0, 0, -2). q must have unit length, as it is not
// normalized here.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r.m = {(1 - 2 * (yy + zz)) * s.x,
           2 * (xy + wz) * s.x,
           2 * (xz - wy) * s.x,
           0,
           2 * (xy - wz) * s.y,
           (1 - 2 * (xx + zz)) * s.y,
           2 * (yz + wx) * s.y,
           0,
           2 * (xz + wy) * s.z,
           2 * (yz - wx) * s.z,
           (1 - 2 * (xx + yy)) * s.z,
           0,
           t.x,
           t.y,
           t.z,
           1};
    return r;
}

// Maps each range onto -1..1. With n = 1 and f = 11 the z scale is 0.2 and the offset -1.2, so z =
// 1 gives -1 and z = 11 gives 1. The two bounds of a pair must differ, or the division is by zero.
Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4x4 o;
    o.m = {2 / (r - l),
           0,
           0,
           0,
           0,
           2 / (t - b),
           0,
           0,
           0,
           0,
           2 / (f - n),
           0,
           -(r + l) / (r - l),
           -(t + b) / (t - b),
           -(f + n) / (f - n),
           1};
    return o;
}

// The 1 at index 11 copies view z into w, which makes the later divide shrink distant things. With
// n = 1 and f = 3 clip z is 2z - 3: z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 = 1. aspect is
// width over height, and fovY spans the whole vertical angle.
Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float n, float f) {
    float k = 1.0f / std::tan(fovY * kDeg2Rad * 0.5f);
    Matrix4x4 p;
    p.m = {k / aspect,           0, 0, 0, 0, k, 0, 0, 0, 0, (f + n) / (f - n), 1, 0, 0,
           -2 * f * n / (f - n), 0};
    return p;
}

// The result is gathered in a separate matrix, so assigning the product back to one of its
// operands works.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += At(row, k) * o.At(k, c);
            r.At(row, c) = sum;
        }
    return r;
}

// Neighbouring entries of a row lie four apart in the array, hence the index steps.
Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return ((*this) * Vector4(p, 1)).xyz();
}
// With w = 0 the translation column is multiplied away, while rotation and scale still apply.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return ((*this) * Vector4(v, 0)).xyz();
}

Vector3 Matrix4x4::MultiplyPointProjective(Vector3 p) const {
    Vector4 r = (*this) * Vector4(p, 1);
    // A w near zero would blow the result up, so such a point comes back undivided. A negative w,
    // as for a point behind the eye under Perspective, is divided too and flips the signs of x and
    // y.
    return std::fabs(r.w) > 1e-12f ? r.xyz() / r.w : r.xyz();
}

Matrix4x4 Matrix4x4::Transposed() const {
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            t.At(r, c) = At(c, r);
    return t;
}

// Computes the full adjugate over the determinant, with no shortcut for affine matrices, so
// projections can be inverted as well.
Matrix4x4 Matrix4x4::Inverse() const {
    const auto& a = m;
    std::array<float, 16> inv{};
    // Each entry is a signed 3x3 determinant, already written to its transposed place.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column, reusing the cofactors already held in inv.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // The limit is absolute, so very small scales count as singular: a uniform scale of 1e-7 has
    // determinant 1e-21 and yields identity, while 1e-6 gives 1e-18 and is inverted.
    if (std::fabs(det) < 1e-20f)
        return r;  // singular: identity is the least surprising answer
    for (size_t i = 0; i < 16; ++i)
        r.m[i] = inv[i] / det;
    return r;
}

}  // namespace sw
