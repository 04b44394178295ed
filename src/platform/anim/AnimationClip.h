#pragma once
// Keyframed clips: position, rotation (Euler degrees) and scale tracks on child paths, sampled
// with linear interpolation, plus the clip's events.
#include <string>
#include <vector>

#include "platform/math/Vector.h"

namespace sw {

// A named call at a time of a clip, with the parameters the clip gives it.
struct AnimationEvent {
    std::string functionName;
    float time = 0;  // clip seconds
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

enum class TrackProperty { Position, Rotation, Scale };

struct Keyframe {
    float time = 0;
    Vector3 value{};
};

struct AnimationTrack {
    // A Transform::Find path from the animator's object ("Arm/Hand"); empty: the object itself.
    std::string path;
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  // by time

    // The value at t: the first key before it, the last after it, linear between.
    Vector3 Sample(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 0;   // seconds at speed 1
    bool loop = false;  // otherwise it holds its last pose at the end
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // each animator starts with a copy of these
};

}  // namespace sw
