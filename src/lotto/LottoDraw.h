#pragma once
// The end of a draw's selling time: the ball machine draws its balls and then announces the end
// (LottoStateChange false). The machine serves this once it stands in the shop; without it
// (headless) the draw ends at once when its time is up.
#include "platform/scene/Served.h"

namespace Mirvane {

class LottoDraw {
public:
    virtual ~LottoDraw() = default;
    virtual void DrawBalls() = 0;
};

using LottoDrawSlot = sw::Served<LottoDraw>;

}  // namespace Mirvane
