#pragma once
// The six planes of a view volume, for throwing away what a camera (or the sun's shadow map)
// cannot see.
#include <array>

#include "platform/render/Bounds.h"

namespace sw {

struct Frustum {
    std::array<Vector4, 6> planes;  // (normal, d): inside where dot(normal, p) + d >= 0

    // From a GL-style view-projection matrix (clip space -w..w on every axis).
    static Frustum FromViewProjection(const Matrix4x4& m) {
        Frustum f;
        auto row = [&](int r) { return Vector4{m.At(r, 0), m.At(r, 1), m.At(r, 2), m.At(r, 3)}; };
        Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
        auto add = [](Vector4 a, Vector4 b, float s) {
            return Vector4{a.x + s * b.x, a.y + s * b.y, a.z + s * b.z, a.w + s * b.w};
        };
        f.planes = {add(r3, r0, 1),  add(r3, r0, -1), add(r3, r1, 1),
                    add(r3, r1, -1), add(r3, r2, 1),  add(r3, r2, -1)};
        for (auto& p : f.planes) {
            float len = p.xyz().Length();
            if (len > 0)
                p = {p.x / len, p.y / len, p.z / len, p.w / len};
        }
        return f;
    }

    bool Intersects(const Bounds& b) const {
        if (b.IsEmpty())
            return false;
        Vector3 c = b.center(), e = b.extents();
        for (const auto& p : planes) {
            float r = e.x * std::abs(p.x) + e.y * std::abs(p.y) + e.z * std::abs(p.z);
            if (p.x * c.x + p.y * c.y + p.z * c.z + p.w + r < 0)
                return false;
        }
        return true;
    }
};

// Turns normals by a matrix that may scale unevenly: the cofactor matrix keeps them at right
// angles to the surface (and mirrors flip them back out).
inline Vector3 TransformNormal(const Matrix4x4& m, Vector3 n) {
    Vector3 c0{m.At(0, 0), m.At(1, 0), m.At(2, 0)};
    Vector3 c1{m.At(0, 1), m.At(1, 1), m.At(2, 1)};
    Vector3 c2{m.At(0, 2), m.At(1, 2), m.At(2, 2)};
    Vector3 r =
        Vector3::Cross(c1, c2) * n.x + Vector3::Cross(c2, c0) * n.y + Vector3::Cross(c0, c1) * n.z;
    if (Vector3::Dot(c0, Vector3::Cross(c1, c2)) < 0)
        r = -r;
    return r.Normalized();
}

inline bool IsMirrored(const Matrix4x4& m) {
    Vector3 c0{m.At(0, 0), m.At(1, 0), m.At(2, 0)};
    Vector3 c1{m.At(0, 1), m.At(1, 1), m.At(2, 1)};
    Vector3 c2{m.At(0, 2), m.At(1, 2), m.At(2, 2)};
    return Vector3::Dot(c0, Vector3::Cross(c1, c2)) < 0;
}

}  // namespace sw
