/*
 * Lets the player choose a size for one card's order and place it on a line. OnOpen looks up the
 * card and sets the size range, Up and Down move count, and RefreshUI paints price and buttons
 * from it. BeginMake runs the checks and hands Place to CloseUI as its callback; Place records the
 * size, announces the order and closes the panel. Whether an order is free depends on saved flags
 * read afresh at each use, not on panel state.
 */
#include "factoryui/UIProductionOrder.h"

#include "ads/BonusPanels.h"
#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/NumberFormat.h"
#include "core/Save.h"
#include "core/SoftFinger.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/UiBindings.h"
#include "core/Util.h"
#include "factoryui/FactoryFigures.h"
#include "factoryui/PanelBits.h"
#include "factoryui/UIProductionOrderAds.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "production/AutoFillBoost.h"
#include "production/PipelineManager.h"
#include "production/PipelineManager_A.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"
#include "production/ScratchcardRecord.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIProductionOrder);

using factory::Widget;

namespace {

bool InTutorial() {
    return !Save::Get(keys::FinishGuidance);
}

// The HUD's paper-order button, wherever the HUD's template keeps it.
sw::Transform* HudPaperButton() {
    // The result is null when there is no HUD or it has no such child.
    UIBase* hud = UIManager::Instance().GetUI("UIMain");
    return hud ? hud->transform().Find("bntPaper") : nullptr;
}

}  // namespace

void UIProductionOrder::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    Data<UIProductionOrderData>();
    const sw::GameObject& panel = gameObject();
    Bg = panel.transform().Find("Bg");
    Mask = Widget<sw::UiImage>(panel, "Mask");
    particle = factory::Child(panel, "Bg/bntMake/particle");
    imgIcon = Widget<sw::UiImage>(panel, "Bg/Card/imgIcon");
    texName = Widget<sw::UiText>(panel, "Bg/Card/texName");
    texQuantiry = Widget<sw::UiText>(panel, "Bg/Card/texQuantiry");
    texOdds = Widget<sw::UiText>(panel, "Bg/Card/texOdds");
    texTopPrize = Widget<sw::UiText>(panel, "Bg/Card/texTopPrize");
    texPrice = Widget<sw::UiText>(panel, "Bg/Card/texPrice");
    bntClose = Widget<sw::Button>(panel, "Bg/bntClose");
    bntMake = Widget<sw::Button>(panel, "Bg/bntMake");
    texMakePrice = Widget<sw::UiText>(panel, "Bg/bntMake/texMakePrice");
    texFree = factory::Child(panel, "Bg/bntMake/texFree");
    makeCash = factory::Child(panel, "Bg/bntMake/Cash");
    bntUnMake = Widget<sw::Button>(panel, "Bg/bntUnMake");
    texUnMakePrice = Widget<sw::UiText>(panel, "Bg/bntUnMake/texUnMakePrice");
    bntUp = Widget<sw::Button>(panel, "Bg/Size/bntUp");
    bntDown = Widget<sw::Button>(panel, "Bg/Size/bntDown");
    texCount = Widget<sw::UiText>(panel, "Bg/Size/texCount");
    MuteClickSound(bntMake);  // ordering plays its own sound
}

void UIProductionOrder::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    const UIProductionOrderData& order = Data<UIProductionOrderData>();
    card_ = DataManager::Instance().GetScratchcardData(order.s_data);
    factory::Show(particle, false);
    // The size starts at the minimum on every opening. Without a card the upper limit equals it,
    // which leaves no range to step through.
    count = minCount;
    maxCount = card_ ? ScratchcardRecord(*card_).DefaultMakeCount() : minCount;
    if (bntClose)
        closeListener_ = bntClose->AddListener([this] { CloseOnce(); });
    if (bntMake)
        makeListener_ = bntMake->AddListener([this] { BeginMake(); });
    if (bntUnMake)
        unMakeListener_ = bntUnMake->AddListener([this] { UnMake(); });
    if (bntDown)
        downListener_ = bntDown->AddListener([this] { Down(); });
    if (bntUp)
        upListener_ = bntUp->AddListener([this] { Up(); });
    if (Bg && Mask)
        Util::DoScaleWithMask(*Mask, *Bg, 0.8f);
    RefreshUI();
    if (!card_)
        return;  // logged by the table
    if (imgIcon)
        SetIcon(*imgIcon, AtlasType::ScratchcardAtlas, card_->Icon);
    if (texName)
        texName->SetKey(card_->Name);
    if (texPrice)
        texPrice->SetText(factory::Fill("${0}", NumberFormat::Num2String(card_->FacePrice)));
    if (texTopPrize)
        texTopPrize->SetText(factory::Fill("${0}", NumberFormat::Num2String(card_->TopPrize)));
    // Odds of zero or less leave the text as it is, so WinnerCycle gets positive values alone.
    if (texOdds && card_->Odds > 0)
        texOdds->SetText(factory::Fill("1:{0}", std::to_string(WinnerCycle(card_->Odds))));
}

void UIProductionOrder::OnClose() {
    UIBase::OnClose();
    // OnOpen adds these listeners at every opening, so one left behind would make a later tap act
    // twice. The first entry names std::pair, which fixes the element type for the plain braces
    // after it; each button must stand beside its own id.
    for (auto [button, id] : {std::pair{bntClose, closeListener_},
                              {bntMake, makeListener_},
                              {bntUnMake, unMakeListener_},
                              {bntUp, upListener_},
                              {bntDown, downListener_}})
        if (button)
            button->RemoveListener(id);
}

void UIProductionOrder::RefreshUI() {
    if (!card_)
        return;
    ScratchcardRecord record(*card_);
    // The tutorial's order and the first one after it cost nothing, and the button says so.
    const bool free = InTutorial() || !Save::Get(keys::FirstCreate);
    const std::string price = NumberFormat::Num2String(record.MakeMoney(count));
    // Both branches set the same five widgets, so a panel that changes from free to paid or back
    // keeps nothing of the old state.
    if (!free) {
        const bool affordable = record.CanMakeScratchcard(count);
        factory::Show(texMakePrice, true);
        factory::Show(makeCash, true);
        factory::Show(texFree, false);
        // An order the player cannot pay for swaps the make button for the one that leads to the
        // VIP bonus.
        factory::Show(bntMake, affordable);
        factory::Show(bntUnMake, !affordable);
        if (texMakePrice)
            texMakePrice->SetText(price);
        if (texUnMakePrice)
            texUnMakePrice->SetText(price);
    } else {
        factory::Show(bntMake, true);
        factory::Show(texFree, true);
        factory::Show(bntUnMake, false);
        factory::Show(texMakePrice, false);
        factory::Show(makeCash, false);
    }
    if (texCount)
        texCount->SetText(factory::Fill("+ {0}", std::to_string(count)));
    if (texQuantiry)
        texQuantiry->SetText(std::to_string(count));
}

void UIProductionOrder::Up() {
    factory::OrderStep step = factory::StepUp(count, maxCount);
    // A tip means the step was refused: the size stays and nothing is repainted.
    if (!step.tip.empty()) {
        TipsManager::Instance().ShowTips(step.tip);
        return;
    }
    count = step.count;
    RefreshUI();
}

void UIProductionOrder::Down() {
    // The lower bound is left to StepDown, while StepUp has to be given maxCount.
    factory::OrderStep step = factory::StepDown(count);
    if (!step.tip.empty()) {
        TipsManager::Instance().ShowTips(step.tip);
        return;
    }
    count = step.count;
    RefreshUI();
}

void UIProductionOrder::UnMake() {
    factory::Replay(particle);
    AudioManager::Instance().PlaySound("YX_button");
    OpenVipBonusPanel();
}

// One order per open panel: the make button's second tap during the closing animation places
// nothing, and an order the player can no longer pay (the price of this moment) offers the VIP
// bonus instead of charging below zero.
void UIProductionOrder::BeginMake() {
    factory::Replay(particle);
    AudioManager::Instance().PlaySound("YX_buy");
    // Burst and sound have started by now, so a tap in the tutorial is answered though it orders
    // nothing.
    if (InTutorial() || !card_)
        return;  // the tutorial's first order starts with its paper roll
    const UIProductionOrderData& order = Data<UIProductionOrderData>();
    const PipelineID line = N_ID2P_ID(order.numberID);
    const ScratchcardID kind = order.s_data;
    // A line without paper stops the order here unless auto-fill is running. This comes before the
    // money check, so a player short of both is sent to the paper button first.
    if (!PipelineManager_A::Instance().CanMakeScratchcard(line) && !IsAutoFilling()) {
        CloseUI([this] {
            TipsManager::Instance().ShowTips("目前流水线卷纸不足，需要先订购卷纸");
            // An open UIPipelinePanel answers this event by repainting its paper count.
            EventManager::Instance().Send(EventID::Paper);
            UIManager::Instance().CloseUI(this);
            UIManager::Instance().CloseUI("UIScratchcardPanel");
            ShowSoftFinger(HudPaperButton(), {0, -40, 0});
        });
        return;
    }
    // The tutorial has returned above, so one flag is enough here where RefreshUI tests two.
    const bool free = !Save::Get(keys::FirstCreate);
    if (!free && !ScratchcardRecord(*card_).CanMakeScratchcard(count)) {
        // Money may have been spent since the last paint; repainting swaps in the VIP button, and
        // the panel stays open.
        RefreshUI();
        return;
    }
    // The callback gets copies of size, kind and line, so it does not depend on the panel's count
    // or order data when it runs.
    const int size = count;
    CloseUI([this, kind, line, size] { Place(kind, line, size); });
}

void UIProductionOrder::Place(ScratchcardID card, PipelineID line, int size) {
    // Recorded before the event goes out, so that a listener reading the ordered count, as the
    // queue row's bar does, already finds this order.
    PipelineManager::RecordMakeCount(card, size);
    EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Begin, line, card, size});
    // From here on the method uses its parameters and no member, since the panel has been given up
    // for closing.
    UIManager::Instance().CloseUI(this);
    const PipelineData* row = PipelineRecord::Find(line);
    if (!row)
        return;
    const std::vector<OffLineCardData> orders = PipelineRecord(*row).GetOffLineCards();
    // The queue is read after the event. If this card heads it, the finish offer opens; behind an
    // order for another card it waits and no offer opens.
    if (!orders.empty() && orders.front().s_ID == card)
        OpenOrderFinish(card, static_cast<NumberID>(PipelineRecord(*row).Number()));
}

void UIProductionOrder::DoEvent(EventID eventID, const EventArgs& param) {
    UIBase::DoEvent(eventID, param);
    // Repaints price and buttons for the size already chosen; count is not reset.
    if (eventID == EventID::RefreshDataUI)
        RefreshUI();
}

}  // namespace Mirvane
