/*
 * Lists the card kinds of one counter as pooled rows and sums their stock against the counter's
 * capacity. OnOpen selects the counter and InitState builds the rows from its table entry;
 * afterwards DoEvent keeps rows and header current. RefreshItem redraws the rows and then marks
 * one of them, while RefreshUI here covers the header alone. The rows are borrowed: RecycleRows
 * returns them before each rebuild and on closing.
 */
#include "factoryui/UIScratchcardPanel.h"

#include <algorithm>

#include "core/CameraTouch.h"
#include "core/DataManager.h"
#include "core/LayerID.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "factoryui/FactoryFigures.h"
#include "factoryui/PanelBits.h"
#include "factoryui/UIScratchcardItem.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "production/PipelineManager.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"
#include "shop/CounterManager.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIScratchcardPanel);

using factory::Widget;

namespace {
// Rows are taken from and given back to the pool under this one name, so both sides have to keep
// using it.
constexpr const char* kRowPool = "UIScratchcardItem";

// Builds the enum name from the table's number: 7 becomes "Scratchcard_7". A number without such a
// kind gives None.
ScratchcardID CardOf(int number) {
    return TryParseEnum<ScratchcardID>("Scratchcard_" + std::to_string(number))
        .value_or(ScratchcardID::None);
}
}  // namespace

void UIScratchcardPanel::OnInit(const std::shared_ptr<sw::UiPanelData>& panelData) {
    UIBase::OnInit(panelData);
    Data<UIScratchcardPanelData>();
    const sw::GameObject& panel = gameObject();
    Bg = panel.transform().Find("Bg");
    Mask = Widget<sw::UiImage>(panel, "Mask");
    texName = Widget<sw::UiText>(panel, "Bg/Header/texName");
    texCapaclty = Widget<sw::UiText>(panel, "Bg/Capacity/texCapaclty");
    imgCapaclty_F = Widget<sw::UiImage>(panel, "Bg/Capacity/Bar/imgCapaclty_F");
    bntLeft = Widget<sw::Button>(panel, "Bg/Header/bntLeft");
    bntRight = Widget<sw::Button>(panel, "Bg/Header/bntRight");
    bntClose = Widget<sw::Button>(panel, "Bg/bntClose");
    rtContent = panel.transform().Find("Bg/Scroll/rtContent");
}

void UIScratchcardPanel::OnOpen(const std::shared_ptr<sw::UiPanelData>& panelData) {
    UIBase::OnOpen(panelData);
    const CounterID counter = Data<UIScratchcardPanelData>().counter;
    // The manager learns the counter before the rows are built, and the arrow buttons below step
    // from the counter it holds.
    CounterManager::Instance().SetCounter(counter);
    InitState(counter);
    if (bntClose)
        closeListener_ = bntClose->AddListener([this] { CloseOnce(); });
    if (bntLeft)
        leftListener_ = bntLeft->AddListener([] { CounterManager::Instance().LeftClick(); });
    if (bntRight)
        rightListener_ = bntRight->AddListener([] { CounterManager::Instance().RightClick(); });
    if (Bg && Mask)
        Util::DoScaleWithMask(*Mask, *Bg, 0.8f);
}

void UIScratchcardPanel::OnClose() {
    UIBase::OnClose();
    // Gives the rows back so that their timers stop with the panel; OnRecycle cancels them.
    RecycleRows();
    if (bntClose)
        bntClose->RemoveListener(closeListener_);
    if (bntLeft)
        bntLeft->RemoveListener(leftListener_);
    if (bntRight)
        bntRight->RemoveListener(rightListener_);
}

void UIScratchcardPanel::InitState(CounterID counter) {
    EnableCameraTouch(false);
    data = DataManager::Instance().GetCounterData(counter);
    // Clears the old rows first, so this can run again for another counter while the panel is
    // open. It also comes before the check on data, so an unknown counter leaves an empty list and
    // not the previous one's rows.
    RecycleRows();
    if (!data)
        return;  // logged by the table
    // The number in the counter's id also serves as the line number of its rows.
    const auto number = static_cast<NumberID>(IdNumber(data->ID));
    for (int n : data->ScratchersTypes) {
        const ScratchcardData* card = DataManager::Instance().GetScratchcardData(CardOf(n));
        if (!card)
            continue;
        auto* row = PoolManager::Instance().CreateObj<UIScratchcardItem>(kRowPool, rtContent);
        if (!row)
            continue;
        row->transform().SetLocalScale({1, 1, 1});
        // A reused row may keep its old place among its siblings; moving each to the end puts the
        // list in the order of ScratchersTypes.
        row->transform().SetAsLastSibling();
        items_.push_back(row);
        row->Init(*card, *data, number);
    }
    RefreshUI();
    // Init has already drawn each row, but the marker needs a comparison across the complete list,
    // so it can be chosen only now.
    RefreshItem();
}

void UIScratchcardPanel::RefreshUI() {
    if (!data)
        return;
    if (texName)
        texName->SetKey(data->Name);
    const PipelineID line = C_ID2P_ID(TryParseEnum<CounterID>(data->ID).value_or(CounterID::None));
    const PipelineData* lineRow = PipelineRecord::Find(line);
    int total = 0;
    // Without a line row the total stays 0 and the header is still drawn. Otherwise only kinds put
    // on the line count towards it.
    if (lineRow) {
        PipelineRecord record(*lineRow);
        for (int n : data->ScratchersTypes)
            if (ScratchcardID card = CardOf(n); record.IsPut(card))
                total += record.ScratchcardCount(card);
    }
    const int capacity = static_cast<int>(PipelineManager::DefaultMakeCount(data->ScratchersTypes));
    // 150 cards at a capacity of 600 fill the bar to 0.25; a capacity of 0 shows it empty and
    // avoids the division.
    if (imgCapaclty_F)
        imgCapaclty_F->SetFillAmount(capacity > 0 ? static_cast<float>(total) / capacity : 0);
    if (texCapaclty)
        texCapaclty->SetText(factory::CapacityText(total, capacity));
}

void UIScratchcardPanel::RefreshItem() {
    for (UIScratchcardItem* row : items_)
        row->RefreshUI();
    // Has to follow the loop, because each row's refresh hides its marker and settles whether its
    // produce button is shown.
    SetMaxFaceTip();
}

void UIScratchcardPanel::SetMaxFaceTip() {
    std::vector<UIScratchcardItem*> ready;
    // The check on s_Data also protects the sort below, which reads the face price through it.
    for (UIScratchcardItem* row : items_)
        if (row->ProduceShown() && row->s_Data)
            ready.push_back(row);
    for (UIScratchcardItem* row : ready)
        row->ShowTip(false);
    if (ready.empty())
        return;
    // The stable sort keeps list order among equal prices: with 5, 10 and 10 the second row gets
    // the marker.
    std::stable_sort(ready.begin(), ready.end(),
                     [](auto* a, auto* b) { return a->s_Data->FacePrice > b->s_Data->FacePrice; });
    ready.front()->ShowTip(true);
}

UIScratchcardItem* UIScratchcardPanel::GetItem(ScratchcardID id) {
    for (UIScratchcardItem* row : items_)
        if (row->kind() == id)
            return row;
    // A kind that this counter does not list is logged and returned as null, so callers have to
    // check the result.
    sw::log::Error("UIScratchcardPanel 找不到" + std::string(EnumName(id)));
    return nullptr;
}

void UIScratchcardPanel::DoEvent(EventID eventID, const EventArgs& param) {
    UIBase::DoEvent(eventID, param);
    switch (eventID) {
        case EventID::RefreshDataUI:
            // Redraws the rows and the marker only; the header's total is left as it was.
            RefreshItem();
            break;
        case EventID::UnLockItem:
        case EventID::Upgrade:
            // Unlocks and upgrades name their layer in the first argument. Those without one, or
            // for another layer, are ignored; the rest fall through to the full refresh that
            // production events get.
            if (param.empty() || param[0].As<LayerID>() != LayerID::架子区)
                break;
            [[fallthrough]];
        case EventID::MakeScratchcard:
            RefreshItem();
            RefreshUI();
            break;
        default:
            break;
    }
}

void UIScratchcardPanel::RecycleRows() {
    for (UIScratchcardItem* row : items_)
        PoolManager::Instance().Recycle(kRowPool, *row);
    // Emptied at once, since the pool may hand these objects to another user. On an empty list the
    // method does nothing.
    items_.clear();
}

}  // namespace Mirvane
