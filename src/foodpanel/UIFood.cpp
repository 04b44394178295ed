/*
 * Fills the panel with pooled rows when it opens and hands them back when it closes. Opening walks
 * the food table, makes a row for each usable record and shows the total extra income; later
 * upgrade and unlock events for the food layer refresh that total, while each row updates itself.
 * The rows go back to the pool, so pointers taken from items must not be kept past closing.
 */
#include "foodpanel/UIFood.h"

#include "core/AudioManager.h"
#include "core/CameraTouch.h"
#include "core/DataManager.h"
#include "core/LayerID.h"
#include "core/NumberFormat.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "foodpanel/UIFoodItem.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "shop/FoodStoreManager.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIFood);

namespace {
constexpr const char* kRowPool = "UIFoodItem";
}

void UIFood::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    const sw::GameObject& panel = gameObject();
    Mask = sw::FindWidget<sw::UiImage>(panel, "Mask");
    Bg = panel.transform().Find("Bg");
    texExtraIncome = sw::FindWidget<sw::UiText>(panel, "Bg/Income/texExtraIncome");
    bntClose = sw::FindWidget<sw::Button>(panel, "Bg/bntClose");
    rtContent = panel.transform().Find("Bg/Scroll/rtContent");
}

void UIFood::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    if (bntClose)
        closeListener_ = bntClose->AddListener([this] { Close(); });
    if (Bg && Mask)
        Util::DoMoveUpWithMask(*Mask, *Bg, 0.8f);
    ClearItems();
    for (const FoodData& food : DataManager::Instance().GetAllFoodData()) {
        // A record whose ID is no FoodID gets no row, so items can be shorter than the table.
        auto id = TryParseEnum<FoodID>(food.ID);
        if (!id)
            continue;
        auto* item = PoolManager::Instance().CreateObj<UIFoodItem>(kRowPool, rtContent);
        if (!item)
            continue;
        item->transform().SetLocalScale({1, 1, 1});
        // A reused row may sit anywhere among its siblings; moving each one last restores table
        // order.
        item->transform().SetAsLastSibling();
        items.push_back(item);
        item->Init(*id);
    }
    RefreshUI();
}

void UIFood::RefreshUI() {
    if (texExtraIncome)
        texExtraIncome->SetText("$" +
                                NumberFormat::float2String(FoodStoreManager::GetExtraIncome()));
}

UIFoodItem* UIFood::GetItem(FoodID id) const {
    for (UIFoodItem* item : items)
        if (item->f_ID == id)
            return item;
    sw::log::Error("UIFood找不到" + std::string(EnumName(id)) + "的item");
    return nullptr;
}

// Only the sibling order changes; items stays as it was. Indices count from 0, so rows 0 to 2 stay
// put and index 3 moves to 0.
void UIFood::ScrollTo(const UIFoodItem& item) {
    // A row below the third is moved to the top, where the player looks first.
    if (item.transform().GetSiblingIndex() > 2)
        const_cast<UIFoodItem&>(item).transform().SetAsFirstSibling();
}

void UIFood::ClearItems() {
    for (UIFoodItem* item : items)
        PoolManager::Instance().Recycle(kRowPool, *item);
    items.clear();
}

void UIFood::Close() {
    SlideOutAndClose(Mask, Bg);
}

void UIFood::OnClose() {
    UIBase::OnClose();
    ClearItems();
    // OnOpen adds a listener each time; without this removal a reopened panel would run Close
    // several times per tap.
    if (bntClose)
        bntClose->RemoveListener(closeListener_);
    closeListener_ = 0;
    EnableCameraTouch(true);
}

void UIFood::DoEvent(EventID eventID, const EventArgs& param) {
    UIBase::DoEvent(eventID, param);
    // The tests run left to right, so the argument is read only once it is known to exist and to
    // be a LayerID.
    if ((eventID == EventID::Upgrade || eventID == EventID::UnLockDevice) && !param.empty() &&
        param[0].Is<LayerID>() && param[0].As<LayerID>() == LayerID::食品区)
        RefreshUI();
}

}  // namespace Mirvane
