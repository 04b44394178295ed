/*
 * Keeps a box as two corners that start inverted, so growing it needs no special first case.
 */
#pragma once
// An axis-aligned box in world or mesh space.
#include <algorithm>
#include <limits>

#include "platform/math/Matrix4x4.h"

namespace sw {

struct Bounds {
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                -std::numeric_limits<float>::max()};

    static Bounds FromCenterExtents(Vector3 center, Vector3 extents) {
        return {center - extents, center + extents};
    }
    // A default box is inverted on every axis, so testing x is enough. A box around a single point
    // has min equal to max and is not empty.
    bool IsEmpty() const { return min.x > max.x; }
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 extents() const { return (max - min) * 0.5f; }
    Vector3 size() const { return max - min; }

    void Encapsulate(Vector3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    void Encapsulate(const Bounds& b) {
        // An empty box's corners are the float limits and would stretch this box to them.
        if (b.IsEmpty())
            return;
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
    // How far along `direction` the box's farthest corner lies.
    float FarthestAlong(Vector3 direction) const {
        // Each axis picks its better side alone: x from -1 to 2 along (-1, 0, 0) gives max(1, -2)
        // = 1.
        float far = 0;
        for (int axis = 0; axis < 3; ++axis)
            far += std::max(min[axis] * direction[axis], max[axis] * direction[axis]);
        return far;
    }
    bool Contains(Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
               p.z <= max.z;
    }

    // The box around this box after an affine transform.
    Bounds Transformed(const Matrix4x4& m) const {
        // An empty box's extents overflow to minus infinity, which a zero matrix entry would turn
        // into NaN.
        if (IsEmpty())
            return *this;
        Vector3 c = m.MultiplyPoint(center());
        Vector3 e = extents();
        Vector3 out;
        // Absolute values add up each axis's reach: extents (1, 1, 0) turned 45 degrees about z
        // reach 0.707 + 0.707 = 1.414 in x.
        for (int row = 0; row < 3; ++row)
            out[row] = std::abs(m.At(row, 0)) * e.x + std::abs(m.At(row, 1)) * e.y +
                       std::abs(m.At(row, 2)) * e.z;
        return FromCenterExtents(c, out);
    }
};

}  // namespace sw
