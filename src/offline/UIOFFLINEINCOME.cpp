/*
 * Offers the takings of the time away, plain or doubled for an advert. OnOpen works out both
 * amounts and stores them; Collect pays the plain one, while ShowAds closes the panel, asks for
 * the advert and pays by its answer. Both end in Pay, which sends the reward event. Listeners
 * added in OnOpen are taken back in OnClose, so each opening starts with one set.
 */
#include "offline/UIOFFLINEINCOME.h"

#include "core/EventManager.h"
#include "core/NumberFormat.h"
#include "core/RewardedAds.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "offline/OFFLINEManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIOFFLINEINCOME);

// Every call draws the shop's figures and reads the time again, so two calls can give different
// amounts. For that reason a plain price and its double must come from one call, not from one call
// with false and another with true.
double UIOFFLINEINCOME::GetPrice(bool value) const {
    const double plain =
        OfflineIncome(CurrentShopFigures(), OFFLINEManager::Instance().OffLineTime());
    return value ? 2 * plain : plain;
}

void UIOFFLINEINCOME::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    Data<UIOFFLINEINCOMEData>();
    const sw::GameObject& panel = gameObject();
    if (sw::Transform* t = panel.transform().Find("Bg"))
        Bg = t;
    Mask = sw::FindWidget<sw::UiImage>(panel, "Mask");
    texOfflineTime = sw::FindWidget<sw::UiText>(panel, "Bg/texOfflineTime");
    texPrice = sw::FindWidget<sw::UiText>(panel, "Bg/Price/texPrice");
    texAdsPrice = sw::FindWidget<sw::UiText>(panel, "Bg/bntAdsCollect/texAdsPrice");
    bntAdsCollect = sw::FindWidget<sw::Button>(panel, "Bg/bntAdsCollect");
    bntCollect = sw::FindWidget<sw::Button>(panel, "Bg/bntCollect");
    imgTime_F = sw::FindWidget<sw::UiImage>(panel, "Bg/Ring/imgTime_F");
    texSliderOfflineTime = sw::FindWidget<sw::UiText>(panel, "Bg/Ring/texSliderOfflineTime");
    if (sw::Transform* t = panel.transform().Find("Bg/bntCollect/particleLeft"))
        particleLeft = &t->gameObject();
    if (sw::Transform* t = panel.transform().Find("Bg/bntAdsCollect/particleRight"))
        particleRight = &t->gameObject();
}

void UIOFFLINEINCOME::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    for (sw::GameObject* particle : {particleLeft, particleRight})
        if (particle)
            particle->SetActive(false);
    if (bntAdsCollect)
        adsListener_ = bntAdsCollect->AddListener([this] { ShowAds(); });
    if (bntCollect)
        collectListener_ = bntCollect->AddListener([this] { Collect(); });
    const OFFLINEManager& offline = OFFLINEManager::Instance();
    const int away = offline.OffLineTime();
    const std::string time = NumberFormat::Second2Times_2(away);
    if (texOfflineTime)
        texOfflineTime->SetText(time);
    // One draw of the shop's figures: the amount shown is the amount paid, and the advert
    // doubles exactly that.
    price = GetPrice(false);
    adsPrice = 2 * price;
    if (texPrice)
        texPrice->SetText(NumberFormat::double2String(price));
    if (texAdsPrice)
        texAdsPrice->SetText(NumberFormat::double2String(adsPrice));
    if (texSliderOfflineTime)
        texSliderOfflineTime->SetText(time);
    // The ring shows the share of the cap used: 1800 of 7200 seconds fills a quarter. The casts
    // matter, since whole-number division would give 0 for any time below the cap. A cap of zero
    // or less leaves the ring empty instead of dividing by it.
    if (imgTime_F)
        imgTime_F->SetFillAmount(offline.maxTime > 0 ? static_cast<float>(away) /
                                                           static_cast<float>(offline.maxTime)
                                                     : 0);
    UIBase::OnOpen(data);
    if (Bg && Mask)
        Util::DoScaleWithMask(*Mask, *Bg, 0.8f);
}

void UIOFFLINEINCOME::OnClose() {
    if (bntAdsCollect)
        bntAdsCollect->RemoveListener(adsListener_);
    if (bntCollect)
        bntCollect->RemoveListener(collectListener_);
    UIBase::OnClose();
}

void UIOFFLINEINCOME::Replay(sw::GameObject* particle) {
    if (!particle)
        return;
    particle->SetActive(false);
    particle->SetActive(true);
}

// Sends nothing for an empty amount, which is what OfflineIncome gives for less than a minute away
// or a clock set back. The leading 1 is the currency, money.
void UIOFFLINEINCOME::Pay(double amount) {
    if (amount <= 0)
        return;
    EventManager::Instance().Send(EventID::AddReward, {1, amount});
}

void UIOFFLINEINCOME::Collect() {
    Replay(particleLeft);
    // The payment comes before the manager closes the panel, while the stored price can still be
    // read from it.
    CloseUI([this] {
        Pay(price);
        UIManager::Instance().CloseUI(this);
    });
}

void UIOFFLINEINCOME::ShowAds() {
    Replay(particleRight);
    CloseUI([this] {
        // Both amounts are copied before the close, and the advert's callback captures the copies
        // and not the panel, which may no longer exist by then.
        const double plain = price, doubled = adsPrice;
        UIManager::Instance().CloseUI(this);
        // The panel is gone when the advert answers: the amounts travel with the request. An
        // advert not watched to the end still pays what the panel offered without it.
        ShowRewardAds(AdsType::JL_Offline,
                      [plain, doubled](bool watched) { Pay(watched ? doubled : plain); });
    });
}

// Leaving with the back key collects the plain amount. Just closing would lose it, because the
// running stamper has moved the stamp on and the same time away cannot be offered again.
void UIOFFLINEINCOME::OnBackKey() {
    Collect();
}

}  // namespace Mirvane
