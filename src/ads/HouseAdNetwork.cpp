/*
 * Plays one advert at a time on the UIHouseAd panel and reports how it ended. Ready gates both
 * kinds of advert on showing_ and readyAt_; Play sets the first, and the panel's onDone callback
 * clears it and moves the second on.
 */
#include "ads/HouseAdNetwork.h"

#include <memory>

#include "ads/AnalyticsLog.h"
#include "ads/UIHouseAd.h"
#include "core/UIManager.h"
#include "platform/base/Random.h"
#include "platform/scene/World.h"

namespace Mirvane {

bool HouseAdNetwork::Ready() const {
    return !showing_ && sw::World::Current().time().realtimeSinceStartup() >= readyAt_;
}

void HouseAdNetwork::Play(const std::string& placement, bool rewarded,
                          std::function<void(bool)> done) {
    auto data = std::make_shared<UIHouseAdData>();
    data->placement = placement;
    data->rewarded = rewarded;
    data->seconds = sw::random::Looks().Range(kShortestAd, kLongestAd + 1);
    data->promo = sw::random::Looks().Range(0, UIHouseAd::PromoCount());
    // Set before the panel opens, because the failure path below runs the same callback, which
    // clears it again.
    showing_ = true;
    data->onDone = [this, done = std::move(done)](bool watched) {
        showing_ = false;
        // Closed at 100 s, the next advert is ready at 108 s. Both fields are updated before done
        // runs, so a caller that asks again from inside it is told no.
        readyAt_ = sw::World::Current().time().realtimeSinceStartup() + kLoadSeconds;
        if (done)
            done(watched);
    };
    if (!UIManager::Instance().OpenUI<UIHouseAd>(UILevel::Canvas, data)) {
        auto failed = std::move(data->onDone);
        failed(false);  // no screen to show it on
    }
}

void HouseAdNetwork::ShowReward(const std::string& placement, std::function<void()> onCompleted,
                                std::function<void()> onFailed) {
    if (!Ready()) {
        if (onFailed)
            onFailed();
        return;
    }
    Play(placement, true,
         [onCompleted = std::move(onCompleted), onFailed = std::move(onFailed)](bool watched) {
             // Testing !watched again keeps a watched advert with an empty onCompleted from being
             // reported as failed.
             if (watched && onCompleted)
                 onCompleted();
             else if (!watched && onFailed)
                 onFailed();
         });
}

void HouseAdNetwork::ShowInterstitial() {
    if (Ready())
        Play("interstitial", false, {});
}

void HouseAdNetwork::SendCustomEvent(const std::string& name, const std::string& key,
                                     const std::string& value) {
    if (analytics_)
        analytics_->Append(name, key.empty() ? std::map<std::string, std::string>{}
                                             : std::map<std::string, std::string>{{key, value}});
}

}  // namespace Mirvane
