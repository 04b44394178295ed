/*
 * Evaluates a keyframe track at a given time, for animators that pose objects from it.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace sw {

Vector3 AnimationTrack::Sample(float t) const {
    if (keys.empty())
        return {};
    if (t <= keys.front().time)
        return keys.front().value;
    if (t >= keys.back().time)
        return keys.back().value;
    // The end checks above leave a key on each side of t; among keys of equal time the last
    // becomes a.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    return span > 0 ? Vector3::Lerp(a.value, b.value, (t - a.time) / span) : b.value;
}

}  // namespace sw
