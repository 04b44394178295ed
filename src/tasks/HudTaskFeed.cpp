/*
 * Translates the task manager's records into the plain HudTask values the HUD reads. It holds no
 * state beyond the reference to the manager, so every call asks the manager afresh.
 */
#include "tasks/HudTaskFeed.h"

#include "tasks/TaskManager.h"

namespace Mirvane {
namespace {

HudTask AsHudTask(const TaskRecord& task) {
    return {task.data().ID, task.data().Describe, task.IsReady2Complete(), task.IsCompleted()};
}

}  // namespace

// The manager answers only the task's data, so a record is wrapped around it again to ask whether
// it is ready or completed. Empty when the current stage has no unfinished task.
std::optional<HudTask> HudTaskFeed::GetFirstTaskData() {
    const TaskData* first = tasks_.GetFirstTaskData();
    if (!first)
        return std::nullopt;
    return AsHudTask(TaskRecord(*first));
}

// Builds a list of its own, because the manager clears and refills its list on each call.
std::vector<HudTask> HudTaskFeed::GetStateTaskDatas() {
    std::vector<HudTask> stage;
    for (const TaskRecord& task : tasks_.GetStateTaskDatas())
        stage.push_back(AsHudTask(task));
    return stage;
}

bool HudTaskFeed::IsCompleteAllTask() const {
    return tasks_.IsCompleteAllTask();
}

void HudTaskFeed::AddPaperCount() {
    TaskManager::SetPaperCount(TaskManager::PaperCount() + 1);
}

}  // namespace Mirvane
