#pragma once
// The seven offer panels the HUD's buttons open (and, for the VIP bonus and the diamonds, the
// purchases the player cannot afford). Each pays through the HUD's reward event or starts its
// boost through the HUD's ClickAds.
#include "offers/OfferPanel.h"

namespace Mirvane {

// One and a half times the shop's round of takings; the panel stays open while the advert
// plays, and closes once it has paid.
class UIVIPBONUS : public OfferPanel {
public:
    double price = 0;

protected:
    AdsKind Kind() const override { return AdsKind::CashReward; }
    bool ClosesOnGet() const override { return false; }
    void ShowOffer() override;
    std::function<void()> Reward() const override;
};

// A tenth of a round of takings now (bntGet, no advert), or the whole round for an advert
// (bntAdsGet).
class UIFREECASH : public OfferPanel {
public:
    double price = 0;      // for the advert
    double freePrice = 0;  // without one
    void GetFree();

protected:
    AdsKind Kind() const override { return AdsKind::FreeNote; }
    std::string AdvertButton() const override { return "Bg/bntAdsGet"; }
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void ShowOffer() override;
    std::function<void()> Reward() const override;
};

// 20 diamonds for an advert.
class UIDIAMONDSBONUS : public OfferPanel {
public:
    static constexpr double kDiamonds = 20;

protected:
    AdsKind Kind() const override { return AdsKind::Diamond; }
    void ShowOffer() override;
    std::function<void()> Reward() const override;
};

// The three timed boosts: the advert starts the boost on the HUD.
class BoostOfferPanel : public OfferPanel {
protected:
    std::function<void()> Reward() const override;
};
class UIBOOSTCUSTOMER : public BoostOfferPanel {
protected:
    AdsKind Kind() const override { return AdsKind::Boost; }
};
class UIAUTOFILLING : public BoostOfferPanel {
protected:
    AdsKind Kind() const override { return AdsKind::AutoFilling; }
};
class UISHOP : public BoostOfferPanel {
protected:
    AdsKind Kind() const override { return AdsKind::Shop; }
};

// The income multiplier: time left on its ring, and the pips of the adverts towards the next
// 20 diamonds. Stays open for more adverts.
class UIINCOMEMULTIPLIER : public OfferPanel {
public:
    static constexpr int kPips = 4;
    void Refresh();
    void DoEvent(EventID eventID, const EventArgs& param) override;

protected:
    AdsKind Kind() const override { return AdsKind::Income; }
    bool ClosesOnGet() const override { return false; }
    void ShowOffer() override { Refresh(); }
    std::function<void()> Reward() const override;
    void Declined() const override {}
};

}  // namespace Mirvane
