#pragma once
// One row of the task panel: the task's text, its progress, its reward, and either the claim
// button (ready) or the go button (not yet). Rows are pooled ("TaskItemUI") and refresh
// themselves when the shop changes what tasks measure.
#include <functional>

#include "core/PoolObj.h"
#include "core/Records.h"

namespace sw {
class Button;
class Toggle;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class TaskItemUI : public PoolObj {
public:
    using Action = std::function<void()>;
    using Go = std::function<void(const TaskData&)>;

    void Init(const TaskData& task, Action onComplete, Go onGo);
    void RefreshUI();
    void OnClaimClick();
    void OnMoveClick();

    void DoEvent(EventID eventID, const EventArgs& param) override;
    void OnRecycle() override;
    const TaskData* task() const { return task_; }

protected:
    void Awake() override;

private:
    const TaskData* task_ = nullptr;
    Action onComplete_;
    Go onGo_;
    sw::Toggle* IsComplete = nullptr;
    sw::UiText* texDescribe = nullptr;
    sw::UiText* texProgress = nullptr;
    sw::UiText* texReward = nullptr;
    sw::UiImage* imgMoney = nullptr;
    sw::UiImage* imgDiamond = nullptr;
    sw::Button* btnClaim = nullptr;
    sw::Button* btnGo = nullptr;
    sw::GameObject* particle_ = nullptr;
};

}  // namespace Mirvane
