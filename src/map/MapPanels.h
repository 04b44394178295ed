#pragma once
// The panels a tapped building opens once the camera is there: the production-line panel, the
// food panel, the power-ball panel and the offices panel. They serve this seam once they exist;
// until then the request is logged and nothing opens. (The card panel is the sales floor's
// seam, shop/ShopPanels.h.)
#include <string>

#include "core/Ids.h"
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class MapPanels {
public:
    virtual ~MapPanels() = default;
    virtual void OpenPipelinePanel(PipelineID line) = 0;  // UIPipeline
    virtual void OpenFoodPanel() = 0;                     // UIFood
    virtual void OpenPowerBallPanel() = 0;                // UIPowerBall
    virtual void OpenOfficesPanel() = 0;                  // UIOffices
};

using MapPanelsSlot = sw::Served<MapPanels>;

namespace map_panels {

inline MapPanels* Served(const char* panel) {
    return MapPanelsSlot::Find(std::string(panel) + "面板尚未接入", sw::LogLevel::Warning);
}

}  // namespace map_panels

inline void OpenPipelinePanel(PipelineID line) {
    if (MapPanels* p = map_panels::Served("UIPipeline"))
        p->OpenPipelinePanel(line);
}
inline void OpenFoodPanel() {
    if (MapPanels* p = map_panels::Served("UIFood"))
        p->OpenFoodPanel();
}
inline void OpenPowerBallPanel() {
    if (MapPanels* p = map_panels::Served("UIPowerBall"))
        p->OpenPowerBallPanel();
}
inline void OpenOfficesPanel() {
    if (MapPanels* p = map_panels::Served("UIOffices"))
        p->OpenOfficesPanel();
}

// The ball machine under the lotto stage is reset when the tutorial raises the stage. The lotto
// stage serves it once it exists.
class BallMachine {
public:
    virtual ~BallMachine() = default;
    virtual void Reset() = 0;
};

using BallMachineSlot = sw::Served<BallMachine>;

inline void ResetBallMachine() {
    if (BallMachine* machine = BallMachineSlot::Find("乐透台尚未接入, 摇奖机不重置"))
        machine->Reset();
}

}  // namespace Mirvane
