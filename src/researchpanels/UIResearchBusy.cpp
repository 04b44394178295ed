/*
 * Shows the research that is holding up a new one and sells its early finish for diamonds. Open
 * hands over the running item, OnOpen fills in what stays fixed, and Update renews the price,
 * buttons, time and ring. The panel closes after a tap on the finish button or once Update sees
 * that the item is no longer running.
 */
#include "researchpanels/UIResearchBusy.h"

#include <algorithm>

#include "ads/BonusPanels.h"
#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/NumberFormat.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/ResearchItemRecord.h"
#include "progression/ResearchManager.h"
#include "researchpanels/ResearchTexts.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIResearchBusy);

UIResearchBusy* UIResearchBusy::Open(const ResearchItemData& running) {
    auto data = std::make_shared<UIResearchBusyData>();
    // Keeps the address of the record, which must outlive the panel.
    data->r_data = &running;
    return UIManager::Instance().OpenUI<UIResearchBusy>(UILevel::PopUp, data);
}

void UIResearchBusy::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    const sw::GameObject& panel = gameObject();
    Mask = sw::FindWidget<sw::UiImage>(panel, "Mask");
    Bg = panel.transform().Find("Bg");
    imgIcon = sw::FindWidget<sw::UiImage>(panel, "Bg/Ring/imgIcon");
    texName = sw::FindWidget<sw::UiText>(panel, "Bg/texName");
    texTime = sw::FindWidget<sw::UiText>(panel, "Bg/Ring/texTime");
    imgRing = sw::FindWidget<sw::UiImage>(panel, "Bg/Ring/imgRing");
    btnFinish = sw::FindWidget<sw::Button>(panel, "Bg/btnFinish");
    btnUnFinish = sw::FindWidget<sw::Button>(panel, "Bg/btnUnFinish");
    texPrice = sw::FindWidget<sw::UiText>(panel, "Bg/btnFinish/texPrice");
    texUnPrice = sw::FindWidget<sw::UiText>(panel, "Bg/btnUnFinish/texUnPrice");
    if (sw::Transform* t = panel.transform().Find("Bg/particle"))
        particle = &t->gameObject();
}

void UIResearchBusy::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    auto listen = [this](sw::Button* button, std::function<void()> action) {
        // The id is kept with its button so that OnClose can remove exactly this listener.
        if (button)
            listeners_.emplace_back(button, button->AddListener(std::move(action)));
    };
    listen(btnFinish, [this] { OnFinish(); });
    listen(btnUnFinish, [this] { OnUnFinish(); });
    listen(sw::FindWidget<sw::Button>(gameObject(), "Bg/btnClose"), [this] { Close(); });
    ShowObject(particle, false);
    if (const ResearchItemData* item = Data<UIResearchBusyData>().r_data) {
        if (imgIcon)
            imgIcon->SetSprite("IconAtlas", item->IconName);
        if (texName)
            texName->SetKey(item->Name);
    }
    if (Bg && Mask)
        Util::DoScaleWithMask(*Mask, *Bg, 0.8f);
    // Fills in the numbers without waiting for the next frame, provided m_HandleAble is already
    // set.
    Update();
}

void UIResearchBusy::Update() {
    const ResearchItemData* item = Data<UIResearchBusyData>().r_data;
    // While m_HandleAble is off, neither the numbers nor the automatic close below run.
    if (!item || !m_HandleAble)
        return;
    if (!IsResearching(*item)) {
        Close();  // it finished on its own: there is nothing left to hurry
        return;
    }
    const int price = FinishPrice(*item);
    SetLabel(texPrice, std::to_string(price));
    SetLabel(texUnPrice, std::to_string(price));
    // Exactly the price is enough: with 20 diamonds and a price of 20, btnFinish is the one shown.
    const bool enough = DataManager::Instance().Diamond() >= price;
    ShowWidget(btnFinish, enough);
    ShowWidget(btnUnFinish, !enough);
    // Keeps an overrun clock from giving a negative time and a negative ring fill.
    const int remaining = std::max(0, ResearchItemRecord(*item).RemainingTime());
    SetLabel(texTime, NumberFormat::Second2Times_1(remaining));
    // The ring empties as time runs out: 30 seconds left of 120 fill 0.25 of it. A Duration of 0
    // would divide by zero, so the ring is then left alone.
    if (imgRing && item->Duration > 0)
        imgRing->SetFillAmount(static_cast<float>(remaining) / static_cast<float>(item->Duration));
}

void UIResearchBusy::OnFinish() {
    AudioManager::Instance().PlaySound("YX_finish");
    Replay(particle);
    const ResearchItemData* item = Data<UIResearchBusyData>().r_data;
    // Once per running research and only with the diamonds for it: a second tap while the
    // panel closes finds it finished.
    if (item && IsResearching(*item) && DataManager::Instance().Diamond() >= FinishPrice(*item))
        ResearchManager::Instance().CompleteByDiamond(*item);
    // Closes whether or not the payment went through.
    Close();
}

// Leaves this panel open, so if the player comes back with enough diamonds, the next Update swaps
// in btnFinish.
void UIResearchBusy::OnUnFinish() {
    Replay(particle);
    OpenDiamondBonusPanel();
}

void UIResearchBusy::Close() {
    ShrinkAndClose(Mask, Bg);
}

void UIResearchBusy::OnClose() {
    UIBase::OnClose();
    // Matches the listeners added in OnOpen, so that opening the panel again does not double them.
    for (auto& [button, id] : listeners_)
        button->RemoveListener(id);
    listeners_.clear();
}

}  // namespace Mirvane
