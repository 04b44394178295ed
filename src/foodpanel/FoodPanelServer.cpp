/*
 * Puts one shared object into two slots, through which other code opens the food panel, either on
 * its own or scrolled to one store's row with that row's button returned.
 */
#include "foodpanel/FoodPanelServer.h"

#include "core/UIManager.h"
#include "foodpanel/UIFood.h"
#include "foodpanel/UIFoodItem.h"
#include "map/MapPanels.h"
#include "tasks/TaskGoPanels.h"

namespace Mirvane {
namespace {

class FoodPanels final : public FoodPanelSeam, public FoodRowPanel {
public:
    void OpenFoodPanel() override { UIManager::Instance().OpenUI<UIFood>(UILevel::PopUp); }
    sw::Transform* OpenFoodAtStore(FoodID food, bool upgrade) override {
        auto* panel = UIManager::Instance().OpenUI<UIFood>(UILevel::PopUp);
        // The panel builds its rows as it opens, so a row can be looked up only after OpenUI.
        UIFoodItem* item = panel ? panel->GetItem(food) : nullptr;
        if (!item)
            return nullptr;
        panel->ScrollTo(*item);
        return item->ButtonFor(upgrade);
    }
};

}  // namespace

void FoodPanelServer::Serve() {
    static FoodPanels panels;  // holds nothing: one serves every world
    FoodPanelSlot::Instance().served = &panels;
    FoodRowPanelSlot::Instance().served = &panels;
}

}  // namespace Mirvane
