/*
 * Gives other systems research levels, bonus values and the current date, read anew on each call
 * from the save, the item table and the current world's clock. Lookups by ID end in the overload
 * that takes a row.
 */
#include "progression/ResearchValues.h"

#include "core/DataManager.h"
#include "core/Save.h"
#include "core/TimeTool.h"
#include "platform/scene/World.h"

namespace Mirvane {
double LocalSecondsToOleDate(double localSeconds) {
    return TimeTool::LocalSecondsToOleDate(localSeconds);
}

double OleDateNow() {
    return LocalSecondsToOleDate(TimeTool::NowTime2Double(sw::World::Current().time()));
}

int ResearchLevel(const ResearchItemData& item) {
    return Save::Get(keys::ResearchLv, item.ID);
}

int ResearchLevel(ResearchItemID id) {
    const ResearchItemData* item = DataManager::Instance().GetResearchItemData(id);
    return item ? ResearchLevel(*item) : 0;
}

int ResearchLevel(std::string_view id) {
    const ResearchItemData* item = DataManager::Instance().GetResearchItemData(id);
    return item ? ResearchLevel(*item) : 0;
}

float ResearchValue(ResearchItemID id) {
    const ResearchItemData* item = DataManager::Instance().GetResearchItemData(id);
    // Value isn't multiplied by the level: with Value 20, levels 1 and 3 both give 20.
    if (!item || ResearchLevel(*item) <= 0)
        return 0;
    return item->Value;
}

}  // namespace Mirvane
