// The offers that pay at once: the VIP bonus, the free cash and the diamonds.
#include "core/NumberFormat.h"
#include "core/UIManager.h"
#include "offers/BaseIncome.h"
#include "offers/OfferPanels.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiText.h"
#include "ui/UIMain.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIVIPBONUS);
SW_REGISTER_COMPONENT(UIFREECASH);
SW_REGISTER_COMPONENT(UIDIAMONDSBONUS);

namespace {
// A base income of 200 makes a VIP bonus of 300 and a free gift of 20.
constexpr double kVipFactor = 1.5;
constexpr double kFreeFactor = 0.1;

void WriteMoney(sw::UiText* text, double amount) {
    if (text)
        text->SetText(NumberFormat::double2String(amount));
}
}  // namespace

void UIVIPBONUS::ShowOffer() {
    // Kept in a field because a second BaseIncome call may differ; the reward must pay the figure
    // shown.
    price = kVipFactor * BaseIncome();
    WriteMoney(TextAt("Bg/Price/texPrice"), price);
}

std::function<void()> UIVIPBONUS::Reward() const {
    return [price = price] {
        SendReward(1, price);
        Mirvane::ClickAds(AdsKind::CashReward, false);
        // The reward is paid before closing, and the panel may already be gone by then, so it is
        // looked up instead of captured.
        if (UIVIPBONUS* open = UIManager::Instance().GetUI<UIVIPBONUS>())
            open->CloseThen({});
    };
}

void UIFREECASH::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    // Goes through Listen so that OnClose removes it along with the base panel's listeners.
    Listen(ButtonAt("Bg/bntGet"), [this] { GetFree(); });
    OfferPanel::OnOpen(data);
}

void UIFREECASH::ShowOffer() {
    price = BaseIncome();
    // Derived from the stored price, so the two buttons stay at ten to one.
    freePrice = kFreeFactor * price;
    WriteMoney(TextAt("Bg/bntAdsGet/texAdsPrice"), price);
    WriteMoney(TextAt("Bg/bntGet/texPrice"), freePrice);
}

// The smaller amount needs no advert; it is copied before closing and paid once the panel has
// closed.
void UIFREECASH::GetFree() {
    CloseThen([amount = freePrice] {
        SendReward(1, amount);
        Mirvane::ClickAds(AdsKind::FreeNote, false);
    });
}

std::function<void()> UIFREECASH::Reward() const {
    return [price = price] {
        SendReward(1, price);
        Mirvane::ClickAds(AdsKind::FreeNote, false);
    };
}

void UIDIAMONDSBONUS::ShowOffer() {
    if (sw::UiText* text = TextAt("Bg/Price/texPrice"))
        text->SetText(NumberFormat::double2String(kDiamonds));
}

std::function<void()> UIDIAMONDSBONUS::Reward() const {
    return [] {
        // A fixed amount, so nothing is captured; it goes out as currency 2, where the cash offers
        // send 1.
        SendReward(2, kDiamonds);
        Mirvane::ClickAds(AdsKind::Diamond, false);
    };
}

}  // namespace Mirvane
