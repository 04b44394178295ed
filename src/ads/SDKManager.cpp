/*
 * Stands between the game and the advert back end in _sdk, and publishes itself in two slots for
 * the game to find. A rewarded advert goes out through _sdk, and its answer is queued in pending_
 * by Post until Update runs it on a later frame. Init() must have made the back end before any
 * call is passed to it.
 */
#include "ads/SDKManager.h"

#include <memory>

#include "ads/SDKProxies.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "core/Records.h"
#include "core/Save.h"
#include "core/TipsManager.h"
#include "core/Util.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"

namespace Mirvane {

void SDKManager::Init() {
    // Assigned in place, so the pointer network_ took to analytics_ at construction stays valid.
    // The slots are filled last, once there is a back end to serve them.
    analytics_ = AnalyticsLog(GameDataManager::Instance().folder());
    _sdk = std::make_unique<ZorbeckSDK>(network_);
    RewardedAdsSlot::Instance().served = this;
    AdServiceSlot::Instance().served = this;
}

void SDKManager::OnDestroy() {
    // A slot is cleared only while it still points here, so a service that has since taken it over
    // keeps serving.
    if (RewardedAdsSlot::Instance().served == this)
        RewardedAdsSlot::Instance().served = nullptr;
    if (AdServiceSlot::Instance().served == this)
        AdServiceSlot::Instance().served = nullptr;
}

void SDKManager::Init(ISDKProxy::Result result) {
    _sdk->Init(std::move(result));
}

bool SDKManager::AdOpen() const {
    const TestConfig* test = ConfigManager::Instance().GetConfig<TestConfig>();
    // A missing table counts as false, which is the test mode.
    return test && test->AdOpen;
}

void SDKManager::Post(std::function<void()> call) {
    std::lock_guard lock(pendingMutex_);
    pending_.push_back(std::move(call));
}

void SDKManager::Update() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(pendingMutex_);
        // The queue is swapped out under the lock and run without it. A call may therefore Post
        // again without deadlocking on the mutex, and what it posts waits for the next Update.
        calls.swap(pending_);
    }
    for (auto& call : calls)
        call();
}

// The early exits below answer inside this call, while an advert's answer comes later through
// Post, so callers must cope with both.
void SDKManager::ShowRewardAds(AdsType adsType, std::function<void(bool)> result) {
    sw::log::Info("请求播放激励广告<color=yellow>" + std::string(EnumName(adsType)) + "</color>");
    if (!AdOpen()) {
        sw::log::Info("测试模式,直接发放激励广告奖励");
        if (result)
            result(true);
        return;
    }
    if (!IsNetworkReachability()) {
        sw::log::Info("没网络,无法播放激励广告");
        if (result)
            result(false);
        return;
    }
    // One answer per advert, delivered between frames on the main thread.
    auto answered = std::make_shared<bool>(false);
    // The flag is shared by every copy of this callback, so a back end that answers twice, say
    // true and then false, delivers only the true.
    _sdk->ShowRewardAds(adsType, [this, answered, result](bool watched) {
        if (*answered)
            return;
        *answered = true;
        if (result)
            Post([result, watched] { result(watched); });
    });
}

void SDKManager::ShowFullAds() {
    sw::log::Info("请求播放插页广告");
    if (AdOpen())
        _sdk->ShowFullAds();
    else
        sw::log::Info("测试模式,跳过插页广告");
}

void SDKManager::SendEvent(const std::string& eventName) {
    _sdk->SendEvent(eventName);
    sw::log::Info("上报埋点:" + eventName);
}

void SDKManager::SendEvent(const std::string& eventName,
                           const std::map<std::string, std::string>& parameters) {
    _sdk->SendEvent(eventName, parameters);
    std::string line = "上报埋点:" + eventName;
    for (const auto& [key, value] : parameters)
        line += "\n" + key + "****" + value;
    sw::log::Info(line);
}

void SDKManager::SendOnceEvent(const std::string& eventName,
                               const std::map<std::string, std::string>& parameters) {
    if (Save::Get(keys::EventSent, eventName))
        return;
    // Marked before sending, so the event counts as sent even if its line cannot be written to the
    // log.
    Save::Set(keys::EventSent, eventName, true);
    SendEvent(eventName, parameters);
}

void SDKManager::SendGuideEvent(int stepID) {
    SendEvent("guide", {{"id", std::to_string(stepID)}});
}

void SDKManager::ClearUserData() {
    _sdk->ClearUserData();
}

void SDKManager::Go2Store() {
    const GameConfig* config = ConfigManager::Instance().GetConfig<GameConfig>();
    // A missing table is treated like an empty page and leads to the thank-you.
    const std::string page = config ? config->StorePage : std::string();
    Save::Set(keys::HasRate, 1);
    if (page.empty()) {
        TipsManager::Instance().ShowTips("UI_ThanksForRating");
        return;
    }
    sw::device::OpenUrl(page);  // a web address only, handed to the desktop without a shell
}

bool SDKManager::IsNetworkReachability() const {
    Util::Instance().IsNetworkReachability();  // logs the device's own state
    return true;
}

}  // namespace Mirvane
