#pragma once
// The two advert back ends the ad service can hold: the production one over an advertising
// network (the game's own house adverts), and a test one that grants every advert at once.
#include <memory>

#include "ads/AdBackend.h"
#include "ads/ISDKProxy.h"

namespace Mirvane {

class ZorbeckSDK final : public ISDKProxy {
public:
    explicit ZorbeckSDK(AdBackend& network) : network_(network) {}
    void Init(Result result) override;
    void ClearUserData() override;
    void ShowRewardAds(AdsType adsType, Result result) override;
    void ShowFullAds() override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName,
                   const std::map<std::string, std::string>& parameters) override;

private:
    AdBackend& network_;
};

class TestSDK final : public ISDKProxy {
public:
    void Init(Result result) override;
    void ClearUserData() override;
    void ShowRewardAds(AdsType, Result result) override {
        if (result)
            result(true);
    }
    void ShowFullAds() override {}
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const std::map<std::string, std::string>&) override {}
};

}  // namespace Mirvane
