#pragma once
// The soft pointing finger (UIFingerWeak) that shows the player which button to press next: at a
// widget, or at the screen point of an object in the shop. The tutorial serves it once it
// exists; until then the finger is not shown, which is logged once, and the rest of the action
// that asked for it (the camera move, the panel) still happens.
#include "platform/math/Vector.h"
#include "platform/scene/Served.h"

namespace sw {
class Transform;
}

namespace Mirvane {

class SoftFinger {
public:
    virtual ~SoftFinger() = default;
    // is3DObject: target stands in the shop and the finger follows its screen point.
    virtual void PointAt(sw::Transform& target, sw::Vector3 offset, bool is3DObject) = 0;
};

using SoftFingerSlot = sw::Served<SoftFinger>;

inline void ShowSoftFinger(sw::Transform* target, sw::Vector3 offset, bool is3DObject = false) {
    if (!target)
        return;
    if (SoftFinger* finger = SoftFingerSlot::Find("UIFingerWeak尚未接入, 不显示提示手指"))
        finger->PointAt(*target, offset, is3DObject);
}

}  // namespace Mirvane
