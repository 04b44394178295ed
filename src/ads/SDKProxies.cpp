/*
 * Puts the ad service's calls onto an advert network. ZorbeckSDK checks readiness before a showing
 * and turns the network's separate completed and failed callbacks into one bool result. An empty
 * result is allowed, so it is tested before each call.
 */
#include "ads/SDKProxies.h"

#include "core/GameDataManager.h"
#include "core/TipsManager.h"
#include "platform/base/Log.h"

namespace Mirvane {

void ZorbeckSDK::Init(Result result) {
    sw::log::Info("初始化ZorbeckSDK");
    if (result)
        result(true);
}

void ZorbeckSDK::ClearUserData() {
    GameDataManager::Instance().DeleteAll();
}

void ZorbeckSDK::ShowRewardAds(AdsType adsType, Result result) {
    if (!network_.IsRewardReady()) {
        sw::log::Info("激励广告未准备好");
        TipsManager::Instance().ShowTips("正在加载广告");
        if (result)
            result(false);
        return;
    }
    // The result is copied into both lambdas, since either may be the one that runs.
    network_.ShowReward(
        std::string(EnumName(adsType)),
        [result] {
            if (result)
                result(true);
        },
        [result] {
            TipsManager::Instance().ShowTips("正在加载广告");
            if (result)
                result(false);
        });
}

void ZorbeckSDK::ShowFullAds() {
    if (network_.IsInterstitialReady())
        network_.ShowInterstitial();
    else
        sw::log::Info("插页广告未准备好");
}

void ZorbeckSDK::SendEvent(const std::string& eventName) {
    // An empty key makes the house network log the event without parameters.
    network_.SendCustomEvent(eventName, "", "");
}

void ZorbeckSDK::SendEvent(const std::string& eventName,
                           const std::map<std::string, std::string>& parameters) {
    // The network takes one pair at a time, so an event with two parameters is logged as two lines
    // of the same name.
    for (const auto& [key, value] : parameters)
        network_.SendCustomEvent(eventName, key, value);
}

void TestSDK::Init(Result result) {
    if (result)
        result(true);
    sw::log::Info(
        "测试SDK初始化成功,<color=red>必须在接入正式SDK时在SDKManager中切换为ZorbeckSDK</color>");
}

void TestSDK::ClearUserData() {
    GameDataManager::Instance().DeleteAll();
}

}  // namespace Mirvane
