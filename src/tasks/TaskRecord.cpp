/*
 * Measures one task against the world each time it is asked. CurCount picks its source by the
 * record's Type: an unlock or a level looked up through the target's name, or one of the three
 * counters TaskManager keeps. Nothing measured is stored here; only the claimed flag goes to the
 * save, under the task's ID, so claiming never depends on a cached progress.
 */
#include "tasks/TaskRecord.h"

#include <charconv>
#include <string_view>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Save.h"
#include "production/EquipmentRecord.h"
#include "production/ScratchcardRecord.h"
#include "progression/OfficeManager.h"
#include "progression/ResearchItemRecord.h"
#include "shop/FoodRecord.h"
#include "tasks/TaskManager.h"

namespace Mirvane {
namespace {

// The number after the last underscore ("Pipeline_3" is 3); 0 when there is none.
int NumberAfterUnderscore(std::string_view id) {
    // The last underscore counts, so a prefix may hold underscores of its own: "A_B_12" gives 12.
    size_t at = id.rfind('_');
    if (at == std::string_view::npos)
        return 0;
    int n = 0;
    std::string_view digits = id.substr(at + 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole tail must be digits that fit an int. "Pipeline_3a" stops short of the end and
    // "Pipeline_" has nothing to parse, so both give 0.
    return ec == std::errc() && end == digits.data() + digits.size() ? n : 0;
}

// A numbered unlock counted by a global level: 1 once that many are unlocked.
int UnlockedByLevel(std::string_view target, int unlockedCount) {
    int n = NumberAfterUnderscore(target);
    // Without n > 0 a target with no number would count as unlocked at level 0. "Pipeline_3" gives
    // 0 at level 2 and 1 at level 3.
    return n > 0 && unlockedCount >= n ? 1 : 0;
}

int ResearchItemDone(std::string_view target) {
    size_t hash = target.find('#');
    // Only what follows the first '#' is the item's ID; a target without one is looked up whole.
    std::string_view item = hash == std::string_view::npos ? target : target.substr(hash + 1);
    const ResearchItemData* data = DataManager::Instance().GetResearchItemData(item);
    return data && ResearchItemRecord(*data).IsUnlocked() ? 1 : 0;
}

}  // namespace

TaskID TaskRecord::id() const {
    return TryParseEnum<TaskID>(data_->ID).value_or(TaskID::None);
}

int TaskRecord::CurCount() const {
    const std::string& target = data_->TargetID;
    DataManager& tables = DataManager::Instance();
    switch (data_->Type) {
        case 1:
            return UnlockedByLevel(target, Save::Get(keys::PipelineUnlockLevel));
        case 2: {
            const EquipmentData* equipment = tables.GetEquipmentData(target);
            return equipment ? EquipmentRecord(*equipment).GetLevel() : 0;
        }
        case 3: {
            const FoodData* food = tables.GetFoodData(target);
            return food && FoodRecord(*food).IsUnLock() ? 1 : 0;
        }
        case 4: {
            const FoodData* food = tables.GetFoodData(target);
            return food ? FoodRecord(*food).GetLevel() : 0;
        }
        case 5:
            return UnlockedByLevel(target, Save::Get(keys::CounterUnlockLevel));
        case 6: {
            const ScratchcardData* card = tables.GetScratchcardData(target);
            return card && ScratchcardRecord(*card).IsUnLock() ? 1 : 0;
        }
        case 7: {
            auto office = TryParseEnum<OfficeID>(target);
            if (!office) {
                tables.GetOfficeData(target);  // warns that the record is missing
                return 0;
            }
            return OfficeManager::GetLevel(*office);
        }
        case 8:
            return ResearchItemDone(target);
        case 9:
            return TaskManager::NpcCount();
        case 10:
            return TaskManager::PaperCount();
        case 11:
            return TaskManager::WinCount();
        default:
            return 0;
    }
}

bool TaskRecord::IsCompleted() const {
    return Save::Get(keys::TaskID, data_->ID);
}

void TaskRecord::SetIsCompleted(bool claimed) {
    Save::Set(keys::TaskID, data_->ID, claimed);
}

void TaskRecord::OnTaskComplete() {
    // Saved before the event goes out, so a panel that refreshes on it already reads the task as
    // claimed.
    SetIsCompleted(true);
    EventManager::Instance().Send(EventID::RefreshTaskUI);
}

}  // namespace Mirvane
