#pragma once
// Driving a vehicle along a sampled curve: placed at the first point, then moved through every
// point at a steady speed (straight segments, linear ease), facing a little way ahead on the
// curve, or with its back that way when it reverses into a bay.
#include <functional>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/tween/Tween.h"

namespace sw {
class Transform;
}

// How far ahead (a share of the whole curve) a vehicle looks while it follows one.
inline constexpr float kPathLookAhead = 0.01f;

// Any earlier drive of the object is stopped first, so it never follows two curves at once.
sw::tween::Tween DriveAlong(sw::Transform& vehicle, const std::vector<sw::Vector3>& points,
                            float speed, bool reversing, std::function<void()> done);
