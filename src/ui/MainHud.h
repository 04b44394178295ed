#pragma once
// What the production rules tell the main HUD. The HUD serves it once it is open; before that
// (or in a headless run) the notice is logged instead of shown.
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class MainHud {
public:
    virtual ~MainHud() = default;
    // The short notice that an order has finished.
    virtual void ShowFinishCard() = 0;
};

// The HUD serving the current world; set when it opens, cleared when it goes.
using MainHudSlot = sw::Served<MainHud>;

inline void ShowFinishCardNotice() {
    if (MainHud* hud = MainHudSlot::Find("没有主界面, 订单完成提示不显示"))
        hud->ShowFinishCard();
}

}  // namespace Mirvane
