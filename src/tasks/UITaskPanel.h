#pragma once
// The task panel: the current stage's unclaimed tasks as rows, the stage's progress, and the
// stage chest once every task is claimed (10 diamonds, then the next stage). Opened from the
// HUD's task button; slides up, and back down when closed.
#include <functional>
#include <vector>

#include "core/UIBase.h"
#include "platform/tween/Tween.h"

namespace sw {
class Button;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class TaskItemUI;
struct TaskData;

class UITaskPanelData : public sw::UiPanelData {};

class UITaskPanel : public UIBase {
public:
    int completeCount = 0;

    void RefreshUI();
    void OnStateBoxClick();
    void OnTaskComplete();
    void OnTaskGoClick(const TaskData& task);
    void OnCloseClick();
    // Slides out and closes, then runs callback; ignored while a close is under way.
    void CloseUICall(std::function<void()> callback = {});
    void ShowRewardTips();
    void OnBackKey() override { OnCloseClick(); }

    const std::vector<TaskItemUI*>& items() const { return items_; }

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    void RecycleRows();
    void StartChestShake();

    std::vector<TaskItemUI*> items_;
    sw::Transform* Bg = nullptr;
    sw::Transform* content_ = nullptr;
    sw::UiImage* Mask = nullptr;
    sw::UiImage* imgProgress_Fill = nullptr;
    sw::UiText* texProgress = nullptr;
    sw::UiText* texStage = nullptr;
    sw::Button* btnClose = nullptr;
    sw::Button* btnProgressBox = nullptr;
    sw::Button* btnStateBox = nullptr;
    sw::Transform* rtRewardTip = nullptr;
    bool shakeStarted_ = false;
};

}  // namespace Mirvane
