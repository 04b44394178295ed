/*
 * Shows one food store and turns taps on its buttons into actions. Awake finds the widgets and
 * wires the buttons; Init then binds the row to a store and must run again after each recycle,
 * which clears the record pointer. RefreshUI alone decides which button shows, and data, unlock
 * and upgrade events bring control back to it, so the tap handlers do not redraw the row
 * themselves.
 */
#include "foodpanel/UIFoodItem.h"

#include "ads/BonusPanels.h"
#include "core/AudioManager.h"
#include "core/CameraTouch.h"
#include "core/LayerID.h"
#include "core/LongClickButton.h"
#include "core/NumberFormat.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/ResearchManager.h"
#include "shop/FoodRecord.h"
#include "world/CameraMoves.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIFoodItem);

namespace {

void Show(sw::Button* button, bool on) {
    if (button)
        button->gameObject().SetActive(on);
}
void SetText(sw::UiText* text, const std::string& value) {
    if (text)
        text->SetText(value);
}

}  // namespace

void UIFoodItem::Awake() {
    const sw::GameObject& row = gameObject();
    texName = sw::FindWidget<sw::UiText>(row, "texName");
    texLevel = sw::FindWidget<sw::UiText>(row, "texLevel");
    texIncome = sw::FindWidget<sw::UiText>(row, "Income/texIncome");
    texAddIncome = sw::FindWidget<sw::UiText>(row, "Income/texAddIncome");
    bntUngrade = sw::FindWidget<LongClickButton>(row, "bntUngrade");
    bntUnUngrade = sw::FindWidget<sw::Button>(row, "bntUnUngrade");
    bntUnlock = sw::FindWidget<sw::Button>(row, "bntUnlock");
    bntMaxLevel = sw::FindWidget<sw::Button>(row, "bntMaxLevel");
    texUpgradePrice = sw::FindWidget<sw::UiText>(row, "bntUngrade/texUpgradePrice");
    texUnUpgradePrice = sw::FindWidget<sw::UiText>(row, "bntUnUngrade/texUnUpgradePrice");
    texUnlockPrice = sw::FindWidget<sw::UiText>(row, "bntUnlock/texUnlockPrice");
    imgIcon = sw::FindWidget<sw::UiImage>(row, "imgIcon");
    if (sw::Transform* p = row.transform().Find("particle"))
        particle = &p->gameObject();
    // Listeners are attached here rather than in Init, which runs again for each reuse and would
    // add a further copy each time.
    if (bntUngrade)
        bntUngrade->AddListener(std::function<void()>([this] { UngradeLevel(); }));
    if (bntUnUngrade)
        bntUnUngrade->AddListener([this] { UnUngradeLevel(); });
    if (bntUnlock)
        bntUnlock->AddListener([this] { Unlock(); });
    if (bntMaxLevel)
        bntMaxLevel->AddListener([this] { MaxLevel(); });
}

void UIFoodItem::Init(FoodID id) {
    f_ID = id;
    f_Data = FoodRecord::Find(id);
    InitState();
}

void UIFoodItem::InitState() {
    // A pooled row can come back with the effect still on from its last store.
    if (particle)
        particle->SetActive(false);
    if (!f_Data)
        return;
    if (texName)
        texName->SetKey(f_Data->Name);
    if (imgIcon)
        imgIcon->SetSprite("FoodAtlas", f_Data->Icon);
    RefreshUI();
}

void UIFoodItem::RefreshUI() {
    if (!f_Data)
        return;
    FoodRecord food(*f_Data);
    SetText(texLevel, "Lv:" + std::to_string(food.GetLevel()));
    SetText(texIncome, "$" + NumberFormat::float2String(food.ExtraInCome()));
    SetText(texAddIncome, "+$" + NumberFormat::int2String(f_Data->AddNum));
    const std::string price = NumberFormat::int2String(food.GetUpgradePrice());
    SetText(texUpgradePrice, price);
    SetText(texUnUpgradePrice, price);
    SetText(texUnlockPrice, NumberFormat::int2String(f_Data->UnlockPrice));

    // Exactly one button is on. The top level outranks the rest, a locked store shows bntUnlock,
    // and an unlocked one shows bntUngrade or bntUnUngrade by CanUpgradeLevel. For example, a
    // store that is unlocked, below the top and short of money shows bntUnUngrade alone.
    const bool top = food.IsMaxLevel();
    const bool unlocked = food.IsUnLock();
    if (texAddIncome)
        texAddIncome->gameObject().SetActive(!top);
    Show(bntMaxLevel, top);
    Show(bntUngrade, !top && unlocked && food.CanUpgradeLevel());
    Show(bntUnUngrade, !top && unlocked && !food.CanUpgradeLevel());
    Show(bntUnlock, !top && !unlocked);
}

void UIFoodItem::RestartEffect() {
    if (!particle)
        return;
    // Switching off first makes the effect start over when an earlier press left it on.
    particle->SetActive(false);
    particle->SetActive(true);
}

void UIFoodItem::UngradeLevel() {
    if (!f_Data)
        return;
    RestartEffect();
    // The callback runs on arrival, when this row may already be recycled and f_Data null, so it
    // captures the record instead of the row. The position is f_ID less 40001: an id of 40003
    // would give 2.
    const FoodData* data = f_Data;
    // The food stores' camera positions are numbered from 0. A new flight replaces one still
    // under way, so taps during a flight buy once; the purchase checks the price on arrival.
    MoveCameraToBuilding(LayerID::食品区, static_cast<int>(f_ID) - 40001, [data] {
        HoldCameraWhilePanelsOpen();
        FoodRecord(*data).UpgradeLevel();
    });
}

// Takes the tap when the next level cannot be bought: it opens the bonus panel and tries no
// purchase.
void UIFoodItem::UnUngradeLevel() {
    RestartEffect();
    OpenVipBonusPanel();
    AudioManager::Instance().PlaySound("YX_button");
}

void UIFoodItem::Unlock() {
    RestartEffect();
    AudioManager::Instance().PlaySound("YX_button");
    if (!f_Data)
        return;
    // Either flag sends the tap on to research. With neither set the tap only sets CardSellOut, so
    // the next tap on a locked row takes this branch.
    if (Save::Get(keys::ResearchGuidance) || Save::Get(keys::CardSellOut)) {
        ResearchManager::Instance().OnUnlockClick("食品区", f_Data->ResearchId);
        return;
    }
    // The first locked store a new player taps starts the research tutorial instead.
    Save::Set(keys::CardSellOut, true);
    sw::log::Info("引导" + std::string(Save::Get(keys::CardSellOut) ? "True" : "False"));
}

void UIFoodItem::MaxLevel() {
    AudioManager::Instance().PlaySound("YX_button");
}

// The caller's flag decides, not the store's state, so the button returned can be one that
// RefreshUI has hidden.
sw::Transform* UIFoodItem::ButtonFor(bool upgrade) const {
    sw::Button* button = upgrade ? static_cast<sw::Button*>(bntUngrade) : bntUnlock;
    return button ? &button->transform() : nullptr;
}

void UIFoodItem::DoEvent(EventID eventID, const EventArgs& param) {
    PoolObj::DoEvent(eventID, param);
    switch (eventID) {
        case EventID::RefreshDataUI:
            RefreshUI();
            break;
        case EventID::UnLockDevice:
        case EventID::Upgrade:
            if (param[0].Is<LayerID>() && param[0].As<LayerID>() == LayerID::食品区)
                RefreshUI();
            break;
        default:
            break;
    }
}

void UIFoodItem::OnRecycle() {
    // Without a record, a row waiting in the pool ignores refreshes and buys nothing.
    f_Data = nullptr;
    f_ID = FoodID::None;
}

}  // namespace Mirvane
