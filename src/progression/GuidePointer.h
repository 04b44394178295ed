#pragma once
// Where the tutorial guide's pointer shows (the guide's "target" variable). The floor points it
// at the roll to load, the card to watch or the customer to follow. The guide serves it once it
// exists; until then nothing is pointed at, which is said once in the log.
#include "platform/scene/GameObject.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class GuidePointer {
public:
    virtual ~GuidePointer() = default;
    virtual void PointAt(sw::GameObject* target) = 0;
    // At the tutorial customer, once the first card has been made.
    virtual void PointAtNpc() = 0;
};

// The guide serving the current world; set when it starts, cleared when it goes.
using GuidePointerSlot = sw::Served<GuidePointer>;

inline void PointGuideAt(sw::GameObject* target) {
    if (GuidePointer* guide = GuidePointerSlot::Find("没有新手引导, 目标不指向"))
        guide->PointAt(target);
}

inline void PointGuideAtNpc() {
    if (GuidePointer* guide = GuidePointerSlot::Find("没有新手引导, 目标不指向"))
        guide->PointAtNpc();
}

}  // namespace Mirvane
