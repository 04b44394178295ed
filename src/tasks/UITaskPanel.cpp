/*
 * Shows the current stage and carries it from claim to claim up to the chest. RefreshUI is the
 * centre: it rebuilds the rows from TaskManager on opening, after a claim and after the chest, and
 * keeps no state between calls but the pooled rows, the count and the shake flag. Once all tasks
 * are claimed the chest button replaces the progress box, and pressing it moves TaskManager to the
 * next stage or closes the panel for good. Leaving by a row's go button runs its action only after
 * the slide out.
 */
#include "tasks/UITaskPanel.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "core/Save.h"
#include "core/SoftFinger.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "tasks/TaskItemUI.h"
#include "tasks/TaskManager.h"

namespace Mirvane {
namespace tween = sw::tween;

SW_REGISTER_COMPONENT(UITaskPanel);

namespace {
constexpr const char* kRowPool = "TaskItemUI";
}

void UITaskPanel::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    Data<UITaskPanelData>();
    const sw::GameObject& panel = gameObject();
    if (sw::Transform* bg = panel.transform().Find("Bg"))
        Bg = bg;
    Mask = sw::FindWidget<sw::UiImage>(panel, "Mask");
    content_ = panel.transform().Find("Bg/Scroll/Content");
    imgProgress_Fill = sw::FindWidget<sw::UiImage>(panel, "Bg/Stage/Progress/imgProgress_Fill");
    texProgress = sw::FindWidget<sw::UiText>(panel, "Bg/Stage/Progress/texProgress");
    texStage = sw::FindWidget<sw::UiText>(panel, "Bg/Stage/texStage");
    btnClose = sw::FindWidget<sw::Button>(panel, "Bg/btnClose");
    btnProgressBox = sw::FindWidget<sw::Button>(panel, "Bg/Stage/btnProgressBox");
    btnStateBox = sw::FindWidget<sw::Button>(panel, "Bg/Stage/btnStateBox");
    rtRewardTip = panel.transform().Find("Bg/Stage/rtRewardTip");
    if (btnClose)
        btnClose->AddListener([this] { OnCloseClick(); });
    if (btnProgressBox)
        btnProgressBox->AddListener([this] { ShowRewardTips(); });
    if (btnStateBox)
        btnStateBox->AddListener([this] { OnStateBoxClick(); });
    if (rtRewardTip)
        rtRewardTip->SetLocalScale({0, 0, 1});
}

void UITaskPanel::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    if (Bg && Mask)
        Util::DoMoveUpWithMask(*Mask, *Bg, 0.8f);
    else if (Bg)
        Util::DoMoveUp(*Bg);
    AudioManager::Instance().PlaySound("YX_out");
    RefreshUI();
}

void UITaskPanel::OnClose() {
    UIBase::OnClose();
    RecycleRows();
}

// Hands each row back to the pool and forgets it, since a recycled row may be given out again
// elsewhere.
void UITaskPanel::RecycleRows() {
    for (TaskItemUI* row : items_)
        PoolManager::Instance().Recycle(kRowPool, *row);
    items_.clear();
}

void UITaskPanel::RefreshUI() {
    RecycleRows();
    completeCount = 0;
    TaskManager& tasks = TaskManager::Instance();
    const std::vector<TaskRecord> stage = tasks.GetStateTaskDatas();  // a copy: rows ask again
    for (const TaskRecord& task : stage) {
        if (task.IsCompleted()) {
            ++completeCount;
            continue;
        }
        auto* row = PoolManager::Instance().CreateObj<TaskItemUI>(kRowPool, content_);
        // A row that can't be made is left out of the list; its task still counts as unclaimed in
        // the stage's total.
        if (!row)
            continue;
        // A pooled row may keep the scale and place of its last use. Moving each one to the end
        // puts the rows in table order.
        row->transform().SetLocalScale({1, 1, 1});
        row->transform().SetAsLastSibling();
        items_.push_back(row);
        // The first callback ends in RefreshUI, which recycles this very row along with the
        // others.
        row->Init(
            task.data(), [this] { OnTaskComplete(); },
            [this](const TaskData& go) { OnTaskGoClick(go); });
    }
    // An empty stage would pass as 0 of 0 claimed, so it is ruled out and offers no chest.
    const bool allClaimed = !stage.empty() && completeCount == static_cast<int>(stage.size());
    if (btnProgressBox)
        btnProgressBox->gameObject().SetActive(!allClaimed);
    if (btnStateBox)
        btnStateBox->gameObject().SetActive(allClaimed);
    if (allClaimed) {
        StartChestShake();
        // The finger points at the chest once per save. The flag is spent only when there is a
        // button to point at.
        if (!Save::Get(keys::FirstCompleteAllTask) && btnStateBox) {
            Save::Set(keys::FirstCompleteAllTask, true);
            ShowSoftFinger(&btnStateBox->transform(), {0, -50, 0});
        }
    }
    // Two claimed of five fill 0.4 of the bar and read "2/5"; an empty stage avoids the division
    // by zero.
    const float share =
        stage.empty() ? 0 : static_cast<float>(completeCount) / static_cast<float>(stage.size());
    if (imgProgress_Fill)
        imgProgress_Fill->SetFillAmount(share);
    if (texProgress)
        texProgress->SetText(std::to_string(completeCount) + "/" + std::to_string(stage.size()));
    if (texStage)
        texStage->SetText(std::to_string(tasks.CurrentState()));
}

// The chest's tip wobbles to draw the eye: eight swings, then back upright.
void UITaskPanel::StartChestShake() {
    // RefreshUI may run again with the chest still unopened; the flag keeps it from stacking a
    // second shake on the first.
    if (shakeStarted_ || !rtRewardTip)
        return;
    shakeStarted_ = true;
    rtRewardTip->SetLocalScale({1, 1, 1});
    sw::tween::Sequence shake = tween::NewSequence();
    // Even swings go to -10 degrees and odd ones to 10, so the shake takes 8 x 0.3 + 0.15 = 2.55
    // seconds.
    for (int i = 0; i < 8; ++i)
        shake.Append(tween::DOLocalRotate(*rtRewardTip, {0, 0, i % 2 == 0 ? -10.0f : 10.0f}, 0.3f));
    shake.Append(tween::DOLocalRotate(*rtRewardTip, {0, 0, 0}, 0.15f));
    shake.SetTarget(rtRewardTip).SetLink(&rtRewardTip->gameObject());
}

void UITaskPanel::ShowRewardTips() {
    if (!rtRewardTip)
        return;
    // Drops whatever still runs on the tip, so a second press starts over from scale 0 instead of
    // two sequences pulling at it. The tip then shows for 0.25 + 2 + 0.25 seconds.
    tween::Kill(rtRewardTip);
    rtRewardTip->SetLocalScale({0, 0, 1});
    sw::tween::Sequence pop = tween::NewSequence();
    pop.Append(tween::DOScale(*rtRewardTip, 1, 0.25f).SetEase(tween::Ease::OutBack))
        .AppendInterval(2)
        .Append(tween::DOScale(*rtRewardTip, 0, 0.25f).SetEase(tween::Ease::InBack));
    pop.SetTarget(rtRewardTip).SetLink(&rtRewardTip->gameObject());
}

void UITaskPanel::OnTaskComplete() {
    RefreshUI();
}

void UITaskPanel::OnStateBoxClick() {
    TaskManager& tasks = TaskManager::Instance();
    // Must come first: the end check and the refresh below both read the stage this call moves to.
    tasks.CompleteStateTask();
    // Sent before the end check, so the last stage's chest pays too.
    EventManager::Instance().Send(EventID::AddReward, {2, 10.0});
    if (tasks.IsCompleteAllTask()) {
        UIManager::Instance().CloseUI(this);
        EventManager::Instance().Send(EventID::CompleteAllTask);
        return;
    }
    // Cleared before the refresh, so that the next stage's chest can shake in its turn.
    shakeStarted_ = false;
    RefreshUI();
    AudioManager::Instance().PlaySound("YX_button");
}

void UITaskPanel::OnTaskGoClick(const TaskData& task) {
    // The action runs after the panel has closed, so the record has to outlive the slide; only its
    // address is kept.
    const TaskData* go = &task;
    CloseUICall([go] { TaskManager::Instance().OnTaskGoAction(*go); });
}

void UITaskPanel::OnCloseClick() {
    CloseUICall();
}

void UITaskPanel::CloseUICall(std::function<void()> callback) {
    SlideOutAndClose(Mask, Bg, std::move(callback));
}

}  // namespace Mirvane
