// Rewards land on the wallet pills: a burst of coins or diamonds flies home and the wallet is
// credited when the first one arrives.
#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/IncomeLedger.h"
#include "core/RewardFlyIn.h"
#include "ui/UIMain.h"

namespace Mirvane {
namespace {
constexpr int kRewardIcons = 30;
}

void UIMain::AddReward(const EventArgs& param) {
    const bool money = param[0].As<int>() == 1;  // any other kind is diamonds
    const double amount = param[1].As<double>();
    // The sender says what the money is for (the statistics' share of income); a reward that
    // does not is counted as other income.
    const auto source =
        param.size() > 2 ? static_cast<IncomeSource>(param[2].As<int>()) : IncomeSource::Other;
    auto credit = [money, amount, source] {
        if (money) {
            DataManager::Instance().AddMoney(amount, true, false);
            ReportIncome(source, amount);
        } else
            DataManager::Instance().AddDiamond(amount);
    };
    AudioManager::Instance().PlaySound(money ? "YX_Money" : "YX_Diamond");
    sw::Transform* pill = transform().Find(money ? "rtMoney" : "rtDiamond");
    if (!pill) {
        credit();  // nowhere to fly to: the reward is not lost
        return;
    }
    DoRewardAnim(money ? "TX_AddMoney" : "TX_AddDiamond", *pill, credit, true, kRewardIcons);
}

}  // namespace Mirvane
