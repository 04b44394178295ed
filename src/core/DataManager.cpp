/*
 * Loads the data tables from JSON and answers the searches over research items. Each table has a
 * small method that sends its file through LoadTable into its own row vector, and Init folds their
 * answers into loaded_. The searches return pointers into the rows, so these hold only until that
 * table is loaded again.
 */
#include "core/DataManager.h"

#include "platform/json/Json.h"

namespace Mirvane {
namespace {

// Clearing before the load keeps old rows out of a reload; clearing again on failure means a file
// that breaks off halfway leaves an empty table, not a partly filled one.
template <class Record>
bool LoadTable(std::string_view name, std::vector<Record>& rows) {
    std::string path = "JsonData/" + std::string(name) + ".json";
    rows.clear();
    if (sw::json::Result r = sw::json::Load(path, rows); !r) {
        sw::log::Error("数据表" + std::string(name) + "加载失败:" + r.error);
        rows.clear();
        return false;
    }
    return true;
}

}  // namespace

void DataManager::Init() {
    // Every table is read even when one fails, so one bad file does not hide the others.
    loaded_ = true;
    // The load stands left of && on purpose: with loaded_ first, one failure would skip the tables
    // after it. If Counter fails, loaded_ becomes false, Equipment is still read, and true &&
    // false keeps the result false.
    loaded_ = InitAdsData() && loaded_;
    loaded_ = InitCounterData() && loaded_;
    loaded_ = InitEquipmentData() && loaded_;
    loaded_ = InitFoodData() && loaded_;
    loaded_ = InitLottoStageData() && loaded_;
    loaded_ = InitOfficeData() && loaded_;
    loaded_ = InitPipelineData() && loaded_;
    loaded_ = InitPlayerInfoData() && loaded_;
    loaded_ = InitResearchData() && loaded_;
    loaded_ = InitResearchItemData() && loaded_;
    loaded_ = InitResearchUIData() && loaded_;
    loaded_ = InitScratchcardData() && loaded_;
    loaded_ = InitTaskData() && loaded_;
}

// Called on its own, a table's method reloads just that table and leaves loaded_ as it was.
bool DataManager::InitAdsData() {
    return LoadTable("Ads", ads_.rows());
}
bool DataManager::InitCounterData() {
    return LoadTable("Counter", counter_.rows());
}
bool DataManager::InitEquipmentData() {
    return LoadTable("Equipment", equipment_.rows());
}
bool DataManager::InitFoodData() {
    return LoadTable("Food", food_.rows());
}
bool DataManager::InitLottoStageData() {
    return LoadTable("LottoStage", lottoStage_.rows());
}
bool DataManager::InitOfficeData() {
    return LoadTable("Office", office_.rows());
}
bool DataManager::InitPipelineData() {
    return LoadTable("Pipeline", pipeline_.rows());
}
bool DataManager::InitPlayerInfoData() {
    return LoadTable("PlayerInfo", playerInfo_.rows());
}
bool DataManager::InitResearchData() {
    return LoadTable("Research", research_.rows());
}
bool DataManager::InitResearchItemData() {
    return LoadTable("ResearchItem", researchItem_.rows());
}
bool DataManager::InitResearchUIData() {
    return LoadTable("ResearchUI", researchUI_.rows());
}
bool DataManager::InitScratchcardData() {
    return LoadTable("Scratchcard", scratchcard_.rows());
}
bool DataManager::InitTaskData() {
    return LoadTable("Task", task_.rows());
}

// Matches id against StudyID; an id with no items gives an empty vector.
std::vector<const ResearchItemData*> DataManager::GetResearchItemDatasByID(int id) const {
    std::vector<const ResearchItemData*> out;
    for (const auto& item : researchItem_.rows())
        if (item.StudyID == id)
            out.push_back(&item);
    return out;
}

// Keys on the text id inside BuildingID, not on the StudyID number the other two searches use.
const ResearchItemData* DataManager::GetResearchItemDataByType(std::string_view buildingId,
                                                               int type) const {
    for (const auto& item : researchItem_.rows())
        if (item.BuildingID.ID == buildingId && item.StudyType == type)
            return &item;
    return nullptr;
}

bool DataManager::CheckHasIndex(int id, int index) const {
    for (const auto& item : researchItem_.rows())
        if (item.StudyID == id && item.Index == index)
            return true;
    return false;
}

}  // namespace Mirvane
