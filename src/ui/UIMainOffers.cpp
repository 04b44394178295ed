// The offer buttons' cycle: a cool-down on real time, then the button slides in and waits 30 s
// of game time with its ring draining, then slides out on its side and cools down again. A
// panel that closes or grants calls ClickAds. The income multiplier's button never leaves; its
// time is lowered every real second and grows with each income advert.
#include <algorithm>
#include <cmath>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/NumberFormat.h"
#include "core/PoolManager.h"
#include "core/Save.h"
#include "floor/PointManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/UiImage.h"
#include "progression/ResearchRecord.h"
#include "ui/UIMain.h"

namespace Mirvane {
namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr int kIncomeAdsForDiamonds = 3;  // the one after the third pays the diamonds
constexpr double kIncomeAdsDiamonds = 20;

// Ties an offer to its widgets by name. A null ring marks a button that has nothing to drain, and
// GetImg then returns null.
struct OfferWidgets {
    AdsKind kind;
    const char* button;
    const char* ring;  // drains while the button waits; the boosts' idle look
};
constexpr OfferWidgets kOfferWidgets[] = {
    {AdsKind::CashReward, "bntCashReward", "imaCashReward"},
    {AdsKind::FreeNote, "bntFreeNote", "imgFreeNote"},
    {AdsKind::Diamond, "bntDiamond", "imgDiamond"},
    {AdsKind::Boost, "bntBoost", "imgBoost"},
    {AdsKind::Income, "bntIncome", nullptr},
    {AdsKind::AutoFilling, "bntAuto", "imgAuto"},
    {AdsKind::Shop, "bntShop", "imgShop"},
};

const OfferWidgets* WidgetsOf(AdsKind kind) {
    for (const OfferWidgets& w : kOfferWidgets)
        if (w.kind == kind)
            return &w;
    return nullptr;
}

// Whole minutes of the double-time research, in seconds.
int ResearchedIncomeSeconds() {
    const ResearchData* research = DataManager::Instance().GetResearchData(ResearchID::双倍时间);
    if (!research)
        return 0;
    // The cast drops the fraction before the minutes become seconds: a value of 2.5 gives 2
    // minutes, so 120.
    return static_cast<int>(ResearchRecord(*research).CurBuffValue()) * 60;
}

}  // namespace

bool UIMain::IsBoost() {
    return Save::Get(keys::GetIsBoost);
}
bool UIMain::IsAutoFilling() {
    return Save::Get(keys::GetAutoFilling);
}
bool UIMain::IsShop() {
    return Save::Get(keys::GetIsShop);
}
int UIMain::IncomeRemainTime() {
    return Save::Get(keys::GetIncomeRemainTime);
}
bool UIMain::IsIncome() {
    return IncomeRemainTime() > 0;
}
int UIMain::IncomeAdsCount() {
    return Save::Get(keys::GetIncomeAds);
}

// The flags are saved, but the countdowns that clear them live only in adsCDMap. A flag that
// outlives its countdown stays set until it is dropped here or by another EndBoost.
void UIMain::ResetBoostFlags() const {
    Save::Set(keys::GetIsBoost, false);
    Save::Set(keys::GetAutoFilling, false);
    Save::Set(keys::GetIsShop, false);
}

sw::GameObject* UIMain::GetGo(AdsKind kind) const {
    const OfferWidgets* w = WidgetsOf(kind);
    return w ? Object(w->button) : nullptr;
}

sw::UiImage* UIMain::GetImg(AdsKind kind) const {
    const OfferWidgets* w = WidgetsOf(kind);
    return w && w->ring ? Image(w->ring) : nullptr;
}

bool UIMain::IsOffered(AdsKind kind) const {
    auto it = adsMap.find(kind);
    return it != adsMap.end() && it->second.IsActive();
}

// StartBoost keeps a running boost's countdown in this same map, so this is true during a boost as
// well as during a cool-down.
bool UIMain::IsCoolingDown(AdsKind kind) const {
    auto it = adsCDMap.find(kind);
    return it != adsCDMap.end() && it->second.IsActive();
}

void UIMain::InitAds() {
    ShowAds();
    WriteIncomeTime();
    incomeTimer_.Cancel();
    incomeTimer_ = sw::timer::Start({.duration = sw::timer::kForever,
                                     .interval = 1,
                                     .time = sw::timer::TimeMode::Real,
                                     .owner = this,
                                     .onUpdate = [this](const sw::timer::Tick&) {
                                         // The floor at zero keeps the saved time from going
                                         // negative. The tick and its Ads event go on even when no
                                         // time is left.
                                         Save::Set(keys::GetIncomeRemainTime,
                                                   std::max(0, IncomeRemainTime() - 1));
                                         WriteIncomeTime();
                                         EventManager::Instance().Send(EventID::Ads);
                                     }});
}

void UIMain::StartOffers() {
    SetShown("bntIncome", true);
    // Every cycling button waits out of sight on its side until its first cool-down ends.
    for (AdsKind kind : kCyclingAds) {
        sw::GameObject* button = GetGo(kind);
        if (!button || IsOffered(kind) || IsCoolingDown(kind))
            continue;  // already cycling: the tutorial's end is told twice at most
        button->SetActive(true);
        sw::Vector3 at = button->transform().localPosition();
        // Only x is moved out to the side; y and z stay as laid out, because SlideButton later
        // changes x alone.
        button->transform().SetLocalPosition({GetExitX(kind), at.y, at.z});
        adsCDMap[kind] = {};
        AdsCD(kind);
    }
}

// Starts the wait that ends in OpenAds. One timer per kind is kept, so a wait already in the map
// is cancelled before the new one takes its place.
void UIMain::AdsCD(AdsKind kind) {
    adsCDMap[kind].Cancel();
    adsCDMap[kind] = sw::timer::After(
        GetCDTime(kind), [this, kind] { OpenAds(kind); }, sw::timer::TimeMode::Real, this);
}

// Turns a finished cool-down into a waiting offer. Without a button it returns early and starts no
// timer, which ends the cycle for that kind.
void UIMain::OpenAds(AdsKind kind) {
    sw::GameObject* button = GetGo(kind);
    if (!button)
        return;
    button->SetActive(true);
    SlideButton(kind, true);
    // This has to come before the new timer is stored in adsMap, since it cancels and erases
    // whatever both maps hold for the kind.
    CheckMap(kind);
    adsMap[kind] = AdsTiming(kind, *button, GetImg(kind));
    if (kind == AdsKind::CashReward)
        BringRichMan();
    static constexpr std::pair<AdsKind, const char*> kBoostWidgets[] = {
        {AdsKind::Boost, "rtBoost"}, {AdsKind::AutoFilling, "rtAuto"}, {AdsKind::Shop, "rtShop"}};
    // A boost's button comes back as a plain offer, so its countdown group must not show over the
    // idle ring.
    for (const auto& [boost, widget] : kBoostWidgets)
        if (boost == kind)
            SetShown(widget, false);
}

// Runs the offer's waiting time and returns the timer for the caller to store under the same kind.
// If it runs out untouched, the button slides out and AdsCD begins the next round.
sw::timer::Timer UIMain::AdsTiming(AdsKind kind, sw::GameObject&, sw::UiImage* image) {
    const double shown = GetShowTime(kind);
    if (image)
        image->SetFillAmount(1);
    // The timer can outlive the image, so the callback holds a handle and asks it again on each
    // tick. With 12 s left of 30 the ring is filled to 0.4.
    sw::Handle<sw::UiImage> ring(image);
    return sw::timer::Start({.duration = shown,
                             .time = sw::timer::TimeMode::Game,
                             .owner = this,
                             .onUpdate =
                                 [ring, shown](const sw::timer::Tick& tick) {
                                     if (sw::UiImage* fill = ring.Get())
                                         fill->SetFillAmount(
                                             static_cast<float>(tick.remaining / shown));
                                 },
                             .onComplete =
                                 [this, kind] {
                                     if (kind == AdsKind::CashReward)
                                         EventManager::Instance().Send(EventID::ExitDance);
                                     SlideButton(kind, false);
                                     adsMap.erase(kind);
                                     AdsCD(kind);
                                 }});
}

// Leaves the kind neither offered nor cooling down. The caller has to start the next timer itself,
// or the button's cycle stops.
void UIMain::CheckMap(AdsKind kind) {
    for (auto* routines : {&adsMap, &adsCDMap})
        if (auto it = routines->find(kind); it != routines->end()) {
            it->second.Cancel();
            routines->erase(it);
        }
}

// For the three boosts needHide picks the outcome: Shop with false starts the boost and keeps its
// button in place, while Shop with true sends the button away to cool down. Income ignores the
// flag and never reaches the slide or the cool-down.
void UIMain::ClickAds(AdsKind kind, bool needHide) {
    const bool boost =
        kind == AdsKind::Shop || kind == AdsKind::AutoFilling || kind == AdsKind::Boost;
    if (boost && !needHide) {
        StartBoost(kind);
        return;
    }
    if (kind == AdsKind::Income) {
        IncomeAds();
        return;
    }
    CheckMap(kind);
    SlideButton(kind, false);
    // The waiting timer was cancelled by CheckMap and its completion will not run, so the event it
    // would have sent goes out here.
    if (kind == AdsKind::CashReward)
        EventManager::Instance().Send(EventID::ExitDance);
    AdsCD(kind);
}

// Counts income adverts in rounds of four. The saved count goes 1, 2, 3; the next advert makes it
// 4, which is over the limit, so the count returns to 0 and the diamonds are paid. Income time is
// added on all four.
void UIMain::IncomeAds() {
    int watched = IncomeAdsCount() + 1;
    if (watched > kIncomeAdsForDiamonds) {
        watched = 0;
        // AddReward takes a first argument of 1 as money and anything else as diamonds, so the 2
        // selects diamonds.
        EventManager::Instance().Send(EventID::AddReward, {2, kIncomeAdsDiamonds});
    }
    Save::Set(keys::GetIncomeAds, watched);
    const int added = AddIncomeTime + ResearchedIncomeSeconds();
    // The researched seconds are added on top of the fixed step, and the total stops at
    // MaxIncomeTime; time above that is lost.
    Save::Set(keys::GetIncomeRemainTime, std::min(IncomeRemainTime() + added, MaxIncomeTime));
    WriteIncomeTime();
}

void UIMain::WriteIncomeTime() const {
    SetText("texIncomeTime", NumberFormat::Second2Times_1(IncomeRemainTime()));
}

void UIMain::SlideButton(AdsKind kind, bool in) {
    sw::GameObject* button = GetGo(kind);
    if (!button || kind == AdsKind::Income)
        return;
    sw::Transform& t = button->transform();
    // A slide still under way is killed first, or two tweens would pull x in opposite directions.
    // SetTarget below ties the new tween to the same key, so the next call can find it.
    sw::tween::Kill(&t);
    sw::tween::DOLocalMoveX(t, in ? 0 : GetExitX(kind), kSlideSeconds)
        .SetTarget(&t)
        .SetLink(button);
}

void UIMain::BringRichMan() const {
    if (!PoolManager::HasInstance() || !PoolManager::Instance().HasPool("RichMan") ||
        !PointManager::HasInstance())
        return;  // a HUD without the shop floor: nobody to bring
    PointNode* door = PointManager::Instance().FindNode(RichManArea::土豪消失点);
    if (!door)
        return;
    PoolManager::Instance().CreateObj<PoolObj>("RichMan", door->Position());
}

}  // namespace Mirvane
