#pragma once
// The game's own advertising network: full-screen adverts for the shop's own features (the
// lotto stage, research, the offices, the food court, rare cards), played on the device. An
// advert counts down 5-15 s; skipping it forfeits the reward. After each showing the next advert
// "loads" for a few seconds, during which none is ready. Analytics events go to a local log.
#include <functional>
#include <string>

#include "ads/AdBackend.h"

namespace Mirvane {

class AnalyticsLog;

class HouseAdNetwork final : public AdBackend {
public:
    static constexpr double kLoadSeconds = 8;  // after a showing, before the next is ready
    static constexpr int kShortestAd = 5, kLongestAd = 15;

    explicit HouseAdNetwork(AnalyticsLog* analytics) : analytics_(analytics) {}

    bool IsRewardReady() const override { return Ready(); }
    void ShowReward(const std::string& placement, std::function<void()> onCompleted,
                    std::function<void()> onFailed) override;
    bool IsInterstitialReady() const override { return Ready(); }
    // An advert is on the screen, from its start until the player closes it.
    bool IsShowing() const { return showing_; }
    void ShowInterstitial() override;
    void SendCustomEvent(const std::string& name, const std::string& key,
                         const std::string& value) override;

private:
    bool Ready() const;
    void Play(const std::string& placement, bool rewarded, std::function<void(bool)> done);

    AnalyticsLog* analytics_;
    double readyAt_ = 0;  // real seconds of the world's clock
    bool showing_ = false;
};

}  // namespace Mirvane
