#pragma once
// What the seven offer panels share: the pop-up scale-in over the dimmed shop, a close button,
// an optional decline button, and the get button that plays its sound and sparkle and asks for
// the panel's advert. The panel works its offer out once when it opens; the reward it grants
// is that offer, carried with the request, so it pays what it showed even if it has closed by
// the time the advert answers. A panel that stays open while the advert plays takes no second
// request until the first is answered.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsKind.h"
#include "core/UIBase.h"

namespace sw {
class Button;
class GameObject;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIMain;

class OfferPanel : public UIBase {
public:
    void Get();
    void Decline();
    void OnBackKey() override { Decline(); }
    // An advert asked for by this panel has not answered yet.
    bool waiting() const { return waiting_; }

protected:
    virtual AdsKind Kind() const = 0;
    // The panel closes when the advert is asked for (else it stays for another try).
    virtual bool ClosesOnGet() const { return true; }
    // The button that asks for the advert.
    virtual std::string AdvertButton() const { return "Bg/bntGet"; }
    // Works the offer out and writes it on the panel; run once as the panel opens.
    virtual void ShowOffer() {}
    // What a fully watched advert grants; run after the panel may have gone.
    virtual std::function<void()> Reward() const = 0;
    // Closing or declining: the HUD's button leaves and cools down (a boost panel's button
    // without starting the boost). The income panel only closes.
    virtual void Declined() const;

    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

    sw::UiText* TextAt(const char* path) const;
    sw::UiImage* ImageAt(const char* path) const;
    sw::Button* ButtonAt(const char* path) const;
    // Adds a listener taken back when the panel closes.
    void Listen(sw::Button* button, std::function<void()> action);
    void CloseThen(std::function<void()> after);
    static void ReplayParticle(sw::GameObject* particle);

private:
    sw::UiImage* mask_ = nullptr;
    sw::Transform* bg_ = nullptr;
    sw::GameObject* particle_ = nullptr;
    std::vector<std::pair<sw::Button*, uint64_t>> listeners_;
    bool waiting_ = false;
};

// The HUD's offers; null (logged) when the HUD is not open.
UIMain* OfferHud();
void ClickAds(AdsKind kind, bool needHide);
// The reward event the HUD credits after its fly-in: 1 money, 2 diamonds.
void SendReward(int currency, double amount);

}  // namespace Mirvane
