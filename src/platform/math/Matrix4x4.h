#pragma once
// 4x4 matrix stored column-major (m[column * 4 + row]), as OpenGL reads it.
#include <array>

#include "platform/math/Quaternion.h"

namespace sw {

struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
    float At(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Translate(Vector3 t) { return TRS(t, Quaternion::Identity(), Vector3::One()); }
    // Left-handed view space (+Z into the screen) to GL clip space.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;   // affine transforms; no perspective divide
    Vector3 MultiplyVector(Vector3 v) const;  // ignores translation
    Vector3 MultiplyPointProjective(Vector3 p) const;
    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const;
    Vector3 GetTranslation() const { return {m[12], m[13], m[14]}; }
};

}  // namespace sw
