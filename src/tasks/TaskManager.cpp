/*
 * Runs the chain of tasks, which is split into stages played one after another. The stage number
 * and the three counters live in the save, while the task rows are pointers into DataManager's
 * table, gathered once in Init. Init also serves this manager to the counters, cheats and HUD
 * slots, and OnDestroy withdraws it. The current tasks are picked from the table by stage at each
 * request, so a change of stage needs no other bookkeeping.
 */
#include "tasks/TaskManager.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Save.h"
#include "core/UIManager.h"

namespace Mirvane {
namespace {

bool AsksForRating(int finishedStage) {
    return finishedStage == 2 || finishedStage == 5 || finishedStage == 10;
}

}  // namespace

void TaskManager::Init() {
    for (const TaskData& task : DataManager::Instance().GetAllTaskData()) {
        // Only the address is kept, so DataManager's table must stay in place while this manager
        // lives.
        _allTaskDatas.push_back(&task);
        MaxState = std::max(MaxState, task.StateID);
    }
    TaskCountersSlot::Instance().served = this;
    TaskCheatsSlot::Instance().served = this;
    HudTasksSlot::Instance().served = &hudFeed_;
}

void TaskManager::OnDestroy() {
    // Each slot is cleared only if it still holds this manager, so one that has registered since
    // is not unhooked.
    if (TaskCountersSlot::Instance().served == this)
        TaskCountersSlot::Instance().served = nullptr;
    if (TaskCheatsSlot::Instance().served == this)
        TaskCheatsSlot::Instance().served = nullptr;
    if (HudTasksSlot::Instance().served == &hudFeed_)
        HudTasksSlot::Instance().served = nullptr;
}

int TaskManager::CurrentState() const {
    return Save::Get(keys::TaskStateID);
}

void TaskManager::SetCurrentState(int state) {
    Save::Set(keys::TaskStateID, state);
}

const std::vector<TaskRecord>& TaskManager::GetStateTaskDatas() {
    // The same list is refilled on every call, GetFirstTaskData's included, so a reference kept
    // from an earlier call changes under its holder.
    _curTaskDatas.clear();
    const int state = CurrentState();
    for (const TaskData* task : _allTaskDatas)
        if (task->StateID == state)
            _curTaskDatas.emplace_back(*task);
    return _curTaskDatas;
}

// First means first in table order within the current stage; null when all of them are completed.
const TaskData* TaskManager::GetFirstTaskData() {
    for (const TaskRecord& task : GetStateTaskDatas())
        if (!task.IsCompleted())
            return &task.data();
    return nullptr;
}

bool TaskManager::IsCompleteAllTask() const {
    // Finishing the last stage moves the saved stage one past it: with MaxState 12, everything is
    // done at 13.
    return MaxState < CurrentState();
}

void TaskManager::CompleteTask(const TaskData& task) {
    TaskRecord(task).OnTaskComplete();
}

// Moves on to the next stage without checking that this one's tasks are done; that is up to the
// caller.
void TaskManager::CompleteStateTask() {
    const int finished = CurrentState();
    if (Save::Get(keys::HasRate) != 1 && AsksForRating(finished))
        UIManager::Instance().OpenUI("UIFiveStar", UILevel::PopUp);
    // The stage is saved before the event goes out, so listeners that ask for tasks get the new
    // stage's.
    SetCurrentState(finished + 1);
    EventManager::Instance().Send(EventID::RefreshTaskUI);
    SetNpcCount(0);
    SetPaperCount(0);
    SetWinCount(0);
}

std::optional<std::string> TaskManager::JumpToTask(int n) {
    const std::string target = "task_" + std::to_string(n);
    auto found = std::find_if(_allTaskDatas.begin(), _allTaskDatas.end(),
                              [&](const TaskData* t) { return t->ID == target; });
    // An unknown number leaves the save untouched.
    if (found == _allTaskDatas.end()) {
        DataManager::Instance().GetTaskData(target);  // warns that it names no task
        return std::nullopt;
    }
    for (const TaskData* task : _allTaskDatas) {
        auto number = TryParseEnum<TaskID>(task->ID);
        // A task's number is its distance from TaskID::None, and 0 for an ID the enum does not
        // know. Jumping to 7 marks 1 to 6 completed and clears 7, everything after it and the
        // unknown ones.
        const int k = number ? static_cast<int>(*number) - static_cast<int>(TaskID::None) : 0;
        TaskRecord(*task).SetIsCompleted(k > 0 && k < n);
    }
    SetCurrentState((*found)->StateID);
    EventManager::Instance().Send(EventID::RefreshDataUI);
    EventManager::Instance().Send(EventID::RefreshTaskUI);
    SetNpcCount(0);
    SetPaperCount(0);
    SetWinCount(0);
    // Read back after the change, so the answer is the task the player now really faces.
    const TaskData* first = GetFirstTaskData();
    return first ? std::optional<std::string>(first->ID) : std::nullopt;
}

// The counters are static and go straight to the save, so they can be used without a manager
// instance.
int TaskManager::NpcCount() {
    return Save::Get(keys::GetNpcCount);
}
void TaskManager::SetNpcCount(int count) {
    Save::Set(keys::GetNpcCount, count);
}
int TaskManager::PaperCount() {
    return Save::Get(keys::GetPaperCount);
}
void TaskManager::SetPaperCount(int count) {
    Save::Set(keys::GetPaperCount, count);
}
int TaskManager::WinCount() {
    return Save::Get(keys::GetWinCount);
}
void TaskManager::SetWinCount(int count) {
    Save::Set(keys::GetWinCount, count);
}

}  // namespace Mirvane
