/*
 * Turns an item's save keys into progress and back: every getter reads Save afresh and every
 * setter writes it at once, so separate records made for one item agree. IsAchive answers
 * prerequisites from the same stored levels or from a building's current level. RemainingTime
 * measures the stored start against the clock, while DoLevelUp closes the research.
 */
#include "progression/ResearchItemRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Save.h"
#include "core/TimeTool.h"
#include "progression/MapData.h"
#include "progression/ResearchValues.h"

namespace Mirvane {
namespace {

constexpr int kResearchItemCondition = 5;
constexpr double kSecondsPerDay = 86400;

}  // namespace

// A building or item that the lookup can't find counts as not achieved, so a missing row keeps its
// dependants locked.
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
    Save::Set(keys::ResearchLv, data_->ID, level);
}

double ResearchItemRecord::BuildDate() const {
    return Save::Get(keys::BuildDate, data_->ID);
}

void ResearchItemRecord::SetBuildDate(double oleDate) {
    Save::Set(keys::BuildDate, data_->ID, oleDate);
}

bool ResearchItemRecord::InBuilding() const {
    return Save::Get(keys::InBuilding, data_->ID);
}

void ResearchItemRecord::SetInBuilding(bool inBuilding) {
    Save::Set(keys::InBuilding, data_->ID, inBuilding);
}

int ResearchItemRecord::RemainingTime() const {
    // Never negative (a start in the future counts from now), worked out in double and kept
    // within an int: a clock decades off must not overflow.
    double start = BuildDate();
    // OLE dates count days, hence the factor: a start 0.005 days ago is 432 seconds, so a Duration
    // of 600 leaves 168. Part seconds are cut off, so the item isn't due before its full Duration
    // has passed.
    double elapsedSeconds = TimeTool::WallElapsed(OleDateNow(), start) * kSecondsPerDay;
    double remaining = data_->Duration - std::trunc(elapsedSeconds);
    // std::clamp passes NaN through, and converting NaN to int is undefined.
    if (std::isnan(remaining))
        return data_->Duration;
    return static_cast<int>(std::clamp(remaining, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

void ResearchItemRecord::KeepStartInThePast() {
    double stored = BuildDate();
    double start = stored;
    // Called for its effect on start, which it takes by reference and pulls back to now; the
    // elapsed time it returns isn't needed.
    TimeTool::WallElapsed(OleDateNow(), start);
    // Saves only on a change, since ResearchManager::Update calls this every frame.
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

// The event goes last so that listeners read the new level and the cleared flag. The old start
// date stays stored, and the manager's list is untouched: callers follow with RecycleItem.
void ResearchItemRecord::DoLevelUp() {
    SetLevel(Level() + 1);
    SetInBuilding(false);
    EventManager::Instance().Send(EventID::RefreshResearchItemUI, {data_->ID});
}

}  // namespace Mirvane
