#include "progression/ResearchValues.h"

#include "core/DataManager.h"
#include "core/GameDataManager.h"
#include "core/TimeTool.h"
#include "core/UserData.h"
#include "platform/scene/World.h"

namespace Mirvane {
namespace {

constexpr double kSecondsPerDay = 86400;
// 1970-01-01 as an OLE Automation date.
constexpr double kUnixEpochOleDate = 25569;

}  // namespace

double LocalSecondsToOleDate(double localSeconds) {
    return localSeconds / kSecondsPerDay + kUnixEpochOleDate;
}

double OleDateNow() {
    return LocalSecondsToOleDate(TimeTool::NowTime2Double(sw::World::Current().time()));
}

int ResearchLevel(const ResearchItemData& item) {
    return GameDataManager::Instance().GetInt(UserData::Key(UserData::ResearchLv, item.ID), 0);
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
    if (!item || ResearchLevel(*item) <= 0)
        return 0;
    return item->Value;
}

}  // namespace Mirvane
