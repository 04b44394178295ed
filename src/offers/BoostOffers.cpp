// The timed boosts and the income multiplier: the advert starts the boost, or adds income time,
// on the HUD.
#include <algorithm>
#include <string>

#include "core/NumberFormat.h"
#include "core/UIManager.h"
#include "offers/OfferPanels.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/UIMain.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIBOOSTCUSTOMER);
SW_REGISTER_COMPONENT(UIAUTOFILLING);
SW_REGISTER_COMPONENT(UISHOP);
SW_REGISTER_COMPONENT(UIINCOMEMULTIPLIER);

// Copies the kind now, so the closure needs nothing from the panel when the advert ends.
std::function<void()> BoostOfferPanel::Reward() const {
    return [kind = Kind()] { Mirvane::ClickAds(kind, false); };
}

std::function<void()> UIINCOMEMULTIPLIER::Reward() const {
    return [] {
        Mirvane::ClickAds(AdsKind::Income, false);
        // Looks the panel up again after the advert, because it may have been closed meanwhile; if
        // still open, it redraws with the added time.
        if (UIINCOMEMULTIPLIER* open = UIManager::Instance().GetUI<UIINCOMEMULTIPLIER>())
            open->Refresh();
    };
}

// Redraws on the Ads event too, so changes made elsewhere show while the panel is open.
void UIINCOMEMULTIPLIER::DoEvent(EventID eventID, const EventArgs& param) {
    OfferPanel::DoEvent(eventID, param);
    if (eventID == EventID::Ads)
        Refresh();
}

void UIINCOMEMULTIPLIER::Refresh() {
    const int remaining = UIMain::IncomeRemainTime();
    const UIMain* hud = UIManager::Instance().GetUI<UIMain>();
    const int most = hud ? hud->MaxIncomeTime : 0;
    if (sw::UiText* time = TextAt("Bg/Ring/texIncomeTime"))
        time->SetText(NumberFormat::Second2Times_1(remaining));
    // With 900 left of 3600 the ring is a quarter full, and more than the maximum is capped at 1.
    // Without the HUD, most is 0 and the ring stays empty instead of dividing by zero.
    if (sw::UiImage* ring = ImageAt("Bg/Ring/imgIncome_F"))
        ring->SetFillAmount(most > 0 ? std::min(1.f, static_cast<float>(remaining) / most) : 0);
    const int watched = UIMain::IncomeAdsCount();
    // Pips are numbered from 1: two adverts watched light Pip1 and Pip2 and switch the rest off.
    for (int pip = 1; pip <= kPips; ++pip)
        if (sw::Transform* on = transform().Find("Bg/Pips/Pip" + std::to_string(pip) + "/imgOn"))
            on->gameObject().SetActive(watched >= pip);
}

}  // namespace Mirvane
