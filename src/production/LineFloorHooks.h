#pragma once
// What the factory floor asks of pieces built elsewhere: the HUD's auto-filling boost, the
// tutorial guide's pointer and the map's effect groups. Each is served by its owner once it
// exists; until then auto filling is off, the guide is not pointed and effects are only logged.
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

struct LineFloorHooks : sw::Singleton<LineFloorHooks> {
    std::function<bool()> isAutoFilling;                 // the HUD's auto-fill boost
    std::function<void(sw::GameObject*)> pointGuideAt;   // the guide's "target" variable
    std::function<void()> pointGuideAtNpc;               // ... at the tutorial customer
    std::function<void(std::string_view)> stopParticle;  // the map's StopParticle
    std::function<void(std::string_view, std::string_view)> tintParticle;  // start colour
};

inline bool IsAutoFilling() {
    auto& hooks = LineFloorHooks::Instance();
    return hooks.isAutoFilling && hooks.isAutoFilling();
}

inline void PointGuideAt(sw::GameObject* target) {
    auto& hooks = LineFloorHooks::Instance();
    if (hooks.pointGuideAt)
        hooks.pointGuideAt(target);
    else
        sw::log::Info("没有新手引导, 目标不指向");
}

}  // namespace Mirvane
