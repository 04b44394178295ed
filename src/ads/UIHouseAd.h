#pragma once
// The house network's advert screen: a full-screen promotion of one of the shop's features with
// a countdown. Watched to the end, a rewarded advert pays out when the player closes it; the
// skip button, there while it counts down, ends it without the reward.
#include <functional>
#include <string>

#include "core/UIBase.h"
#include "platform/timer/Timer.h"

namespace sw {
class Button;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIHouseAdData : public sw::UiPanelData {
public:
    std::string placement;
    bool rewarded = true;
    int seconds = 5;
    int promo = 0;
    std::function<void(bool watched)> onDone;
};

class UIHouseAd : public UIBase {
public:
    static int PromoCount();
    // Seconds left of the countdown.
    double remaining() const { return remaining_; }
    bool finished() const { return remaining_ <= 0; }
    void OnBackKey() override;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    void ShowPromo(int promo);
    void Tick();
    void End(bool watched);

    std::shared_ptr<UIHouseAdData> ad_;
    sw::timer::Timer countdown_;
    double remaining_ = 0;
    int total_ = 0;
    bool ended_ = false;
    sw::UiImage* Bg = nullptr;
    sw::UiImage* imgIcon = nullptr;
    sw::UiText* texTitle = nullptr;
    sw::UiText* texLine = nullptr;
    sw::UiText* texSeconds = nullptr;
    sw::UiImage* imgRing = nullptr;
    sw::UiText* texEarned = nullptr;
    sw::Button* btnSkip = nullptr;
    sw::Button* btnClose = nullptr;
};

}  // namespace Mirvane
