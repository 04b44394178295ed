#pragma once
// The task chain as the main HUD reads it (ui/HudTasks.h): the task manager serves it while it
// lives.
#include "ui/HudTasks.h"

namespace Mirvane {

class TaskManager;

class HudTaskFeed final : public HudTasks {
public:
    explicit HudTaskFeed(TaskManager& tasks) : tasks_(tasks) {}
    std::optional<HudTask> GetFirstTaskData() override;
    std::vector<HudTask> GetStateTaskDatas() override;
    bool IsCompleteAllTask() const override;
    void AddPaperCount() override;

private:
    TaskManager& tasks_;
};

}  // namespace Mirvane
