/*
 * Publishes one component on the HUD's object as the provider of six seams. Attaching it points
 * each seam's served slot at it, and destroying it empties the slots it still holds. The boost
 * questions are passed on to UIMain's static state, and the two bonus calls open their panels by
 * name as pop-ups.
 */
#include "offers/OfferSeams.h"

#include "core/UIManager.h"
#include "platform/scene/GameObject.h"
#include "ui/UIMain.h"

namespace Mirvane {
namespace {

template <class Seam>
void Serve(Seam* seam) {
    sw::Served<Seam>::Instance().served = seam;
}

// Empties the slot only while it still points at this component. If a newer HUD's component has
// taken the slot over, the old one's destruction must not wipe it out.
template <class Seam>
void Leave(Seam* seam) {
    if (sw::Served<Seam>::HasInstance() && sw::Served<Seam>::Instance().served == seam)
        sw::Served<Seam>::Instance().served = nullptr;
}

}  // namespace

void OfferSeams::StartOffers(UIMain& hud) {
    if (!hud.gameObject().GetComponent<OfferSeams>())
        hud.gameObject().AddComponent<OfferSeams>();
    hud.InitAds();
}

void OfferSeams::OnAttached() {
    Serve<CustomerBoost>(this);
    Serve<AutoFillBoost>(this);
    Serve<ShopaholicBoost>(this);
    Serve<IncomeBoost>(this);
    Serve<BonusPanels>(this);
    Serve<DiamondBonusPanel>(this);
}

void OfferSeams::OnDestroy() {
    Leave<CustomerBoost>(this);
    Leave<AutoFillBoost>(this);
    Leave<ShopaholicBoost>(this);
    Leave<IncomeBoost>(this);
    Leave<BonusPanels>(this);
    Leave<DiamondBonusPanel>(this);
}

bool OfferSeams::IsBoost() const {
    return UIMain::IsBoost();
}
bool OfferSeams::IsAutoFilling() const {
    return UIMain::IsAutoFilling();
}
bool OfferSeams::IsShop() const {
    return UIMain::IsShop();
}
bool OfferSeams::IsIncome() const {
    return UIMain::IsIncome();
}

void OfferSeams::OpenVipBonus() {
    UIManager::Instance().OpenUI("UIVIPBONUS", UILevel::PopUp);
}

void OfferSeams::OpenDiamondBonus() {
    UIManager::Instance().OpenUI("UIDIAMONDSBONUS", UILevel::PopUp);
}

}  // namespace Mirvane
