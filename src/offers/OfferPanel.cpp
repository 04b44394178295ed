/*
 * Runs the course the offer panels share: open, then decline or watch an advert, then reward.
 * Derived panels supply the kind, the figures and the reward, while this base wires the buttons,
 * starts the advert and guards against double payment. Buttons are hooked in OnOpen and unhooked
 * in OnClose, so each opening starts with one listener per button. Results reach the game through
 * the HUD's ClickAds and the AddReward event.
 */
#include "offers/OfferPanel.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/IncomeLedger.h"
#include "core/RewardedAds.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/timer/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/UIMain.h"

namespace Mirvane {
namespace {
constexpr double kSparkleSeconds = 0.5;
}

// Returns null, with a warning logged, while the HUD is not open; callers have to test for it.
UIMain* OfferHud() {
    UIMain* hud = UIManager::Instance().GetUI<UIMain>();
    if (!hud)
        sw::log::Warning("主界面未打开, 广告按钮不刷新");
    return hud;
}

void ClickAds(AdsKind kind, bool needHide) {
    if (UIMain* hud = OfferHud())
        hud->ClickAds(kind, needHide);
}

void SendReward(int currency, double amount) {
    // Zero or negative amounts send no event at all.
    if (amount > 0)
        EventManager::Instance().Send(EventID::AddReward,
                                      {currency, amount, static_cast<int>(IncomeSource::Offers)});
}

void OfferPanel::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    mask_ = ImageAt("Mask");
    bg_ = transform().Find("Bg");
    if (sw::Transform* sparkle = transform().Find(AdvertButton() + "/particle"))
        particle_ = &sparkle->gameObject();
}

void OfferPanel::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    // Clears a wait left from an earlier opening, which would otherwise block the advert button.
    waiting_ = false;
    if (particle_)
        particle_->SetActive(false);
    Listen(ButtonAt("Bg/bntClose"), [this] { Decline(); });
    Listen(ButtonAt("Bg/bntNot"), [this] { Decline(); });
    Listen(ButtonAt(AdvertButton().c_str()), [this] { Get(); });
    // Fills in the figures before the opening animation starts, so the panel doesn't grow with old
    // ones.
    ShowOffer();
    UIBase::OnOpen(data);
    if (bg_ && mask_)
        Util::DoScaleWithMask(*mask_, *bg_, 0.8f);
    else if (bg_)
        Util::DoScale(*bg_);
}

void OfferPanel::OnClose() {
    for (auto& [button, id] : listeners_)
        button->RemoveListener(id);
    listeners_.clear();
    UIBase::OnClose();
}

void OfferPanel::Listen(sw::Button* button, std::function<void()> action) {
    if (button)
        listeners_.emplace_back(button, button->AddListener(std::move(action)));
}

// The order is fixed: the closing step finishes, the UIManager closes the panel, and only then
// does the follow-up run. An empty follow-up is allowed.
void OfferPanel::CloseThen(std::function<void()> after) {
    CloseUI([this, after = std::move(after)] {
        UIManager::Instance().CloseUI(this);
        if (after)
            after();
    });
}

void OfferPanel::ReplayParticle(sw::GameObject* particle) {
    if (!particle)
        return;
    // Switching off first makes an effect that is still active start over.
    particle->SetActive(false);
    particle->SetActive(true);
    // A short burst: it must not stay over the button's label.
    sw::timer::After(
        kSparkleSeconds, [particle] { particle->SetActive(false); }, sw::timer::TimeMode::Real,
        particle);
}

// Only the three timed boosts ask the HUD to hide their button when declined; the other kinds pass
// false.
void OfferPanel::Declined() const {
    const AdsKind kind = Kind();
    const bool boost =
        kind == AdsKind::Boost || kind == AdsKind::AutoFilling || kind == AdsKind::Shop;
    ClickAds(kind, boost);
}

void OfferPanel::Decline() {
    CloseThen([this] { Declined(); });
}

void OfferPanel::Get() {
    if (waiting_)
        return;  // the advert asked for is still playing
    AudioManager::Instance().PlaySound("YX_Get");
    ReplayParticle(particle_);
    const AdsType placement = GetAdsType(Kind());
    // One advert, one reward, however often its back end answers.
    auto granted = std::make_shared<bool>(false);
    // Reward() is called now, while the panel still holds its price. The flag is shared because
    // the callback gets copied, and each copy must see that payment was made. An unwatched answer
    // leaves it unset, so a later watched one still pays.
    auto grant = [reward = Reward(), granted](bool watched) {
        if (!watched || *granted)
            return;
        *granted = true;
        reward();
    };
    if (ClosesOnGet()) {
        CloseThen([placement, grant] { ShowRewardAds(placement, grant); });
        return;
    }
    // Set before the request: if the advert answered at once, setting it afterwards would leave
    // the button blocked.
    waiting_ = true;
    ShowRewardAds(placement, [panel = sw::Handle<OfferPanel>(this), grant](bool watched) {
        // The handle yields null if the panel has gone by then; the reward is granted either way.
        if (OfferPanel* open = panel.Get())
            open->waiting_ = false;
        grant(watched);
    });
}

sw::UiText* OfferPanel::TextAt(const char* path) const {
    return sw::FindWidget<sw::UiText>(gameObject(), path);
}

sw::UiImage* OfferPanel::ImageAt(const char* path) const {
    return sw::FindWidget<sw::UiImage>(gameObject(), path);
}

sw::Button* OfferPanel::ButtonAt(const char* path) const {
    return sw::FindWidget<sw::Button>(gameObject(), path);
}

}  // namespace Mirvane
