// The three timed boosts an advert buys: more customers, automatic paper, double purchases.
// While one runs its button stays put and shows the time left on a ring of its own instead of
// the idle ring; when it ends the flag drops, the button leaves and its cool-down restarts.
#include <cmath>

#include "core/EventManager.h"
#include "core/NumberFormat.h"
#include "core/Save.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "ui/PaperStock.h"
#include "ui/UIMain.h"

namespace Mirvane {
namespace {

struct BoostWidgets {
    AdsKind kind;
    double seconds;  // real time the boost runs
    const keys::Key<keys::Kind::Bool>* flag;
    const char* idle;     // the button's waiting ring
    const char* running;  // the boost's countdown group
    const char* ring;
    const char* time;
};

const BoostWidgets* BoostOf(AdsKind kind) {
    static const BoostWidgets kBoosts[] = {
        {AdsKind::Boost, 120, &keys::GetIsBoost, "imgBoost", "rtBoost", "img_Boost_F",
         "texBoostTime"},
        {AdsKind::AutoFilling, 900, &keys::GetAutoFilling, "imgAuto", "rtAuto", "img_Auto_F",
         "texAutoTime"},
        {AdsKind::Shop, 300, &keys::GetIsShop, "imgShop", "rtShop", "img_Shop_F", "texBShopTime"},
    };
    for (const BoostWidgets& b : kBoosts)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

}  // namespace

void UIMain::StartBoost(AdsKind kind) {
    const BoostWidgets* boost = BoostOf(kind);
    if (!boost)
        return;
    SetShown(boost->running, true);
    if (sw::UiImage* ring = Image(boost->ring))
        ring->SetFillAmount(1);
    SetShown(boost->idle, false);
    CheckMap(kind);
    // The advert may have outlasted the button's 30 s: the boost shows where it can be seen.
    SlideButton(kind, true);
    Save::Set(*boost->flag, true);
    if (kind == AdsKind::AutoFilling) {
        EventManager::Instance().Send(EventID::Paper);
        FeedEveryLine();
    }
    const double seconds = boost->seconds;
    adsCDMap[kind] = sw::timer::Start(
        {.duration = seconds,
         .time = sw::timer::TimeMode::Real,
         .owner = this,
         .onUpdate =
             [this, boost, seconds](const sw::timer::Tick& tick) {
                 if (tick.remaining <= 0)
                     return;
                 SetText(boost->time,
                         NumberFormat::Second2Times_1(static_cast<int>(std::ceil(tick.remaining))));
                 if (sw::UiImage* ring = Image(boost->ring))
                     ring->SetFillAmount(static_cast<float>(tick.remaining / seconds));
             },
         .onComplete = [this, kind] { EndBoost(kind); }});
}

void UIMain::EndBoost(AdsKind kind) {
    const BoostWidgets* boost = BoostOf(kind);
    Save::Set(*boost->flag, false);
    SlideButton(kind, false);
    SetShown(boost->running, false);
    SetShown(boost->idle, true);
    if (kind == AdsKind::AutoFilling)
        EventManager::Instance().Send(EventID::Paper);  // the paper button shows the need again
    AdsCD(kind);
}

}  // namespace Mirvane
