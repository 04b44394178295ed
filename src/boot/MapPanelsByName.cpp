#include "boot/MapPanelsByName.h"

#include "core/UIManager.h"
#include "map/MapPanels.h"

namespace Mirvane {
namespace {

struct ByName final : MapPanels {
    static void Open(const char* type) {
        if (UIManager::HasInstance())
            UIManager::Instance().OpenUI(type, UILevel::PopUp);
    }
    // The production-line panel will take its line when it is built; by name it opens bare.
    void OpenPipelinePanel(PipelineID) override { Open("UIPipeline"); }
    void OpenFoodPanel() override { Open("UIFood"); }
    void OpenPowerBallPanel() override { Open("UIPowerBall"); }
    void OpenOfficesPanel() override { Open("UIOffices"); }
};

}  // namespace

void MapPanelsByName::Serve() {
    static ByName panels;  // holds nothing: one serves every world
    MapPanelsSlot::Instance().served = &panels;
}

}  // namespace Mirvane
