#pragma once
// Whether the tutorial guide is running one of its stages right now (GuideManager.IsInGuide).
// The guide serves it once it exists; until then no guide runs, which is logged.
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class GuideState {
public:
    virtual ~GuideState() = default;
    virtual bool IsInGuide() const = 0;
};

// The guide of the current world; set when it starts, cleared when it goes.
using GuideStateSlot = sw::Served<GuideState>;

inline bool IsInGuide() {
    GuideState* guide = GuideStateSlot::Find("引导尚未接入, 视为不在引导中");
    return guide && guide->IsInGuide();
}

}  // namespace Mirvane
