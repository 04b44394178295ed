#pragma once
// The curve a path tween follows: straight segments or a Catmull-Rom spline through every
// point, measured so that a position can be looked up by the fraction of the length travelled
// (constant speed along the whole path).
#include <span>
#include <vector>

#include "platform/math/Vector.h"

namespace sw::tween {

enum class PathType {
    Linear,      // straight segments between the points
    CatmullRom,  // a smooth curve through every point
};

class Path {
public:
    // `resolution` is the number of samples per segment a curve is measured with (a straight
    // path is exact and ignores it). Repeated points make empty segments, which are harmless.
    void Build(std::span<const Vector3> points, PathType type, int resolution);

    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    int PointCount() const { return static_cast<int>(points_.size()); }
    // The position `fraction` (0..1, clamped) of the length along the path.
    Vector3 PointAt(float fraction) const;
    // The fraction of the length at which the path passes through point `index`.
    float FractionAtPoint(int index) const;

private:
    Vector3 Control(int index) const;  // a point, extended past both ends for the curve
    Vector3 Evaluate(float u) const;   // u = segment + t

    std::vector<Vector3> points_;
    PathType type_ = PathType::Linear;
    int samplesPerSegment_ = 1;
    std::vector<float> lengths_;  // cumulative length at each sample
    std::vector<float> params_;   // the curve parameter u at each sample
};

}  // namespace sw::tween
