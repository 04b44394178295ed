#pragma once
// What an advertising and analytics back end offers the ad service, in the order the service
// uses it. A networked advertising SDK could stand behind it as the game's own house adverts do.
#include <functional>
#include <map>
#include <string>

#include "core/RewardedAds.h"

namespace Mirvane {

class ISDKProxy {
public:
    using Result = std::function<void(bool)>;
    virtual ~ISDKProxy() = default;
    // result(true) when ready; result may be empty.
    virtual void Init(Result result) = 0;
    // Erases every saved key of the player.
    virtual void ClearUserData() = 0;
    // result(true) exactly when the player earned the reward.
    virtual void ShowRewardAds(AdsType adsType, Result result) = 0;
    virtual void ShowFullAds() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName,
                           const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace Mirvane
