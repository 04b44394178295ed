#pragma once
// The panels a tapped building opens once the camera is there: the production-line panel, the
// food panel, the power-ball panel and the offices panel. Each serves its own seam once it
// exists; until then the request is logged and nothing opens. (The card panel is the sales floor's
// seam, shop/ShopPanels.h.)
#include <string>

#include "core/Ids.h"
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

// One seam per panel, each served by its own part of the game.
class PipelinePanelSeam {
public:
    virtual ~PipelinePanelSeam() = default;
    virtual void OpenPipelinePanel(PipelineID line) = 0;  // UIPipelinePanel
};
class FoodPanelSeam {
public:
    virtual ~FoodPanelSeam() = default;
    virtual void OpenFoodPanel() = 0;  // UIFood
};
class PowerBallPanelSeam {
public:
    virtual ~PowerBallPanelSeam() = default;
    virtual void OpenPowerBallPanel() = 0;  // UIPowerBall
};
class OfficesPanelSeam {
public:
    virtual ~OfficesPanelSeam() = default;
    virtual void OpenOfficesPanel() = 0;  // UIOffices
};

using PipelinePanelSlot = sw::Served<PipelinePanelSeam>;
using FoodPanelSlot = sw::Served<FoodPanelSeam>;
using PowerBallPanelSlot = sw::Served<PowerBallPanelSeam>;
using OfficesPanelSlot = sw::Served<OfficesPanelSeam>;

namespace map_panels {

template <class Slot>
auto* Served(const char* panel) {
    return Slot::Find(std::string(panel) + "面板尚未接入", sw::LogLevel::Warning);
}

}  // namespace map_panels

inline void OpenPipelinePanel(PipelineID line) {
    if (auto* p = map_panels::Served<PipelinePanelSlot>("UIPipelinePanel"))
        p->OpenPipelinePanel(line);
}
inline void OpenFoodPanel() {
    if (auto* p = map_panels::Served<FoodPanelSlot>("UIFood"))
        p->OpenFoodPanel();
}
inline void OpenPowerBallPanel() {
    if (auto* p = map_panels::Served<PowerBallPanelSlot>("UIPowerBall"))
        p->OpenPowerBallPanel();
}
inline void OpenOfficesPanel() {
    if (auto* p = map_panels::Served<OfficesPanelSlot>("UIOffices"))
        p->OpenOfficesPanel();
}

// The ball machine under the lotto stage is reset when the tutorial raises the stage. The lotto
// stage serves it once it exists.
class BallMachineReset {
public:
    virtual ~BallMachineReset() = default;
    virtual void Reset() = 0;
};

using BallMachineSlot = sw::Served<BallMachineReset>;

inline void ResetBallMachine() {
    if (BallMachineReset* machine = BallMachineSlot::Find("乐透台尚未接入, 摇奖机不重置"))
        machine->Reset();
}

}  // namespace Mirvane
