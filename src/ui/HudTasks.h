#pragma once
// The quest chain as the main HUD reads it: the task line, the ready tip and the paper-order
// count. The task manager serves it once it exists; until then the HUD keeps its task bar
// hidden and its per-frame check does nothing, which is said once in the log.
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Served.h"

namespace Mirvane {

// One task of the current stage, as it stands when asked.
struct HudTask {
    std::string ID;        // the TaskID member name, e.g. "task_6"
    std::string Describe;  // localization key of the task text
    bool IsReady2Complete = false;
    bool IsCompleted = false;  // its reward was claimed
};

class HudTasks {
public:
    virtual ~HudTasks() = default;
    // The first unclaimed task of the current stage, if any.
    virtual std::optional<HudTask> GetFirstTaskData() = 0;
    // Every task of the current stage, in table order.
    virtual std::vector<HudTask> GetStateTaskDatas() = 0;
    // The last stage is over: the task bar goes for good.
    virtual bool IsCompleteAllTask() const = 0;
    // The player ordered a paper delivery (PaperCount + 1).
    virtual void AddPaperCount() = 0;
};

// The task manager of the current world; set when it starts, cleared when it goes.
using HudTasksSlot = sw::Served<HudTasks>;

inline HudTasks* FindHudTasks() {
    return HudTasksSlot::Find("没有任务管理器, 主界面不显示任务栏");
}

}  // namespace Mirvane
