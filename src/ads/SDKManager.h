#pragma once
// The ad service: rewarded adverts and interstitials through the back end it holds (the house
// network's production proxy; TestConfig.AdOpen false is the test mode that grants at once),
// analytics events kept on the machine, the store page for a rating, and clearing the save.
// It serves the game's advert seam. A reward is answered on the main thread, once per advert.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/AdService.h"
#include "ads/AnalyticsLog.h"
#include "ads/HouseAdNetwork.h"
#include "ads/ISDKProxy.h"
#include "core/RewardedAds.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

struct TestConfig;

class SDKManager : public sw::SingletonComponent<SDKManager>, public RewardedAds, public AdService {
public:
    void Init(ISDKProxy::Result result);
    void ShowRewardAds(AdsType adsType, std::function<void(bool)> result) override;
    void ShowFullAds();
    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& eventName,
                   const std::map<std::string, std::string>& parameters);
    // Reported at most once per installation ("eventID_" + name marks it).
    void SendOnceEvent(const std::string& eventName,
                       const std::map<std::string, std::string>& parameters);
    void SendGuideEvent(int stepID);
    void ClearUserData() override;
    // The player goes to rate the game: the store page of GameConfig.StorePage when one is set,
    // else a thank-you. Either way the rating prompts stop ("HasRate").
    void Go2Store() override;
    // Adverts play where the back end is: the house network is on the device and always there.
    // The device's own network state is logged all the same.
    bool IsNetworkReachability() const;
    // An advert covers the screen until the player closes it; the tutorial waits for it.
    bool IsShowingAdvert() const { return network_.IsShowing(); }

    // Tests and a future networked SDK put another back end in.
    void UseProxy(std::unique_ptr<ISDKProxy> proxy) { _sdk = std::move(proxy); }
    ISDKProxy& proxy() { return *_sdk; }
    HouseAdNetwork& network() { return network_; }
    AnalyticsLog& analytics() { return analytics_; }
    // A back end answering from another thread: the answer waits for the next frame.
    void Post(std::function<void()> call);

protected:
    void Init() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool AdOpen() const;

    AnalyticsLog analytics_{{}};
    HouseAdNetwork network_{&analytics_};
    std::unique_ptr<ISDKProxy> _sdk;
    std::mutex pendingMutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace Mirvane
