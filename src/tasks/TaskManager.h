#pragma once
// The task chain: the task table grouped into stages by StateID, worked through one stage at a
// time ("TaskStateID"). A task is claimed for its reward once ready; when every task of the
// stage is claimed, the stage chest pays 10 diamonds and the next stage begins. Past the last
// stage the chain is over and the task bar goes for good.
//
// The three counters a task can measure are kept since the stage began and raised by the
// world: customers created and prizes collected (TaskCounters, which this serves) and paper
// orders from the HUD (HudTaskFeed, which this serves to the HUD).
#include <vector>

#include "core/Records.h"
#include "customers/TaskCounters.h"
#include "platform/scene/Singleton.h"
#include "tasks/HudTaskFeed.h"
#include "tasks/TaskRecord.h"
#include "ui/TaskCheats.h"

namespace Mirvane {

class TaskManager : public sw::SingletonComponent<TaskManager>,
                    public TaskCounters,
                    public TaskCheats {
public:
    // The highest stage of the table.
    int MaxState = 0;

    // The current stage's tasks, in table order (refilled on every call).
    const std::vector<TaskRecord>& GetStateTaskDatas();
    // The first unclaimed task of the current stage, or null.
    const TaskData* GetFirstTaskData();
    bool IsCompleteAllTask() const;
    int CurrentState() const;
    void SetCurrentState(int state);

    void CompleteTask(const TaskData& task);
    // The stage chest was opened: the rating prompt after stages 2, 5 and 10 until the player
    // has rated, then the next stage with its counters from 0.
    void CompleteStateTask();
    // Takes the player to where the task is done (camera, panel, soft finger).
    void OnTaskGoAction(const TaskData& task);

    static int NpcCount();
    static void SetNpcCount(int count);
    static int PaperCount();
    static void SetPaperCount(int count);
    static int WinCount();
    static void SetWinCount(int count);

    void AddNpcCount(int count) override { SetNpcCount(NpcCount() + count); }
    void AddWinCount(int count) override { SetWinCount(WinCount() + count); }
    // The developer's jump to task n. A number that names no task changes nothing.
    std::optional<std::string> JumpToTask(int n) override;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    std::vector<const TaskData*> _allTaskDatas;
    std::vector<TaskRecord> _curTaskDatas;
    HudTaskFeed hudFeed_{*this};
};

}  // namespace Mirvane
