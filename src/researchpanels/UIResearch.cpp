/*
 * Shows one topic's items as selectable nodes and, below them, the group of widgets that fits the
 * selected item's state. Open passes the topic and an optional item through UIResearchData, OnInit
 * finds the widgets, and OnOpen adds the listeners, loads the items and builds the tree. Selecting
 * a node leads through OnSelect to ShowSelection, which is also run again after a purchase or a
 * data event. While the selected item is being researched, Update keeps its price and time
 * current. CurSelectData and CurSelectUI are shared by all these steps and are cleared when the
 * nodes are recycled.
 */
#include "researchpanels/UIResearch.h"

#include <algorithm>

#include "ads/BonusPanels.h"
#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/LocalizationManager.h"
#include "core/NumberFormat.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/ResearchItemRecord.h"
#include "progression/ResearchManager.h"
#include "researchpanels/ResearchItemUI.h"
#include "researchpanels/ResearchTexts.h"
#include "researchpanels/UIResearchBusy.h"
#include "researchpanels/UIResearchMain.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIResearch);

namespace {
// Nodes must be recycled under the same pool name they were created with, so both calls use this
// constant.
constexpr const char* kNodePool = "ResearchItemUI";
}  // namespace

UIResearch* UIResearch::Open(const ResearchUIData& topic, const ResearchItemData* preselect) {
    auto data = std::make_shared<UIResearchData>();
    // Only the addresses are kept, here and for the preselected item, so both records must outlive
    // the panel.
    data->data = &topic;
    data->Default = preselect;
    return UIManager::Instance().OpenUI<UIResearch>(UILevel::PopUp, data);
}

void UIResearch::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    const sw::GameObject& panel = gameObject();
    Mask = sw::FindWidget<sw::UiImage>(panel, "Mask");
    Bg = panel.transform().Find("Bg");
    texTitle = sw::FindWidget<sw::UiText>(panel, "Bg/Header/texTitle");
    toggleGroup = sw::FindWidget<sw::ToggleGroup>(panel, "Bg/Tree");
    Pos.clear();
    // A slot missing from the template is still stored, as null, so that a position in Pos equals
    // an item's Index: Index 3 belongs to Pos_3.
    for (int i = 0; i < kSlots; ++i)
        Pos.push_back(panel.transform().Find("Bg/Tree/Pos_" + std::to_string(i)));
    imgIcon = sw::FindWidget<sw::UiImage>(panel, "Bg/Info/imgIcon");
    texName = sw::FindWidget<sw::UiText>(panel, "Bg/Info/texName");
    texDes = sw::FindWidget<sw::UiText>(panel, "Bg/Info/texDes");
    objDone = FindChildObject(panel, "Bg/Info/objDone");
    objLock = FindChildObject(panel, "Bg/Info/objLock");
    objDoing = FindChildObject(panel, "Bg/Info/objDoing");
    objStart = FindChildObject(panel, "Bg/Info/objStart");
    texNeed = sw::FindWidget<sw::UiText>(panel, "Bg/Info/objLock/texNeed");
    texInfo = sw::FindWidget<sw::UiText>(panel, "Bg/Info/objDoing/Row/texInfo");
    // The start and finish actions each have two buttons, one for enough currency and one for too
    // little, and only one of the pair is shown at a time.
    btnDiamond = sw::FindWidget<sw::Button>(panel, "Bg/Info/objDoing/btnDiamond");
    btnUnDiamond = sw::FindWidget<sw::Button>(panel, "Bg/Info/objDoing/btnUnDiamond");
    texDiamond = sw::FindWidget<sw::UiText>(panel, "Bg/Info/objDoing/btnDiamond/texDiamond");
    texUnDiamond = sw::FindWidget<sw::UiText>(panel, "Bg/Info/objDoing/btnUnDiamond/texUnDiamond");
    texTime = sw::FindWidget<sw::UiText>(panel, "Bg/Info/objStart/Row/texTime");
    btnBuy = sw::FindWidget<sw::Button>(panel, "Bg/Info/objStart/btnBuy");
    btnUnBuy = sw::FindWidget<sw::Button>(panel, "Bg/Info/objStart/btnUnBuy");
    texPrice = sw::FindWidget<sw::UiText>(panel, "Bg/Info/objStart/btnBuy/texPrice");
    texUnPrice = sw::FindWidget<sw::UiText>(panel, "Bg/Info/objStart/btnUnBuy/texUnPrice");
    particle = FindChildObject(panel, "Bg/particle");
}

void UIResearch::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    const sw::GameObject& panel = gameObject();
    // Remembers each listener's id for OnClose. Missing buttons are never stored, so OnClose can
    // use the pointers without a null check.
    auto listen = [this](sw::Button* button, std::function<void()> action) {
        if (button)
            listeners_.emplace_back(button, button->AddListener(std::move(action)));
    };
    listen(sw::FindWidget<sw::Button>(panel, "Mask"), [this] { Close(); });
    listen(sw::FindWidget<sw::Button>(panel, "Bg/btnClose"), [this] { Close(); });
    listen(btnBuy, [this] { OnBuyClick(); });
    listen(btnUnBuy, [this] { OnUnBuyClick(); });
    listen(btnDiamond, [this] { OnDiamondClick(); });
    // Both diamond buttons run the same handler, which checks the balance again at the tap instead
    // of relying on which button was showing.
    listen(btnUnDiamond, [this] { OnDiamondClick(); });
    listen(sw::FindWidget<sw::Button>(panel, "Bg/Info/objDone/btnMove2"),
           [this] { OnMove2Click(); });
    listen(sw::FindWidget<sw::Button>(panel, "Bg/Info/objLock/btnUnlock"),
           [this] { OnUnlockClick(); });
    ShowObject(particle, false);
    UIResearchMain::CoverWhileOpen(true);
    if (Bg && Mask)
        Util::DoScaleWithMask(*Mask, *Bg, 0.8f);
    const UIResearchData& opened = Data<UIResearchData>();
    if (opened.data && texTitle)
        texTitle->SetKey(opened.data->Name);
    // Must come before RefreshUI, which builds its nodes from this list. Without a topic the list
    // is empty and no node is made.
    itemDatas = opened.data ? DataManager::Instance().GetResearchItemDatasByID(opened.data->StudyID)
                            : std::vector<const ResearchItemData*>{};
    RefreshUI();
    AudioManager::Instance().PlaySound("YX_out");
}

// Rebuilds the whole tree from itemDatas. The old nodes go back to the pool first, which also
// drops the selection, so the choice at the end starts again from the preselected item or the
// first node.
void UIResearch::RefreshUI() {
    HideGroups();
    RecycleNodes();
    for (sw::Transform* slot : Pos)
        if (slot)
            slot->gameObject().SetActive(false);
    for (const ResearchItemData* item : itemDatas) {
        // Valid positions run from 0 to kSlots - 1. An item with Index 9 gets the last slot, while
        // one with -1 or 10 gets null and is skipped.
        sw::Transform* slot = item->Index >= 0 && item->Index < kSlots ? Pos[item->Index] : nullptr;
        if (!slot)
            continue;
        auto* node = PoolManager::Instance().CreateObj<ResearchItemUI>(kNodePool, slot);
        if (!node)
            continue;
        // A pooled node may still carry the placement of its last use, so it is set back to the
        // slot's origin at full size.
        node->transform().SetLocalPosition({0, 0, 0});
        node->transform().SetLocalScale({1, 1, 1});
        slot->gameObject().SetActive(true);
        if (sw::Toggle* toggle = node->toggle())
            toggle->SetGroup(toggleGroup);
        node->Init(*item, [this](const ResearchItemData& data, bool on, ResearchItemUI& ui) {
            OnSelect(data, on, ui);
        });
        items.push_back(node);
    }
    ResearchItemUI* chosen = items.empty() ? nullptr : items.front();
    // The preselected item wins only if it got a node above; otherwise the first node stays
    // chosen.
    if (const ResearchItemData* preselect = Data<UIResearchData>().Default)
        if (ResearchItemUI* node = GetItem(*preselect))
            chosen = node;
    if (chosen && chosen->toggle()) {
        // A toggle that is already on has no change left to report, so the selection is made
        // directly. Otherwise switching it on is left to reach OnSelect through the callback given
        // to Init.
        if (chosen->toggle()->isOn())
            OnSelect(*chosen->_data, true, *chosen);
        else
            chosen->toggle()->SetIsOn(true);
    }
}

ResearchItemUI* UIResearch::GetItem(const ResearchItemData& item) const {
    for (ResearchItemUI* node : items)
        if (node->_data == &item)
            return node;
    return nullptr;
}

void UIResearch::HideGroups() {
    ShowObject(objDone, false);
    ShowObject(objLock, false);
    ShowObject(objDoing, false);
    ShowObject(objStart, false);
}

void UIResearch::OnSelect(const ResearchItemData& item, bool isOn, ResearchItemUI& node) {
    if (!isOn) {
        // When the selection moves, the old node's off and the new node's on may come in either
        // order. If the on came first, CurSelectUI is already the new node, and the late off must
        // not hide its details.
        if (CurSelectUI == &node) {
            HideGroups();
            isShowInfo = false;
        }
        return;
    }
    CurSelectData = &item;
    CurSelectUI = &node;
    ShowSelection();
}

// Shows one of the four groups, or none without a selection. The order of the tests matters: done
// comes before locked, locked before running, and what passes them all can be started. Each early
// return keeps a later group from appearing beside the first.
void UIResearch::ShowSelection() {
    HideGroups();
    isShowInfo = CurSelectData != nullptr;
    if (!CurSelectData)
        return;
    const ResearchItemData& item = *CurSelectData;
    ResearchItemRecord record(item);
    if (imgIcon)
        imgIcon->SetSprite("IconAtlas", item.IconName);
    if (texName)
        texName->SetKey(item.Name);
    if (texDes)
        texDes->SetKey(item.Des);
    if (record.IsUnlocked()) {
        ShowObject(objDone, true);
        return;
    }
    if (!record.IsConditionMet()) {
        // The line about the missing prerequisite takes the place of the description.
        if (texDes)
            texDes->SetText("");
        const ConditionData* need = record.CurCondition();
        const ResearchItemData* prerequisite =
            need ? DataManager::Instance().GetResearchItemData(need->ID) : nullptr;
        std::string text = AsLocalization("你需要");
        // The first ** in the localized text marks where the name goes. With the name N, a text
        // "A**B" becomes "A NB". A text without the mark is shown as it is, and an unknown
        // prerequisite leaves just the space.
        if (size_t at = text.find("**"); at != std::string::npos)
            text.replace(at, 2, " " + (prerequisite ? AsLocalization(prerequisite->Name) : ""));
        SetLabel(texNeed, text);
        ShowObject(objLock, true);
        return;
    }
    if (IsResearching(item)) {
        ShowObject(objDoing, true);
        // This works only after objDoing is shown, as Update returns at once while that group is
        // inactive.
        Update();  // the price and time at once, not a frame later
        return;
    }
    const std::string price = NumberFormat::Num2String(record.CurPrice());
    // Both buttons get the price, since a change in money may swap them.
    SetLabel(texPrice, price);
    SetLabel(texUnPrice, price);
    const bool free = item.ID == kTutorialResearchItem;
    // Having exactly the price is enough: at a price of 500, 500 shows btnBuy and 499 shows
    // btnUnBuy. The tutorial item shows btnBuy whatever the player holds.
    const bool shortOfMoney = !free && DataManager::Instance().Money() < record.CurPrice();
    ShowWidget(btnBuy, !shortOfMoney);
    ShowWidget(btnUnBuy, shortOfMoney);
    SetLabel(texTime, NumberFormat::Second2Times(record.CurDuration()));
    ShowObject(objStart, true);
}

void UIResearch::Update() {
    // The visible group serves as the state here: there is nothing to count down unless the
    // selected item is shown as running.
    if (!CurSelectData || !objDoing || !objDoing->activeSelf())
        return;
    if (!IsResearching(*CurSelectData)) {
        ShowSelection();  // it finished while the player watched
        return;
    }
    // Worked out anew on each update because it depends on the time left.
    const int price = FinishPrice(*CurSelectData);
    SetLabel(texDiamond, std::to_string(price));
    SetLabel(texUnDiamond, std::to_string(price));
    // The time left can pass zero while the item still counts as running, so -2 is shown as 0.
    SetLabel(texInfo, NumberFormat::Second2Times(
                          std::max(0, ResearchItemRecord(*CurSelectData).RemainingTime())));
    const bool shortOfDiamonds = DataManager::Instance().Diamond() < price;
    ShowWidget(btnDiamond, !shortOfDiamonds);
    ShowWidget(btnUnDiamond, shortOfDiamonds);
}

void UIResearch::OnBuyClick() {
    AudioManager::Instance().PlaySound("YX_buy");
    Replay(particle);
    // Tested at the press, since the tutorial can call this directly and the state may have
    // changed since the button was shown.
    if (!CurSelectData || IsResearching(*CurSelectData) ||
        ResearchItemRecord(*CurSelectData).IsUnlocked())
        return;  // the start button of an item already started or done
    switch (ResearchManager::Instance().StartResearch(*CurSelectData)) {
        case ResearchStart::Busy:
            // The busy panel offers the item GetShortestItem returns. This panel stays open behind
            // it with its selection unchanged.
            if (const ResearchItemData* running = ResearchManager::Instance().GetShortestItem())
                UIResearchBusy::Open(*running);
            return;
        case ResearchStart::NotEnoughMoney:
            OpenVipBonusPanel();
            return;
        case ResearchStart::Started:
            break;
    }
    // Moves the details from the start group to the countdown before the node pulses.
    ShowSelection();
    if (CurSelectUI)
        CurSelectUI->Pulse();
}

void UIResearch::OnDiamondClick() {
    AudioManager::Instance().PlaySound("YX_finish");
    Replay(particle);
    if (!CurSelectData || !IsResearching(*CurSelectData))
        return;  // finished already: nothing is left to pay for
    // The balance is compared with the price at this moment, not with the one on the label, which
    // may be from an earlier update.
    if (DataManager::Instance().Diamond() >= FinishPrice(*CurSelectData)) {
        ResearchManager::Instance().CompleteByDiamond(*CurSelectData);
        if (CurSelectUI)
            CurSelectUI->PlayComplete();
    } else {
        OpenDiamondBonusPanel();
    }
    // Runs after either branch, so a finished item changes to its done group.
    ShowSelection();
}

void UIResearch::OnUnBuyClick() {
    Replay(particle);
    OpenVipBonusPanel();
}

void UIResearch::OnMove2Click() {
    Close();
    // The overview need not be open, as a topic panel can be opened without it; GetUI's result is
    // therefore tested.
    if (auto* overview = UIManager::Instance().GetUI<UIResearchMain>())
        overview->Close();
}

void UIResearch::OnUnlockClick() {
    if (!CurSelectData)
        return;
    const ConditionData* need = ResearchItemRecord(*CurSelectData).CurCondition();
    const ResearchItemData* prerequisite =
        need ? DataManager::Instance().GetResearchItemData(need->ID) : nullptr;
    // Only this topic's nodes are searched. A prerequisite that has no node here leaves the
    // selection as it is.
    ResearchItemUI* node = prerequisite ? GetItem(*prerequisite) : nullptr;
    if (node && node->toggle())
        node->toggle()->SetIsOn(true);
}

// Only starts the closing; listeners and nodes are released in OnClose.
void UIResearch::Close() {
    ShrinkAndClose(Mask, Bg);
}

void UIResearch::RecycleNodes() {
    for (ResearchItemUI* node : items)
        PoolManager::Instance().Recycle(kNodePool, *node);
    items.clear();
    // The selection points to a node that now belongs to the pool, so it must go with the nodes.
    // With CurSelectData null, Update and the button handlers stop at their first checks.
    CurSelectData = nullptr;
    CurSelectUI = nullptr;
}

void UIResearch::OnClose() {
    UIBase::OnClose();
    // OnOpen adds the listeners on each opening. If they stayed, a panel opened again would run
    // every action twice per tap.
    for (auto& [button, id] : listeners_)
        button->RemoveListener(id);
    listeners_.clear();
    RecycleNodes();
    // Pairs with the call in OnOpen; leaving it out would keep the overview in its covered state.
    UIResearchMain::CoverWhileOpen(false);
}

void UIResearch::DoEvent(EventID eventID, const EventArgs& param) {
    UIBase::DoEvent(eventID, param);
    // Money or an item's state may have changed, so the group and its buttons are chosen again for
    // the same selection.
    if (eventID == EventID::RefreshDataUI)
        ShowSelection();
}

}  // namespace Mirvane
