#pragma once
// The tutorial's reveal of the main screen's power-ball button: it pops in at the screen's
// centre, moves to its place, and the tutorial's "target" points at it. The main HUD serves
// it once it is open; until then the reveal is logged and nothing shows.
#include "platform/scene/Served.h"

namespace Mirvane {

class PowerBallButton {
public:
    virtual ~PowerBallButton() = default;
    virtual void ShowLotto() = 0;
};

using PowerBallButtonSlot = sw::Served<PowerBallButton>;

inline void ShowPowerBallButton() {
    if (PowerBallButton* hud = PowerBallButtonSlot::Find("没有主界面, 乐透按钮不展示"))
        hud->ShowLotto();
}

}  // namespace Mirvane
