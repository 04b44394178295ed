// The task bar: the first open task's text, the hint while a task waits to be claimed, and the
// pop-up tip, shown for 3 s once per newly ready task (and for a finished order).
#include <algorithm>

#include "platform/ui/UiText.h"
#include "ui/HudTasks.h"
#include "ui/UIMain.h"

namespace Mirvane {

namespace {
constexpr double kTipSeconds = 3;
}

void UIMain::RefreshTask() {
    HudTasks* tasks = FindHudTasks();
    if (!tasks)
        return;
    const std::optional<HudTask> first = tasks->GetFirstTaskData();
    if (!first)
        return;  // the line keeps its last text
    if (sw::UiText* text = Text("texTask"); text && text->key() != first->Describe)
        text->SetKey(first->Describe);
    const std::vector<HudTask> stage = tasks->GetStateTaskDatas();
    const auto ready = std::find_if(stage.begin(), stage.end(), [](const HudTask& task) {
        return task.IsReady2Complete && !task.IsCompleted;
    });
    const bool found = ready != stage.end();
    if (found && t_Data != ready->ID) {
        t_Data = ready->ID;
        ShowTaskTip(true);
    }
    SetShown("imgTaskTip", found);
}

void UIMain::ShowFinishCard() {
    ShowTaskTip(false);
}

void UIMain::ShowTaskTip(bool taskReady) {
    SetShown("TaskTip", true);
    SetShown("texTaskTip", taskReady);
    SetShown("texCardTip", !taskReady);
    tipTimer.Cancel();
    tipTimer = sw::timer::After(
        kTipSeconds, [this] { SetShown("TaskTip", false); }, sw::timer::TimeMode::Real);
}

}  // namespace Mirvane
