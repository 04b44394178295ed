/*
 * Shows one queued order of a line. Init fills the row, and for the running order it also starts a
 * one-second real-time timer whose ticks call RefreshTime. Time and bar are worked out anew from
 * the production manager at each tick, not from the timer's own count, so they follow a change in
 * productivity. AdsShow looks the queue up again when pressed, before it opens the finish offer.
 */
#include "factoryui/UIProcudeCardItem.h"

#include "core/AudioManager.h"
#include "core/NumberFormat.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/UiBindings.h"
#include "factoryui/FactoryFigures.h"
#include "factoryui/PanelBits.h"
#include "factoryui/UIProductionOrderAds.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "production/PipelineManager.h"
#include "production/PipelineRecord.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIProcudeCardItem);

using factory::Widget;

void UIProcudeCardItem::Awake() {
    const sw::GameObject& row = gameObject();
    imgIcon = Widget<sw::UiImage>(row, "imgIcon");
    texName = Widget<sw::UiText>(row, "texName");
    objTime = factory::Child(row, "objTime");
    texProcedeTime = Widget<sw::UiText>(row, "objTime/texProcedeTime");
    imgTime_F = Widget<sw::UiImage>(row, "objTime/Bar/imgTime_F");
    objWaitng = factory::Child(row, "objWaitng");
    bntAdsShow = Widget<sw::Button>(row, "bntAdsShow");
    if (bntAdsShow)
        bntAdsShow->AddListener([this] { AdsShow(); });
}

void UIProcudeCardItem::Init(PipelineID line, const ScratchcardData& card, bool isMake) {
    p_ID = line;
    s_Data = &card;
    isMake_ = isMake;
    if (imgIcon)
        SetIcon(*imgIcon, AtlasType::ScratchcardAtlas, card.Icon);
    if (texName)
        texName->SetKey(card.Name);
    factory::Show(objTime, isMake);
    factory::Show(objWaitng, !isMake);
    // A reused row could still hold the timer of its earlier order, so it is stopped before a
    // waiting row returns.
    timer.Cancel();
    if (!isMake)
        return;
    RefreshTime();
    const ScratchcardID kind = TryParseEnum<ScratchcardID>(card.ID).value_or(ScratchcardID::None);
    const float perMinute = PipelineManager::GetTotalProductivity(line, kind);
    const int remaining = PipelineManager::RemianMakeCount(line, kind);
    // MinutesLeft is in minutes and the timer in seconds: 2.5 minutes make a duration of 150.
    timer = sw::timer::Start({.duration = factory::MinutesLeft(remaining, perMinute) * 60,
                              .interval = 1,
                              .time = sw::timer::TimeMode::Real,
                              .owner = this,
                              .onUpdate = [this](const sw::timer::Tick&) { RefreshTime(); }});
}

void UIProcudeCardItem::RefreshTime() {
    if (!s_Data)
        return;
    // An ID that names no enum value becomes None instead of failing.
    const ScratchcardID kind =
        TryParseEnum<ScratchcardID>(s_Data->ID).value_or(ScratchcardID::None);
    const int remaining = PipelineManager::RemianMakeCount(p_ID, kind);
    const float minutes =
        factory::MinutesLeft(remaining, PipelineManager::GetTotalProductivity(p_ID, kind));
    if (texProcedeTime)
        texProcedeTime->SetText(NumberFormat::Second2Times(static_cast<int>(minutes * 60)));
    const int ordered = PipelineManager::GetRecordMakeCount(kind);
    // The bar shrinks as cards are made: 30 left of 120 ordered gives 0.25. The cast avoids
    // integer division, and a recorded count of zero gives an empty bar.
    if (imgTime_F)
        imgTime_F->SetFillAmount(ordered > 0 ? static_cast<float>(remaining) / ordered : 0);
}

void UIProcudeCardItem::AdsShow() {
    AudioManager::Instance().PlaySound("YX_button");
    if (!s_Data)
        return;
    const PipelineData* line = PipelineRecord::Find(p_ID);
    const std::vector<OffLineCardData> orders =
        line ? PipelineRecord(*line).GetOffLineCards() : std::vector<OffLineCardData>{};
    const ScratchcardID kind =
        TryParseEnum<ScratchcardID>(s_Data->ID).value_or(ScratchcardID::None);
    // An unknown line has given an empty list, so it ends here and line is not null below.
    if (orders.empty() || orders.front().s_ID != kind) {
        TipsManager::Instance().ShowTips("请优先点击第一个正在制作的刮刮乐");
        return;
    }
    OpenOrderFinish(kind, static_cast<NumberID>(PipelineRecord(*line).Number()));
}

void UIProcudeCardItem::OnRecycle() {
    // The callback holds this row, so the timer must not go on ticking once the row is in the
    // pool.
    timer.Cancel();
    s_Data = nullptr;
    isMake_ = false;
}

}  // namespace Mirvane
