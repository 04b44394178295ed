/*
 * Fills two slots with one stateless object that opens the offices panel, either plainly or at a
 * given office's row, where it hands back the transform of the upgrade button.
 */
#include "officepanels/OfficePanelServer.h"

#include "core/UIManager.h"
#include "map/MapPanels.h"
#include "officepanels/UIOfficeItem.h"
#include "officepanels/UIOffices.h"
#include "tasks/TaskGoPanels.h"

namespace Mirvane {
namespace {

class OfficePanels final : public OfficesPanelSeam, public OfficesRowPanel {
public:
    void OpenOfficesPanel() override { UIManager::Instance().OpenUI<UIOffices>(UILevel::PopUp); }
    sw::Transform* OpenOfficesAtOffice(OfficeID office) override {
        auto* panel = UIManager::Instance().OpenUI<UIOffices>(UILevel::PopUp);
        UIOfficeItem* item = panel ? panel->GetItem(office) : nullptr;
        // Null covers both a panel that did not open and an office without a row, so the caller
        // must test the result.
        if (!item)
            return nullptr;
        panel->ScrollTo(*item);
        return item->UpgradeButton();
    }
};

}  // namespace

void OfficePanelServer::Serve() {
    static OfficePanels panels;  // holds nothing: one serves every world
    OfficesPanelSlot::Instance().served = &panels;
    OfficesRowPanelSlot::Instance().served = &panels;
}

}  // namespace Mirvane
