/*
 * Shows the research records in two tabs that share one set of pooled rows. OnOpen sorts the
 * records into a common and an epic list, and ShowTab rebuilds the rows from one of them, so one
 * tab's rows exist at a time. From OnOpen until OnClose the research overview underneath is
 * covered. Scrolling waits until the opening animation is over.
 */
#include "researchpanels/UIResearchPanel.h"

#include "core/CameraTouch.h"
#include "core/Colors.h"
#include "core/DataManager.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "researchpanels/UIResearchItem.h"
#include "researchpanels/UIResearchMain.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIResearchPanel);

namespace {
constexpr const char* kLevelRowPool = "UIResearchItem";
constexpr const char* kTabOn = "ffffff";
constexpr const char* kTabOff = "c4c3c0";
}  // namespace

void UIResearchPanel::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    const sw::GameObject& panel = gameObject();
    Mask = sw::FindWidget<sw::UiImage>(panel, "Mask");
    Bg = panel.transform().Find("Bg");
    rtContent = panel.transform().Find("Bg/Scroll/rtContent");
    scroll = sw::FindWidget<sw::ScrollRect>(panel, "Bg/Scroll");
    tabCommon = sw::FindWidget<sw::Button>(panel, "Bg/Tabs/tabCommon");
    tabEpic = sw::FindWidget<sw::Button>(panel, "Bg/Tabs/tabEpic");
    texCommon = sw::FindWidget<sw::UiText>(panel, "Bg/Tabs/tabCommon/texLabel");
    texEpic = sw::FindWidget<sw::UiText>(panel, "Bg/Tabs/tabEpic/texLabel");
}

void UIResearchPanel::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    UIResearchMain::CoverWhileOpen(true);
    // Stores each button with its listener id so that OnClose can remove them in one loop. A
    // missing button never enters the list, which is why that loop needs no null check.
    auto listen = [this](sw::Button* button, std::function<void()> action) {
        if (button)
            listeners_.emplace_back(button, button->AddListener(std::move(action)));
    };
    listen(sw::FindWidget<sw::Button>(gameObject(), "Bg/btnClose"), [this] { Close(); });
    listen(tabCommon, [this] { ShowTab(true); });
    listen(tabEpic, [this] { ShowTab(false); });
    // The panel can be opened again, so the lists are emptied before the records are sorted in.
    // They hold addresses into the DataManager's records, not copies.
    _commonDatas.clear();
    _epicDatas.clear();
    for (const ResearchData& record : DataManager::Instance().GetAllResearchData())
        (record.IsEpic ? _epicDatas : _commonDatas).push_back(&record);
    ShowTab(true);
    // The list must not scroll while the panel is still growing. Each path below turns it on
    // again, at the end of the animation or at once when there is none.
    if (scroll)
        scroll->SetEnabled(false);
    // A handle, because the scroll view may be gone when the animation ends.
    sw::Handle<sw::ScrollRect> view(scroll);
    if (Bg && Mask)
        Util::DoScaleWithMask(*Mask, *Bg, 0.8f).OnComplete([view] {
            if (sw::ScrollRect* s = view.Get())
                s->SetEnabled(true);
        });
    else if (scroll)
        scroll->SetEnabled(true);
}

void UIResearchPanel::ShowTab(bool common) {
    RecycleRows();
    const auto& records = common ? _commonDatas : _epicDatas;
    int number = 0;
    for (const ResearchData* record : records) {
        auto* row = PoolManager::Instance().CreateObj<UIResearchItem>(kLevelRowPool, rtContent);
        if (!row)
            continue;
        row->transform().SetLocalScale({1, 1, 1});
        // Going last each time keeps the rows in record order, wherever the pool had put them.
        row->transform().SetAsLastSibling();
        // The number goes up only for a row that was really made, so common rows count 1, 2, 3
        // without gaps even if the pool fails to give one.
        row->Init(*record, common ? ++number : 0);
        _items.push_back(row);
    }
    if (texCommon)
        texCommon->SetColor(HexToColor(common ? kTabOn : kTabOff));
    if (texEpic)
        texEpic->SetColor(HexToColor(common ? kTabOff : kTabOn));
    // Pairs each tab with its own state so both faces are set by the same code. A missing tab or
    // image is passed over.
    for (auto [tab, on] : {std::pair{tabCommon, common}, std::pair{tabEpic, !common}})
        if (auto* face = tab ? tab->gameObject().GetComponent<sw::UiImage>() : nullptr)
            face->SetSprite("ResearchAtlas", on ? "Img_rs_tabOn" : "Img_rs_tabOff");
}

UIResearchItem* UIResearchPanel::GetItem(std::string_view id) const {
    // Only the tab on show has rows, so the ID of a record in the other tab also ends in the error
    // below.
    for (UIResearchItem* row : _items)
        if (row->Data && row->Data->ID == id)
            return row;
    sw::log::Error("UIResearchPanel" + std::string(id) + "的item");
    return nullptr;
}

void UIResearchPanel::Close() {
    ShrinkAndClose(Mask, Bg);
}

void UIResearchPanel::RecycleRows() {
    for (UIResearchItem* row : _items)
        PoolManager::Instance().Recycle(kLevelRowPool, *row);
    _items.clear();
}

void UIResearchPanel::OnClose() {
    UIBase::OnClose();
    for (auto& [button, id] : listeners_)
        button->RemoveListener(id);
    listeners_.clear();
    RecycleRows();
    // Undoes the covering made in OnOpen. The two must stay paired, or the overview would keep its
    // list hidden.
    UIResearchMain::CoverWhileOpen(false);
    EnableCameraTouch(true);
}

}  // namespace Mirvane
