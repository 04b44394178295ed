/*
 * Supplies the plain value types and scalar helpers that the rotation and matrix code is built on.
 * The types hold only their components, are passed by value and return new values from their
 * operators. Comparison with == is exact, so computed results are better compared through the
 * tolerance helpers. Interpolation does not clamp t, and callers that need 0..1 clamp it first, as
 * Slerp does with Clamp01.
 */
#pragma once
// Small vector types with the conventions of the game world: left-handed, Y up, +Z forward,
// angles in degrees at the API, as the scene files write them.
#include <algorithm>
#include <cmath>

namespace sw {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
// Serves as a limit for lengths and, in LookRotation, for squared lengths, where it corresponds to
// a length of about 0.003.
constexpr float kEpsilon = 1e-5f;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Division is unguarded here and in Vector3: a zero s gives infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    // Built on the binary operator, so the two can't disagree.
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // A t outside 0..1 extrapolates: 1.5 lands half the distance beyond b.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;
    // Any index other than 0 or 1 selects z; there is no range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root where only a comparison is needed; the limit must then be squared too.
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    // Returns the zero vector for lengths up to kEpsilon instead of dividing by almost nothing.
    // Callers must expect a result that isn't of unit length; LookRotation tests for it.
    Vector3 Normalized() const {
        float len = Length();
        return len > kEpsilon ? *this / len : Vector3{};
    }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments flips the sign. Up cross Forward gives Right, which
    // is how LookRotation finds its side axis.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component, unlike Dot, which sums the products.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Never overshoots: from 0 towards 10 on x, a step of 3 gives 3, and a step of 12 gives
    // exactly 10. A negative step moves away from the target.
    static Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
        Vector3 d = to - from;
        float len = d.Length();
        // The length test also keeps d / len from dividing by zero when the points coincide and
        // maxStep is negative.
        return (len <= maxStep || len < kEpsilon) ? to : from + d / len * maxStep;
    }
    // Compares each axis on its own, so two points may lie slightly farther apart than eps and
    // still match.
    static bool ApproxEqual(Vector3 a, Vector3 b, float eps = 1e-4f) {
        return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps &&
               std::fabs(a.z - b.z) <= eps;
    }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Use w = 1 for a point and w = 0 for a direction, so that a matrix moves the first and only
    // turns and scales the second.
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr Vector3 xyz() const { return {x, y, z}; }
    constexpr bool operator==(const Vector4&) const = default;
};

// Linear RGBA in 0..1, alpha 1 = opaque.
struct Color {
    // Defaults to opaque white, which leaves the other colour unchanged in operator*.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // Tints channel by channel, alpha included. Nothing is clamped, so channels above 1 stay above
    // 1.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Alpha is blended like the other channels, without weighting the colour by it.
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
};

namespace mathf {
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline bool Approximately(float a, float b) {
    // The tolerance is relative for large values and never below 1e-6: around 1000 it is 0.001,
    // while for magnitudes under 1 the fixed floor applies.
    return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
}  // namespace mathf

}  // namespace sw
