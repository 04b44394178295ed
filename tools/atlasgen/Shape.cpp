/*
 * Turns a JSON description into a shape whose signed distance can be sampled at a point. Parse
 * works in a fixed order: the key's numbers or points, the options read for every kind, a star's
 * corners, and last the centre, which comes from Bounds and so needs all the rest in place.
 * Distance undoes the rotation, takes the plain shape's value from LocalDistance and subtracts the
 * rounding. Bounds works from the same stored numbers without sampling, so a new kind needs a
 * table row and a case in both LocalDistance and Bounds.
 */
#include "atlasgen/Shape.h"

#include "atlasgen/JsonRead.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace atlasgen {
namespace {

using json = nlohmann::json;
constexpr float kPi = std::numbers::pi_v<float>;

struct KindName {
    const char* key;
    Shape::Kind kind;
    size_t count;  // numbers in the key's array; 0 for a list of points
};
// Parse walks the whole table without stopping, so when an object has several shape keys the
// lowest row wins: one with both rrect and ring is read as a ring.
constexpr KindName kKinds[] = {
    {"rrect", Shape::Kind::RoundRect, 4}, {"circle", Shape::Kind::Circle, 3},
    {"ellipse", Shape::Kind::Ellipse, 4}, {"line", Shape::Kind::Line, 5},
    {"star", Shape::Kind::Star, 5},       {"polygon", Shape::Kind::Polygon, 0},
    {"ring", Shape::Kind::Ring, 4},
};

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    // The projection onto the segment is clamped to its ends, which is what makes line caps round:
    // from (0,0)-(10,0) to (13,4), t is 1.3, held to 1, and the distance is 5. A segment of no
    // length keeps t at 0 and acts as a point instead of dividing by zero.
    float t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Exact signed distance to a closed polygon (even-odd inside test).
float PolygonDistance(const std::vector<std::pair<float, float>>& pts, float px, float py) {
    float best = 1e30f;
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is covered without
    // repeating the first point in the list.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        auto [xi, yi] = pts[i];
        auto [xj, yj] = pts[j];
        best = std::min(best, SegmentDistance(px, py, xj, yj, xi, yi));
        // Counts the edges crossed by a ray going right from the point. Comparing both ends with
        // the same > counts a shared corner once and skips level edges, so yj - yi is never zero
        // in the division.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside ? -best : best;
}

// Clockwise angle from 12 o'clock, 0..360.
float ClockAngle(float dx, float dy) {
    // The swapped arguments put zero at the top and, with y growing downwards, make angles grow
    // clockwise: (1, 0) gives 90, and (-1, 0) gives -90, returned as 270.
    float deg = std::atan2(dx, -dy) * 180.0f / kPi;
    return deg < 0 ? deg + 360.0f : deg;
}

}  // namespace

bool Shape::Describes(const json& desc) {
    if (!desc.is_object())
        return false;
    return std::any_of(std::begin(kKinds), std::end(kKinds),
                       [&](const KindName& k) { return desc.contains(k.key); });
}

// Fails on the first problem found and writes error only then. Radius and arc are checked for
// every kind, though only a rrect uses the corners and only a ring uses the arc.
std::optional<Shape> Shape::Parse(const json& desc, std::string* error) {
    Shape s;
    const KindName* found = nullptr;
    for (const KindName& k : kKinds)
        if (desc.is_object() && desc.contains(k.key))
            found = &k;
    if (!found) {
        *error = "no shape (rrect, circle, ellipse, line, star, polygon or ring)";
        return std::nullopt;
    }
    s.kind_ = found->kind;
    const json& v = desc[found->key];
    if (!v.is_array()) {
        *error = std::string("'") + found->key + "' must be an array";
        return std::nullopt;
    }
    if (found->count == 0) {
        for (const json& p : v) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                *error = "polygon points must be [x, y] pairs";
                return std::nullopt;
            }
            s.poly_.emplace_back(p[0].get<float>(), p[1].get<float>());
        }
        if (s.poly_.size() < 3) {
            *error = "a polygon needs three points";
            return std::nullopt;
        }
    } else {
        if (v.size() != found->count ||
            !std::all_of(v.begin(), v.end(), [](const json& n) { return n.is_number(); })) {
            *error = std::string("'") + found->key + "' takes " + std::to_string(found->count) +
                     " numbers";
            return std::nullopt;
        }
        for (const json& n : v)
            s.v_.push_back(n.get<float>());
    }
    if (desc.contains("radius")) {
        const json& r = desc["radius"];
        if (r.is_number()) {
            for (float& c : s.corner_)
                c = r.get<float>();
        } else if (r.is_array() && r.size() == 4 &&
                   std::all_of(r.begin(), r.end(), [](const json& n) { return n.is_number(); })) {
            for (size_t i = 0; i < 4; ++i)
                s.corner_[i] = r[i].get<float>();
        } else {
            *error = "'radius' is a number or four corners [tl, tr, br, bl]";
            return std::nullopt;
        }
    }
    JsonRead read;
    s.round_ = read.Number(desc, "round", 0.0f);
    s.rotate_ = read.Number(desc, "rotate", 0.0f) * kPi / 180.0f;
    if (!read.ok()) {
        *error = read.problem();
        return std::nullopt;
    }
    if (desc.contains("arc")) {
        const json& arc = desc["arc"];
        if (!arc.is_array() || arc.size() != 2 || !arc[0].is_number() || !arc[1].is_number()) {
            *error = "'arc' takes [from, to] in degrees";
            return std::nullopt;
        }
        s.hasArc_ = true;
        s.arcFrom_ = arc[0].get<float>();
        s.arcTo_ = arc[1].get<float>();
    }
    if (s.kind_ == Kind::Star) {
        float cx = s.v_[0], cy = s.v_[1], outer = s.v_[2], inner = s.v_[3];
        // The count is cut to a whole number and raised to at least 3, so 4.9 gives four points.
        int points = std::max(3, static_cast<int>(s.v_[4]));
        for (int i = 0; i < points * 2; ++i) {
            // Outer and inner corners alternate clockwise from the top: five points make ten
            // corners, 36 degrees apart.
            float a = static_cast<float>(i) * kPi / static_cast<float>(points);
            float r = i % 2 == 0 ? outer : inner;
            s.poly_.emplace_back(cx + r * std::sin(a), cy - r * std::cos(a));
        }
    }
    // A corner can't exceed half the shorter side, or neighbouring arcs would overlap: a 40 by 20
    // rrect with radius 15 gets 10.
    if (s.kind_ == Kind::RoundRect)
        for (float& c : s.corner_)
            c = std::clamp(c, 0.0f, std::min(s.v_[2], s.v_[3]) * 0.5f);
    // Bounds doesn't read the centre, so it can be called before the centre is set. The centre is
    // that of the box, not always the one given: a five-pointed star of outer 10 and inner 4
    // reaches 10 up but only about 8.1 down, so it turns about a point some 0.95 above its own cx,
    // cy.
    Box b = s.Bounds();
    s.cx_ = (b.x0 + b.x1) * 0.5f;
    s.cy_ = (b.y0 + b.y1) * 0.5f;
    return s;
}

float Shape::Distance(float x, float y) const {
    if (rotate_ != 0.0f) {  // rotate the sample point the other way about the centre
        float c = std::cos(-rotate_), s = std::sin(-rotate_);
        float dx = x - cx_, dy = y - cy_;
        x = cx_ + dx * c - dy * s;
        y = cy_ + dx * s + dy * c;
    }
    // Taking a constant off the distance moves the edge outwards by that much, which also rounds
    // outer corners.
    return LocalDistance(x, y) - round_;
}

float Shape::LocalDistance(float x, float y) const {
    switch (kind_) {
        case Kind::RoundRect: {
            float hw = v_[2] * 0.5f, hh = v_[3] * 0.5f;
            float px = x - (v_[0] + hw), py = y - (v_[1] + hh);
            // The corner of the quadrant the point is in (y grows downwards).
            float r =
                py < 0 ? (px < 0 ? corner_[0] : corner_[1]) : (px < 0 ? corner_[3] : corner_[2]);
            // Measures from the corner arc's centre. For a 40 by 20 rrect at the origin with
            // radius 5, the point (38, 19) gives qx 3 and qy 4, so 5 - 5 = 0, right on the arc. At
            // the middle both are negative and the larger, -5, gives -10, the depth to the nearest
            // side.
            float qx = std::abs(px) - hw + r;
            float qy = std::abs(py) - hh + r;
            float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            return outside + std::min(std::max(qx, qy), 0.0f) - r;
        }
        case Kind::Circle:
            return std::hypot(x - v_[0], y - v_[1]) - v_[2];
        case Kind::Ellipse: {
            // The floor keeps a zero radius from dividing by zero. The result is zero on the edge
            // but only approximate elsewhere: with radii 10 and 5, a point 12 to the right of the
            // centre gives 0.2 * 5 = 1, not 2.
            float rx = std::max(v_[2], 1e-3f), ry = std::max(v_[3], 1e-3f);
            float k = std::hypot((x - v_[0]) / rx, (y - v_[1]) / ry);
            return (k - 1.0f) * std::min(rx, ry);
        }
        case Kind::Line:
            return SegmentDistance(x, y, v_[0], v_[1], v_[2], v_[3]) - v_[4] * 0.5f;
        case Kind::Star:
        case Kind::Polygon:
            return PolygonDistance(poly_, x, y);
        case Kind::Ring: {
            float dx = x - v_[0], dy = y - v_[1];
            float r = v_[2], half = v_[3] * 0.5f;
            if (!hasArc_)
                return std::abs(std::hypot(dx, dy) - r) - half;
            float span = arcTo_ - arcFrom_;
            if (span >= 360.0f)
                return std::abs(std::hypot(dx, dy) - r) - half;
            // An empty or backward arc draws nothing: every point is far outside.
            if (span <= 0.0f)
                return 1e30f;
            float a = ClockAngle(dx, dy) - arcFrom_;
            // Measures the angle from the arc's start, so an arc may pass 12 o'clock: for [300,
            // 420], a point at 30 gives -270, then 90, which is within the span of 120. The 720 is
            // added because fmod keeps the sign of its first argument.
            a = std::fmod(a + 720.0f, 360.0f);
            if (a <= span)
                return std::abs(std::hypot(dx, dy) - r) - half;
            // Outside the arc: distance to the nearer round cap.
            auto cap = [&](float deg) {
                float rad = deg * kPi / 180.0f;
                return std::hypot(dx - r * std::sin(rad), dy + r * std::cos(rad)) - half;
            };
            return std::min(cap(arcFrom_), cap(arcTo_));
        }
    }
    return 1e30f;
}

Box Shape::Bounds() const {
    Box b;
    switch (kind_) {
        case Kind::RoundRect:
            b = {v_[0], v_[1], v_[0] + v_[2], v_[1] + v_[3]};
            break;
        case Kind::Circle:
            b = {v_[0] - v_[2], v_[1] - v_[2], v_[0] + v_[2], v_[1] + v_[2]};
            break;
        case Kind::Ellipse:
            b = {v_[0] - v_[2], v_[1] - v_[3], v_[0] + v_[2], v_[1] + v_[3]};
            break;
        case Kind::Line: {
            float h = v_[4] * 0.5f;
            b = {std::min(v_[0], v_[2]) - h, std::min(v_[1], v_[3]) - h, std::max(v_[0], v_[2]) + h,
                 std::max(v_[1], v_[3]) + h};
            break;
        }
        case Kind::Star:
        case Kind::Polygon: {
            // Starts inside out so that the first corner sets all four sides.
            b = {1e30f, 1e30f, -1e30f, -1e30f};
            for (auto [px, py] : poly_)
                b = {std::min(b.x0, px), std::min(b.y0, py), std::max(b.x1, px),
                     std::max(b.y1, py)};
            break;
        }
        case Kind::Ring: {
            float r = v_[2] + v_[3] * 0.5f;
            b = {v_[0] - r, v_[1] - r, v_[0] + r, v_[1] + r};
            break;
        }
    }
    float grow = round_;
    // The circle depends only on the box's half diagonal, so it holds at any angle: a 6 by 8 box
    // becomes 10 by 10.
    if (rotate_ != 0.0f) {  // a rotated shape stays inside the circle around its box
        float hw = (b.x1 - b.x0) * 0.5f, hh = (b.y1 - b.y0) * 0.5f;
        float cx = (b.x0 + b.x1) * 0.5f, cy = (b.y0 + b.y1) * 0.5f;
        float rr = std::hypot(hw, hh);
        b = {cx - rr, cy - rr, cx + rr, cy + rr};
    }
    return {b.x0 - grow, b.y0 - grow, b.x1 + grow, b.y1 + grow};
}

}  // namespace atlasgen
