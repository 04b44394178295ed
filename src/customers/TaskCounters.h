#pragma once
// The task chain's counters that customers move on: one more customer served the shop, one
// more prize collected. The task manager serves them once it exists; until then the counts
// are not kept, which is logged.
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class TaskCounters {
public:
    virtual ~TaskCounters() = default;
    // A customer arrived ("GetNpcCount").
    virtual void AddNpcCount(int count) = 0;
    // A winner collected its prize ("GetWinCount").
    virtual void AddWinCount(int count) = 0;
};

// The task chain of the current world; set when it starts, cleared when it goes.
using TaskCountersSlot = sw::Served<TaskCounters>;

inline void AddTaskNpcCount(int count) {
    if (TaskCounters* tasks = TaskCountersSlot::Find("任务系统尚未接入, 顾客数不计入任务"))
        tasks->AddNpcCount(count);
}

inline void AddTaskWinCount(int count) {
    if (TaskCounters* tasks = TaskCountersSlot::Find("任务系统尚未接入, 领奖数不计入任务"))
        tasks->AddWinCount(count);
}

}  // namespace Mirvane
