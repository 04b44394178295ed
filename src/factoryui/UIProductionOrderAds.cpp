/*
 * Shows what is left of one line's running order and ends or extends it for diamonds or an advert.
 * OpenOrderFinish packs the card kind and line number into the panel data, and OnOpen turns them
 * into the ids that later steps use. RefreshTime derives the time, the price and the advert's
 * effect from one reading, first at opening and then on a timer. Both purchase paths run inside
 * the CloseUI callback, and an immediate finish goes through FinishNow.
 */
#include "factoryui/UIProductionOrderAds.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/NumberFormat.h"
#include "core/RewardedAds.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "core/UiBindings.h"
#include "core/Util.h"
#include "factoryui/FactoryFigures.h"
#include "factoryui/PanelBits.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "production/PipelineManager.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"
#include "production/ScratchcardRecord.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIProductionOrderAds);

using factory::Widget;

// The line travels as a NumberID here; OnOpen converts it to the PipelineID that the production
// calls take.
void OpenOrderFinish(ScratchcardID card, NumberID line) {
    auto data = std::make_shared<UIProductionOrderAdsData>();
    data->s_data = card;
    data->numberID = line;
    UIManager::Instance().OpenUI<UIProductionOrderAds>(UILevel::PopUp, data);
}

namespace {

// The tutorial counts as running until FinishGuidance is saved. While it runs, ShowAds finishes
// the order without playing an advert.
bool InTutorial() {
    return !Save::Get(keys::FinishGuidance);
}

// Ends the line's running order now: what is left is made at once.
void FinishNow(PipelineID line, ScratchcardID card) {
    // The time entry goes before the event is sent, so a receiver that looks at the line on
    // MakeID::Finish does not find it still there.
    PipelineManager::Instance().RemoveTimeMap(line, card);
    EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Finish, line, card});
}

}  // namespace

void UIProductionOrderAds::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    Data<UIProductionOrderAdsData>();
    const sw::GameObject& panel = gameObject();
    Bg = panel.transform().Find("Bg");
    Mask = Widget<sw::UiImage>(panel, "Mask");
    imgIcon = Widget<sw::UiImage>(panel, "Bg/Card/imgIcon");
    texName = Widget<sw::UiText>(panel, "Bg/Card/texName");
    texQuantiry = Widget<sw::UiText>(panel, "Bg/Card/texQuantiry");
    texOdds = Widget<sw::UiText>(panel, "Bg/Card/texOdds");
    texTopPrize = Widget<sw::UiText>(panel, "Bg/Card/texTopPrize");
    texPrice = Widget<sw::UiText>(panel, "Bg/Card/texPrice");
    bntClose = Widget<sw::Button>(panel, "Bg/bntClose");
    bntDiamondMake = Widget<sw::Button>(panel, "Bg/bntDiamondMake");
    texDiamond = Widget<sw::UiText>(panel, "Bg/bntDiamondMake/texDiamond");
    texTime = Widget<sw::UiText>(panel, "Bg/Time/texTime");
    bntAds = Widget<sw::Button>(panel, "Bg/bntAds");
    texReduceTime = factory::Child(panel, "Bg/bntAds/texReduceTime");
    texFinish = factory::Child(panel, "Bg/bntAds/texFinish");
    particleAds = factory::Child(panel, "Bg/bntAds/particle");
    adBadge = factory::Child(panel, "Bg/bntAds/Ad");
    particle = factory::Child(panel, "Bg/bntDiamondMake/particle");
}

// The ids are stored before anything is computed, because RefreshTime reads p_ID and s_ID.
// Listeners are added on every opening and their handles kept, so that OnClose can take off
// exactly these.
void UIProductionOrderAds::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    const UIProductionOrderAdsData& order = Data<UIProductionOrderAdsData>();
    p_ID = N_ID2P_ID(order.numberID);
    s_ID = order.s_data;
    p_Data = PipelineRecord::Find(p_ID);
    s_Data = DataManager::Instance().GetScratchcardData(s_ID);
    factory::Show(particle, false);
    factory::Show(particleAds, false);
    factory::Show(adBadge, !InTutorial());
    if (Bg && Mask)
        Util::DoScaleWithMask(*Mask, *Bg, 0.8f);
    if (bntClose)
        closeListener_ = bntClose->AddListener([this] { CloseOnce(); });
    if (bntAds)
        adsListener_ = bntAds->AddListener([this] { ShowAds(); });
    if (bntDiamondMake)
        diamondListener_ = bntDiamondMake->AddListener([this] { UserDiamond(); });
    // This check stands after the listeners on purpose: with no table row the card stays unfilled,
    // but the close button still works.
    if (!s_Data || !p_Data)
        return;  // logged by the tables
    if (imgIcon)
        SetIcon(*imgIcon, AtlasType::ScratchcardAtlas, s_Data->Icon);
    if (texName)
        texName->SetKey(s_Data->Name);
    if (texQuantiry) {
        // The size of the order being finished (the player may have ordered fewer than the
        // counter's default); an order from before the size was recorded shows the default.
        const ScratchcardRecord card(*s_Data);
        const int ordered = card.RecordMakeCount();
        texQuantiry->SetText(std::to_string(ordered > 0 ? ordered : card.DefaultMakeCount()));
    }
    if (texPrice)
        texPrice->SetText(factory::Fill("${0}", NumberFormat::Num2String(s_Data->FacePrice)));
    if (texTopPrize)
        texTopPrize->SetText(factory::Fill("${0}", NumberFormat::Num2String(s_Data->TopPrize)));
    if (texOdds && s_Data->Odds > 0)
        texOdds->SetText(factory::Fill("1:{0}", std::to_string(WinnerCycle(s_Data->Odds))));
    // Fills the time, price and advert caption at once instead of leaving them blank until the
    // first tick.
    RefreshTime();
    const float minutes = factory::MinutesLeft(PipelineManager::RemianMakeCount(p_ID, s_ID),
                                               PipelineManager::GetTotalProductivity(p_ID, s_ID));
    // The duration is measured once, at opening: 12.5 minutes left gives a timer of 750 seconds.
    // Each tick reads the remaining count and the productivity afresh, so the shown figures follow
    // the line and not this first estimate.
    timer = sw::timer::Start({.duration = minutes * 60,
                              .interval = 1,
                              .time = sw::timer::TimeMode::Real,
                              .owner = this,
                              .onUpdate = [this](const sw::timer::Tick&) { RefreshTime(); }});
}

void UIProductionOrderAds::RefreshTime() {
    const float minutes = factory::MinutesLeft(PipelineManager::RemianMakeCount(p_ID, s_ID),
                                               PipelineManager::GetTotalProductivity(p_ID, s_ID));
    // Price and advert effect come from the same minutes, so the label and the outcome agree. With
    // 12.25 minutes left the time label gets 735 seconds, and at one diamond per started minute
    // the price is 13.
    dimondCoun = factory::FinishDiamonds(minutes);
    canFinish = factory::AdsFinishesOrder(dimondCoun);
    if (texTime)
        texTime->SetText(NumberFormat::Second2Times(static_cast<int>(minutes * 60)));
    if (texDiamond)
        texDiamond->SetText(std::to_string(dimondCoun));
    // Exactly one of the two captions is shown, so the button names what ShowAds will do: finish
    // the order or shorten the wait.
    factory::Show(texFinish, canFinish);
    factory::Show(texReduceTime, !canFinish);
}

void UIProductionOrderAds::OnClose() {
    UIBase::OnClose();
    // The tick captures this panel, so it has to stop here or it would go on writing to the labels
    // of a closed panel. The listeners go too, since the next OnOpen adds new ones and a tap would
    // otherwise be handled twice.
    timer.Cancel();
    if (bntClose)
        bntClose->RemoveListener(closeListener_);
    if (bntAds)
        bntAds->RemoveListener(adsListener_);
    if (bntDiamondMake)
        bntDiamondMake->RemoveListener(diamondListener_);
}

// The panel is closed when the advert answers: what the advert grants travels with the
// request, priced when it was asked for. A second tap while the panel closes asks nothing.
void UIProductionOrderAds::ShowAds() {
    factory::Replay(particleAds);
    CloseUI([this] {
        // Copied into locals because the advert's callback captures values only and never touches
        // the panel, which is closed by then.
        const PipelineID line = p_ID;
        const ScratchcardID card = s_ID;
        if (InTutorial()) {
            FinishNow(line, card);
            UIManager::Instance().CloseUI("UIPipelinePanel");
            UIManager::Instance().CloseUI(this);
            return;
        }
        // Fixes the promise the caption made: an order with 31 minutes left at the tap gets the
        // extra cards, even if it drops under 30 while the advert plays.
        const bool finishes = canFinish;
        UIManager::Instance().CloseUI(this);
        ShowRewardAds(AdsType::JL_OrderFinish, [line, card, finishes](bool watched) {
            if (!watched)
                return;
            if (finishes) {
                FinishNow(line, card);
                return;
            }
            const int extra =
                PipelineManager::GetOffLineMakeCount(line, card, factory::kAdsExtraSeconds);
            sw::log::Info("addCount" + std::to_string(extra));
            // The line's row is looked up again when the advert answers, since p_Data belongs to
            // the panel. This branch adds cards and sends no Finish event, so the order keeps
            // running.
            if (const PipelineData* row = PipelineRecord::Find(line))
                PipelineRecord(*row).AddScratchcard(extra, card);
        });
    });
}

// Spends the diamonds once: a tap during the closing animation is not a second purchase.
void UIProductionOrderAds::UserDiamond() {
    factory::Replay(particle);
    CloseUI([this] {
        RefreshTime();  // the price of this moment, not of the last tick
        // A balance equal to the price is enough: at a price of 13, 13 diamonds buy and 12 lead to
        // the diamond panel with nothing spent.
        if (DataManager::Instance().Diamond() < dimondCoun) {
            UIManager::Instance().OpenUI("UIDIAMONDSBONUS", UILevel::PopUp);
            UIManager::Instance().CloseUI(this);
            return;
        }
        AudioManager::Instance().PlaySound("YX_finish");
        // Spends the same amount that was just compared with the balance, and does so before
        // FinishNow changes the order from which the price is derived.
        DataManager::Instance().UseDiamond(dimondCoun);
        FinishNow(p_ID, s_ID);
        UIManager::Instance().CloseUI(this);
    });
}

}  // namespace Mirvane
