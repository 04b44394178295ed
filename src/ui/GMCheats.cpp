// The developer panel's cheats. Each reads its number first and changes nothing when the text
// is not one (the tip says so), so a typo in the diamond box never costs the diamonds.
#include "ads/AdService.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/base/Log.h"
#include "platform/scene/HostQuit.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiText.h"
#include "ui/CheatNumbers.h"
#include "ui/TaskCheats.h"
#include "ui/UIGM.h"

namespace Mirvane {
namespace {

// A missing field reads as empty text, which the number readers refuse, so the cheat ends in its
// failure tip.
std::string Typed(const sw::InputField* field) {
    return field ? field->text() : std::string();
}

}  // namespace

void UIGM::SetMoney() {
    const std::string typed = Typed(Money);
    std::optional<double> value = ReadCheatNumber(typed);
    if (!value) {
        Tip("钞票设置失败, 不是数字:" + typed);
        return;
    }
    DataManager::Instance().SetMoney(*value);
    // The setter's new value reaches the screen through this event.
    EventManager::Instance().Send(EventID::RefreshDataUI);
    Tip("钞票设置成功:" + typed);
}

void UIGM::SetDiamond() {
    const std::string typed = Typed(Diamond);
    std::optional<double> value = ReadCheatNumber(typed);
    if (!value) {
        Tip("钻石设置失败, 不是数字:" + typed);
        return;
    }
    DataManager& wallet = DataManager::Instance();
    // The wallet is emptied and then filled, so the typed number becomes the total: with 30 held
    // and 100 typed, 30 are used and 100 added.
    wallet.UseDiamond(wallet.Diamond());
    wallet.AddDiamond(*value);
    Tip("钻石设置成功:" + typed);
}

void UIGM::SetPrestige() {
    const std::string typed = Typed(Prestige);
    std::optional<double> value = ReadCheatNumber(typed);
    if (!value) {
        Tip("声望值设置失败, 不是数字:" + typed);
        return;
    }
    DataManager::Instance().SetPrestige(*value);
    EventManager::Instance().Send(EventID::RefreshDataUI);
    Tip("声望值设置成功:" + typed);
}

void UIGM::SetTaskID() {
    const std::string typed = Typed(TaskID);
    // Needs a whole number: "7" and "7.0" both ask for task 7, while "7.5" is refused.
    std::optional<int> n = ReadCheatInt(typed);
    if (!n) {
        Tip("任务ID设置失败, 不是整数:" + typed);
        return;
    }
    // The task manager is reached through its slot and may not be there; then nothing changes but
    // the tip and a warning in the log.
    TaskCheats* tasks = TaskCheatsSlot::Find("任务ID无法设置", sw::LogLevel::Warning);
    if (!tasks) {
        Tip("任务管理器尚未接入");
        return;
    }
    std::optional<std::string> open = tasks->JumpToTask(*n);
    if (!open) {
        Tip("任务ID设置失败, 没有任务:task_" + std::to_string(*n));
        return;
    }
    Tip("任务ID设置成功:" + typed);
    // The label shows what the jump returned, not the typed text.
    if (txtTaskID)
        txtTaskID->SetText("当前任务ID:<color=green>" + *open + "</color>");
}

void UIGM::ClearData() {
    // The data is wiped before the quit is asked for, so play doesn't simply carry on over the
    // cleared data.
    ClearUserData();
    sw::RequestHostQuit();
}

}  // namespace Mirvane
