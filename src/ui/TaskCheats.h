#pragma once
// The developer panel's jump in the task chain. The task manager serves it; until it does, the
// jump is refused (and said so once) and no task changes.
#include <optional>
#include <string>

#include "platform/scene/Served.h"

namespace Mirvane {

class TaskCheats {
public:
    virtual ~TaskCheats() = default;
    // Makes task "task_<n>" the current one: every earlier task completed, every later one
    // open, the stage set to its StateID (saved under "TaskStateID"), the task counters zeroed,
    // RefreshDataUI and RefreshTaskUI sent. Answers the first open task's ID, or nothing when
    // there is no task "task_<n>".
    virtual std::optional<std::string> JumpToTask(int n) = 0;
};

using TaskCheatsSlot = sw::Served<TaskCheats>;

}  // namespace Mirvane
