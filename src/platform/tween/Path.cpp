/*
 * Measures a curve once and then converts fractions of its length into positions. Build fills two
 * parallel tables, cumulative length and curve parameter, with one entry per sample. PointAt
 * searches the lengths, interpolates the matching parameter and passes it to Evaluate, which
 * blends the control points around it.
 */
#include "platform/tween/Path.h"

#include <algorithm>
#include <cmath>

namespace sw::tween {

void Path::Build(std::span<const Vector3> points, PathType type, int resolution) {
    points_.assign(points.begin(), points.end());
    type_ = type;
    // A straight segment already has constant speed in u, so its end point is the only sample
    // needed. Three points at resolution 10 give 21 entries on a curve, counting the leading 0.
    samplesPerSegment_ = type == PathType::Linear ? 1 : std::max(1, resolution);
    lengths_.clear();
    params_.clear();
    if (points_.empty())
        return;
    const int segments = static_cast<int>(points_.size()) - 1;
    lengths_.push_back(0);
    params_.push_back(0);
    Vector3 previous = points_.front();
    float length = 0;
    for (int seg = 0; seg < segments; ++seg) {
        for (int j = 1; j <= samplesPerSegment_; ++j) {
            const float u = static_cast<float>(seg) +
                            static_cast<float>(j) / static_cast<float>(samplesPerSegment_);
            // The last sample of a segment is the stored point itself, so no rounding from the
            // spline formula enters there.
            const Vector3 p =
                j == samplesPerSegment_ ? points_[static_cast<size_t>(seg) + 1] : Evaluate(u);
            length += Vector3::Distance(previous, p);
            previous = p;
            lengths_.push_back(length);
            params_.push_back(u);
        }
    }
}

Vector3 Path::PointAt(float fraction) const {
    if (points_.empty())
        return {};
    if (points_.size() == 1 || Length() <= 0)
        return points_.front();
    if (fraction >= 1)
        return points_.back();
    const float target = std::max(0.0f, fraction) * Length();
    // The last sample at or before the target; empty segments are stepped over.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), target);
    // upper_bound finds the first length beyond the target, and the entry before it starts the
    // interval. With lengths 0, 2, 2, 5 and target 2, that is index 3, so i = 2 and the empty
    // segment is skipped. The min keeps i + 1 in range when the target equals the full length.
    const size_t i = std::min(static_cast<size_t>(it - lengths_.begin()), lengths_.size() - 1) - 1;
    const float l0 = lengths_[i], l1 = lengths_[i + 1];
    const float t = l1 > l0 ? (target - l0) / (l1 - l0) : 0;
    return Evaluate(params_[i] + t * (params_[i + 1] - params_[i]));
}

float Path::FractionAtPoint(int index) const {
    if (points_.size() < 2 || index <= 0)
        return 0;
    if (index >= PointCount() - 1)
        return 1;
    if (Length() <= 0)
        return 0;
    // Point 2 at 10 samples per segment sits at entry 20.
    return lengths_[static_cast<size_t>(index * samplesPerSegment_)] / Length();
}

Vector3 Path::Control(int index) const {
    const int last = PointCount() - 1;
    // Past either end the curve continues straight, mirroring the neighbouring point.
    if (index < 0)
        return points_[0] * 2 - points_[1];
    if (index > last)
        return points_[static_cast<size_t>(last)] * 2 - points_[static_cast<size_t>(last) - 1];
    return points_[static_cast<size_t>(index)];
}

Vector3 Path::Evaluate(float u) const {
    const int segments = PointCount() - 1;
    // The clamp keeps u = segments in the last segment with t = 1.
    const int seg = std::clamp(static_cast<int>(std::floor(u)), 0, segments - 1);
    const float t = u - static_cast<float>(seg);
    const Vector3 p1 = Control(seg), p2 = Control(seg + 1);
    if (type_ == PathType::Linear)
        return Vector3::Lerp(p1, p2, t);
    const Vector3 p0 = Control(seg - 1), p3 = Control(seg + 2);
    const float t2 = t * t, t3 = t2 * t;
    // Gives p1 at t = 0 and p2 at t = 1, so the curve passes through its points.
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

}  // namespace sw::tween
