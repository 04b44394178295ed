#pragma once
// An advertising network as the production proxy drives it: is a rewarded advert loaded, show
// one (completed or failed), the same for interstitials, and custom analytics events of two
// arguments. The game's own house network implements it; a networked SDK could instead.
#include <functional>
#include <string>

namespace Mirvane {

class AdBackend {
public:
    virtual ~AdBackend() = default;
    virtual bool IsRewardReady() const = 0;
    // Exactly one of the two is called, once, on the main thread.
    virtual void ShowReward(const std::string& placement, std::function<void()> onCompleted,
                            std::function<void()> onFailed) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void SendCustomEvent(const std::string& name, const std::string& key,
                                 const std::string& value) = 0;
};

}  // namespace Mirvane
