/*
 * Shows one advert with a countdown and answers its onDone callback once. OnOpen resets the state
 * and starts a timer that keeps remaining_ up to date; Tick redraws from that value and swaps the
 * skip button for the close button at zero. The buttons and the back key go through End, while a
 * close from elsewhere is answered in OnClose; ended_ keeps the two from both answering.
 */
#include "ads/UIHouseAd.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/UIManager.h"
#include "platform/render/ColorUtil.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIHouseAd);

namespace {

// The atlas and icon pick a sprite, title and line are text keys rather than display text, and
// background is a hex colour.
struct Promo {
    const char* atlas;
    const char* icon;
    const char* title;
    const char* line;
    const char* background;
};

// Each advert sells one of the shop's own features, in that part of the shop's colours.
const Promo kPromos[] = {
    {"MainUIAtlas", "Bt_zy_powerBall", "Ad_Lotto_Title", "Ad_Lotto_Line", "#7E57C2"},
    {"ResearchAtlas", "Img_rs_microscope", "Ad_Research_Title", "Ad_Research_Line", "#1E88E5"},
    {"IconAtlas", "Icon_CounterIncome", "Ad_Counter_Title", "Ad_Counter_Line", "#E53935"},
    {"IconAtlas", "Icon_FoodIncome", "Ad_Food_Title", "Ad_Food_Line", "#FB8C00"},
    {"IconAtlas", "Icon_NewCard", "Ad_Cards_Title", "Ad_Cards_Line", "#26A69A"},
};

}  // namespace

// Taken from the table, so a new row joins the network's random draw without another change.
int UIHouseAd::PromoCount() {
    return static_cast<int>(std::size(kPromos));
}

void UIHouseAd::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    const sw::GameObject& panel = gameObject();
    Bg = sw::FindWidget<sw::UiImage>(panel, "Bg");
    imgIcon = sw::FindWidget<sw::UiImage>(panel, "Promo/Tile/imgIcon");
    texTitle = sw::FindWidget<sw::UiText>(panel, "Promo/texTitle");
    texLine = sw::FindWidget<sw::UiText>(panel, "Promo/texLine");
    texSeconds = sw::FindWidget<sw::UiText>(panel, "Countdown/texSeconds");
    imgRing = sw::FindWidget<sw::UiImage>(panel, "Countdown/imgRing");
    texEarned = sw::FindWidget<sw::UiText>(panel, "texEarned");
    btnSkip = sw::FindWidget<sw::Button>(panel, "btnSkip");
    btnClose = sw::FindWidget<sw::Button>(panel, "btnClose");
    if (btnSkip)
        btnSkip->AddListener([this] { End(false); });
    if (btnClose)
        btnClose->AddListener([this] { End(ad_ && ad_->rewarded); });
}

void UIHouseAd::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    ad_ = std::dynamic_pointer_cast<UIHouseAdData>(data);
    if (!ad_)
        ad_ = std::make_shared<UIHouseAdData>();
    ended_ = false;
    // At least one second, so Tick never divides by zero and the advert does not start out
    // finished.
    total_ = std::max(1, ad_->seconds);
    remaining_ = total_;
    ShowPromo(ad_->promo);
    if (texEarned)
        texEarned->gameObject().SetActive(false);
    if (btnClose)
        btnClose->gameObject().SetActive(false);
    if (btnSkip)
        btnSkip->gameObject().SetActive(true);
    AudioManager::Instance().PauseMusic();
    // Draws the full count at once, before the timer's first update.
    Tick();
    // Adverts run on the player's time, whatever the game's speed.
    countdown_.Cancel();
    countdown_ = sw::timer::Start({.duration = static_cast<double>(total_),
                                   .time = sw::timer::TimeMode::Real,
                                   .owner = this,
                                   .onUpdate =
                                       [this](const sw::timer::Tick& t) {
                                           remaining_ = t.remaining;
                                           Tick();
                                       },
                                   .onComplete =
                                       [this] {
                                           // Set to exactly zero because finished() tests for it,
                                           // and the last update may have left a fraction.
                                           remaining_ = 0;
                                           Tick();
                                       }});
}

void UIHouseAd::ShowPromo(int promo) {
    // The index wraps round the table: with five rows, 7 shows the row at index 2.
    const Promo& p = kPromos[static_cast<size_t>(promo) % std::size(kPromos)];
    if (Bg)
        Bg->SetColor(sw::ParseHexColor(p.background).value_or(sw::Color::Black()));
    if (imgIcon)
        imgIcon->SetSprite(p.atlas, p.icon);
    if (texTitle)
        texTitle->SetKey(p.title);
    if (texLine)
        texLine->SetKey(p.line);
}

void UIHouseAd::Tick() {
    if (texSeconds)
        texSeconds->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0, remaining_)))));
    // With 3 of 12 seconds left the ring is a quarter full.
    if (imgRing)
        imgRing->SetFillAmount(static_cast<float>(remaining_ / total_));
    if (!finished())
        return;
    if (btnSkip)
        btnSkip->gameObject().SetActive(false);
    // The test for a hidden button makes the pop-in start once; without it a further Tick after
    // the end would shrink the button and start again.
    if (btnClose && !btnClose->gameObject().activeSelf()) {
        btnClose->gameObject().SetActive(true);
        btnClose->transform().SetLocalScale({0, 0, 1});
        sw::tween::DOScale(btnClose->transform(), 1, 0.3f)
            .SetEase(sw::tween::Ease::OutBack)
            .SetUpdate(true);
    }
    if (texEarned && ad_ && ad_->rewarded)
        texEarned->gameObject().SetActive(true);
}

void UIHouseAd::End(bool watched) {
    if (ended_)
        return;  // one answer per advert
    // Set before CloseUI, so that an OnClose caused by it finds the advert already ended and does
    // not answer false first.
    ended_ = true;
    countdown_.Cancel();
    // Moved into a local so the callback outlives the panel's hold on its data. It runs last,
    // after the panel has closed and the music has resumed, so it may open another screen.
    auto done = ad_ ? std::move(ad_->onDone) : nullptr;
    // Needs the countdown at zero as well as the caller's word.
    const bool earned = watched && finished();
    UIManager::Instance().CloseUI(this);
    AudioManager::Instance().ResumeMusic();
    if (done)
        done(earned);
}

void UIHouseAd::OnBackKey() {
    // During the countdown the back key acts as the skip button, afterwards as the close button.
    End(finished() && ad_ && ad_->rewarded);
}

void UIHouseAd::OnClose() {
    UIBase::OnClose();
    if (!ended_) {  // closed from outside (all pop-ups closed): no reward
        ended_ = true;
        // Without this answer the house network would go on believing an advert is showing, and no
        // further one would become ready.
        if (ad_ && ad_->onDone) {
            auto done = std::move(ad_->onDone);
            done(false);
        }
    }
}

}  // namespace Mirvane
