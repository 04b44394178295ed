/*
 * Builds rotations from angles, axes or directions, blends them and turns them back into Euler
 * angles. AngleAxis is the base of Euler, and Angle and Slerp together drive RotateTowards. The
 * formulas expect unit quaternions, so the methods that could drift from unit length end in
 * Normalized.
 */
#include "platform/math/Quaternion.h"

#include <cmath>

namespace sw {

// The axis may have any length. One too short to normalize becomes zero, and the result then
// leaves vectors unrotated.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    // Applied Z first, then X, then Y: q = qy * qx * qz.
    return AngleAxis(d.y, Vector3::Up()) * AngleAxis(d.x, Vector3::Right()) *
           AngleAxis(d.z, Vector3::Forward());
}

// Gives q * v * inverse(q) with two cross products. For 90 degrees about Y and v = (0, 0, 1), t is
// (1.414, 0, 0), t * w adds (1, 0, 0) and the last term (0, 0, -1), giving (1, 0, 0).
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Normalized() const {
    float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len < kEpsilon)
        return Identity();
    return {x / len, y / len, z / len, w / len};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrLength() < kEpsilon)
        return Identity();
    Vector3 r = Vector3::Cross(up, f);
    // A forward parallel to up leaves no sideways direction, and normalizing r would give zero.
    if (r.SqrLength() < kEpsilon)
        r = Vector3::Cross(Vector3::Forward(), f);  // looking straight up/down
    r = r.Normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times a component known to be well away from zero. A half turn
    // about Y has trace -1 and m11 = 1, so s = 4 and y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = mathf::Clamp01(t);
    float cosom = Dot(a, b);
    // q and -q are the same rotation; flipping one takes the shorter arc.
    if (cosom < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosom = -cosom;
    }
    float k0, k1;
    // Nearly equal inputs would divide by a sine close to zero, so they are blended linearly.
    if (cosom > 0.9995f) {
        k0 = 1 - t;
        k1 = t;
    } else {
        float omega = std::acos(cosom);
        float sinom = std::sin(omega);
        k0 = std::sin((1 - t) * omega) / sinom;
        k1 = std::sin(t * omega) / sinom;
    }
    return Quaternion{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1,
                      a.w * k0 + b.w * k1}
        .Normalized();
}

// Ignoring the sign keeps the result within 0..180. Rounding can push the dot product past 1,
// where acos gives NaN.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::fabs(Dot(a, b));
    return d >= 1.0f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle <= maxDegrees || angle < kEpsilon)
        return to;
    // With 90 degrees to go and a limit of 30, this takes a third of the arc.
    return Slerp(from, to, maxDegrees / angle);
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
    float sinX = 2.0f * (w * x - y * z);
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    ex = std::asin(sinX);
    // Near 90 degrees of X, Y and Z turn about the same axis and can't be told apart.
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {  // gimbal lock: fold Z into Y
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    auto wrap = [](float deg) {
        float r = std::fmod(deg, 360.0f);
        if (r < 0)
            r += 360.0f;
        // A tiny negative angle wraps to just under 360; it is reported as 0.
        if (r >= 359.9995f)
            r = 0;
        return r;
    };
    return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
}

}  // namespace sw
