#include "progression/ResearchItemRecord.h"

#include <cmath>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/TimeTool.h"
#include "core/UserData.h"
#include "progression/MapData.h"
#include "progression/ResearchValues.h"

namespace Mirvane {
namespace {

constexpr int kResearchItemCondition = 5;
constexpr double kSecondsPerDay = 86400;

GameDataManager& Save() {
    return GameDataManager::Instance();
}

}  // namespace

bool IsAchive(const ConditionData& condition) {
    switch (condition.Type) {
        case static_cast<int>(MapDataKind::Counter):
        case static_cast<int>(MapDataKind::Pipeline):
        case static_cast<int>(MapDataKind::Food): {
            std::unique_ptr<IMapData> building = FindMapData(condition.Type, condition.ID);
            return building && building->CurLevel() >= condition.Target;
        }
        case kResearchItemCondition: {
            const ResearchItemData* item =
                DataManager::Instance().GetResearchItemData(condition.ID);
            return item && ResearchLevel(*item) >= condition.Target;
        }
        default:
            return false;
    }
}

int ResearchItemRecord::Level() const {
    return ResearchLevel(*data_);
}

void ResearchItemRecord::SetLevel(int level) {
    Save().SetInt(UserData::Key(UserData::ResearchLv, data_->ID), level);
}

double ResearchItemRecord::BuildDate() const {
    return Save().GetDouble(UserData::Key(UserData::BuildDate, data_->ID), OleDateNow());
}

void ResearchItemRecord::SetBuildDate(double oleDate) {
    Save().SetDouble(UserData::Key(UserData::BuildDate, data_->ID), oleDate);
}

bool ResearchItemRecord::InBuilding() const {
    return Save().GetBool(UserData::Key(UserData::InBuilding, data_->ID), false);
}

void ResearchItemRecord::SetInBuilding(bool inBuilding) {
    Save().SetBool(UserData::Key(UserData::InBuilding, data_->ID), inBuilding);
}

int ResearchItemRecord::RemainingTime() const {
    double start = BuildDate();
    double elapsedSeconds = TimeTool::WallElapsed(OleDateNow(), start) * kSecondsPerDay;
    return data_->Duration - static_cast<int>(std::trunc(elapsedSeconds));
}

void ResearchItemRecord::KeepStartInThePast() {
    double stored = BuildDate();
    double start = stored;
    TimeTool::WallElapsed(OleDateNow(), start);
    if (start != stored)
        SetBuildDate(start);
}

const ConditionData* ResearchItemRecord::CurCondition() const {
    return data_->Condition.empty() ? nullptr : &data_->Condition.front();
}

bool ResearchItemRecord::IsConditionMet() const {
    const ConditionData* condition = CurCondition();
    return !condition || IsAchive(*condition);
}

void ResearchItemRecord::DoLevelUp() {
    SetLevel(Level() + 1);
    SetInBuilding(false);
    EventManager::Instance().Send(EventID::RefreshResearchItemUI, {data_->ID});
}

}  // namespace Mirvane
