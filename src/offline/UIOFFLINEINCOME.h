#pragma once
// The welcome-back panel: the time away (capped), the takings it earned, collect, or watch an
// advert to collect double. The amount is fixed once when the panel opens, and what it shows is
// what it pays; an advert that is not watched to the end still pays the plain amount.
#include "core/UIBase.h"

namespace sw {
class Button;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIOFFLINEINCOMEData : public sw::UiPanelData {};

class UIOFFLINEINCOME : public UIBase {
public:
    double price = 0;
    double adsPrice = 0;

    // The takings of the time away, doubled when asked (computed afresh: a VIP roll is drawn).
    double GetPrice(bool value) const;
    void Collect();
    void ShowAds();
    // Escape collects the plain amount: closing the panel never throws the takings away.
    void OnBackKey() override;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    static void Pay(double amount);
    static void Replay(sw::GameObject* particle);

    sw::GameObject* particleLeft = nullptr;
    sw::GameObject* particleRight = nullptr;
    sw::UiImage* Mask = nullptr;
    sw::Transform* Bg = nullptr;
    sw::UiText* texOfflineTime = nullptr;
    sw::UiText* texPrice = nullptr;
    sw::UiText* texAdsPrice = nullptr;
    sw::Button* bntAdsCollect = nullptr;
    sw::Button* bntCollect = nullptr;
    sw::UiImage* imgTime_F = nullptr;
    sw::UiText* texSliderOfflineTime = nullptr;
    uint64_t adsListener_ = 0, collectListener_ = 0;
};

}  // namespace Mirvane
