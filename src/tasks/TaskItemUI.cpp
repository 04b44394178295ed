/*
 * Shows one task as a pooled row and handles its two buttons. Awake finds the widgets and attaches
 * the clicks, Init gives the row a task and its callbacks, and RefreshUI redraws it then and
 * whenever a relevant event arrives. A claim pays the reward, completes the task and then tells
 * the owner. OnRecycle takes the task and callbacks away again, so the methods that need a task
 * check for one first.
 */
#include "tasks/TaskItemUI.h"

#include "core/EventManager.h"
#include "core/NumberFormat.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "tasks/TaskManager.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(TaskItemUI);

void TaskItemUI::Awake() {
    const sw::GameObject& row = gameObject();
    IsComplete = sw::FindWidget<sw::Toggle>(row, "IsComplete");
    texDescribe = sw::FindWidget<sw::UiText>(row, "texDescribe");
    texProgress = sw::FindWidget<sw::UiText>(row, "texProgress");
    texReward = sw::FindWidget<sw::UiText>(row, "Reward/texReward");
    imgMoney = sw::FindWidget<sw::UiImage>(row, "Reward/imgMoney");
    imgDiamond = sw::FindWidget<sw::UiImage>(row, "Reward/imgDiamond");
    btnClaim = sw::FindWidget<sw::Button>(row, "btnClaim");
    btnGo = sw::FindWidget<sw::Button>(row, "btnGo");
    if (sw::Transform* p = row.transform().Find("Particle"))
        particle_ = &p->gameObject();
    // The listeners are attached here and not in Init, so a row that is reused does not gather a
    // second set. They call whatever callbacks the latest Init stored.
    if (btnClaim)
        btnClaim->AddListener([this] { OnClaimClick(); });
    if (btnGo)
        btnGo->AddListener([this] { OnMoveClick(); });
    if (IsComplete)
        IsComplete->SetInteractable(false);  // it shows readiness; it is not a switch
}

// Keeps a pointer to the task, not a copy, so the data must outlive the row's use.
void TaskItemUI::Init(const TaskData& task, Action onComplete, Go onGo) {
    task_ = &task;
    onComplete_ = std::move(onComplete);
    onGo_ = std::move(onGo);
    // The row may come from the pool with the burst still on from its last claim.
    if (particle_)
        particle_->SetActive(false);
    RefreshUI();
}

void TaskItemUI::RefreshUI() {
    // A recycled row has no task, but an event may still reach it.
    if (!task_)
        return;
    TaskRecord task(*task_);
    const bool ready = task.IsReady2Complete();
    if (IsComplete)
        IsComplete->SetIsOnWithoutNotify(ready);
    if (texDescribe)
        texDescribe->SetKey(task_->Describe);
    if (texReward)
        texReward->SetText("+" + NumberFormat::double2String(task_->Reward));
    if (texProgress)
        texProgress->SetText(std::to_string(task.CurCount()) + "/" +
                             std::to_string(task_->NeedCount));
    // Type 1 shows the money icon and type 2 the diamond; another type would show neither.
    if (imgMoney)
        imgMoney->gameObject().SetActive(task_->RewardType == 1);
    if (imgDiamond)
        imgDiamond->gameObject().SetActive(task_->RewardType == 2);
    if (btnGo)
        btnGo->gameObject().SetActive(!ready);
    if (btnClaim)
        btnClaim->gameObject().SetActive(ready);
}

void TaskItemUI::OnClaimClick() {
    // The tutorial can call this without the button being visible, so readiness is checked again
    // here; the completed check keeps a second press from paying twice.
    if (!task_ || !TaskRecord(*task_).IsReady2Complete() || TaskRecord(*task_).IsCompleted())
        return;
    if (particle_) {
        // Switching it off and on restarts the effect when it is already active.
        particle_->SetActive(false);
        particle_->SetActive(true);
        sw::Transform& burst = particle_->transform();
        burst.SetLocalScale({0.2f, 0.2f, 1});
        sw::tween::DOScale(burst, 1.4f, 0.35f).SetEase(sw::tween::Ease::OutBack).SetUpdate(true);
    }
    // Refers to the task's data, not to the row's pointer, which OnRecycle may clear during the
    // callback below.
    const TaskData& task = *task_;
    // The first argument names the reward's kind: 1 for money, 2 for anything else.
    EventManager::Instance().Send(EventID::AddReward,
                                  {task.RewardType == 1 ? 1 : 2, static_cast<double>(task.Reward)});
    TaskManager::Instance().CompleteTask(task);
    // A copy is called because OnRecycle clears onComplete_, which would destroy the function
    // while it is still running.
    if (onComplete_) {
        Action done = onComplete_;  // the panel rebuilds its rows, this one included
        done();
    }
}

void TaskItemUI::OnMoveClick() {
    if (task_ && onGo_) {
        // Copied for the same reason as in OnClaimClick: going to the task may recycle this row.
        Go go = onGo_;
        go(*task_);
    }
}

void TaskItemUI::DoEvent(EventID eventID, const EventArgs& param) {
    PoolObj::DoEvent(eventID, param);
    switch (eventID) {
        case EventID::RefreshTaskUI:
        case EventID::UnLockDevice:
        case EventID::UnLockItem:
        case EventID::Upgrade:
            RefreshUI();
            break;
        default:
            break;
    }
}

// Clearing the callbacks also frees whatever they captured, so a row waiting in the pool keeps
// nothing of its old panel alive.
void TaskItemUI::OnRecycle() {
    task_ = nullptr;
    onComplete_ = nullptr;
    onGo_ = nullptr;
}

}  // namespace Mirvane
