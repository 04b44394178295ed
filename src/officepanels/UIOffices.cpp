/*
 * Fills a scrolling panel with pooled rows, one per office entry, and gives them back when it
 * closes. OnInit finds the widgets, OnOpen builds the rows and slides the panel up, and OnClose
 * drops the close listener and recycles. GetItem and ScrollTo work on the live rows, so they are
 * of use only between opening and closing.
 */
#include "officepanels/UIOffices.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "officepanels/UIOfficeItem.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIOffices);

namespace {
constexpr const char* kRowPool = "UIOfficeItem";
constexpr float kGuidePrestigeSeconds = 1;
}  // namespace

void UIOffices::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    const sw::GameObject& panel = gameObject();
    Mask = sw::FindWidget<sw::UiImage>(panel, "Mask");
    Bg = panel.transform().Find("Bg");
    rtContent = panel.transform().Find("Bg/Scroll/rtContent");
    btnClose = sw::FindWidget<sw::Button>(panel, "Bg/btnClose");
}

void UIOffices::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    if (btnClose)
        closeListener_ = btnClose->AddListener([this] { Close(); });
    // Returns rows left from an earlier opening, so the list is not doubled if the panel opens
    // again without a close.
    RecycleRows();
    for (const OfficeData& office : DataManager::Instance().GetAllOfficeData()) {
        auto* row = PoolManager::Instance().CreateObj<UIOfficeItem>(kRowPool, rtContent);
        if (!row)
            continue;
        row->transform().SetLocalScale({1, 1, 1});
        // Moving each row to the end makes the order on screen follow the table, whatever order
        // the pool hands rows out in.
        row->transform().SetAsLastSibling();
        items.push_back(row);
        row->Init(office);
    }
    const bool guide = Data<UIOfficesData>().IsGuide;
    UIOfficeItem* first = items.empty() ? nullptr : items.front();
    if (guide && first)
        first->ShowGuidePrestige(true);
    // The row could be destroyed before the slide and the wait are over; the handle then gives
    // null where a raw pointer would dangle.
    sw::Handle<UIOfficeItem> guided(first);
    auto afterSlide = [guide, guided] {
        if (!guide)
            return;
        // The tutorial lets the player read the prestige for a second, then the row is normal.
        sw::tween::DelayedCall(kGuidePrestigeSeconds, [guided] {
            if (UIOfficeItem* row = guided.Get())
                row->ShowGuidePrestige(false);
        });
    };
    if (Bg && Mask)
        Util::DoMoveUpWithMask(*Mask, *Bg, 0.8f).OnComplete(afterSlide);
    else
        afterSlide();
    AudioManager::Instance().PlaySound("YX_out");
}

UIOfficeItem* UIOffices::GetItem(OfficeID id) const {
    for (UIOfficeItem* item : items)
        if (item->id() == id)
            return item;
    sw::log::Error("UIOffices找不到" + std::string(EnumName(id)) + "的item");
    return nullptr;
}

void UIOffices::ScrollTo(UIOfficeItem& item) {
    // Sibling indexes start at 0: the third row has index 2 and stays put, while the fourth has
    // index 3 and moves to the top. The row itself is reordered; the scroll position is not
    // touched.
    if (item.transform().GetSiblingIndex() > 2)
        item.transform().SetAsFirstSibling();
}

void UIOffices::Close() {
    SlideOutAndClose(Mask, Bg);
}

void UIOffices::RecycleRows() {
    for (UIOfficeItem* row : items)
        PoolManager::Instance().Recycle(kRowPool, *row);
    items.clear();
}

void UIOffices::OnClose() {
    UIBase::OnClose();
    if (btnClose)
        btnClose->RemoveListener(closeListener_);
    closeListener_ = 0;
    RecycleRows();
}

}  // namespace Mirvane
